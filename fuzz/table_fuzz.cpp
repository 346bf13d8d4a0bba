// Any bytes as a plant table on standard input, CSV text or an XLSX workbook: a priced table, or
// the clear file error, never a crash; and never a row lost: as many priced rows come out, as CSV
// and as JSON Lines, as the table holds records after its header (the text's records, counted
// with libcsv, or the worksheet's, counted by the workbook reader alone), and the summary line
// counts them.

#include <csv.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/acfee_calc.h"
#include "table/csv_records.h"
#include "table/table_file_kind.h"
#include "table/table_text.h"
#include "table/xlsx_records.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// The records of a CSV text that are not blank lines, counted with libcsv directly.
struct RecordCount {
  std::size_t records = 0;
  bool any_text = false;
};

void on_cell(void* bytes, std::size_t length, void* data) {
  const std::string_view cell(static_cast<const char*>(bytes), bytes == nullptr ? 0 : length);
  if (!acfee::CsvRecords::is_blank(cell)) static_cast<RecordCount*>(data)->any_text = true;
}

void on_record(int, void* data) {
  auto& count = *static_cast<RecordCount*>(data);
  if (count.any_text) ++count.records;
  count.any_text = false;
}

int no_blanks_are_trimmed(unsigned char) {
  return 0;
}

// `delimiter`: the one the table reader chose from the header line.
std::size_t records_in(std::string_view text, char delimiter) {
  csv_parser parser;
  csv_init(&parser, 0);
  csv_set_space_func(&parser, no_blanks_are_trimmed);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  RecordCount count;
  csv_parse(&parser, text.data(), text.size(), on_cell, on_record, &count);
  csv_fini(&parser, on_cell, on_record, &count);
  csv_free(&parser);
  return count.records;
}

int price(std::string_view bytes, bool json, std::string& out, std::string& err) {
  std::istringstream in{std::string(bytes)};
  std::ostringstream out_stream, err_stream;
  const int status = acfee::price_table_stream(in, out_stream, err_stream, json);
  out = out_stream.str();
  err = err_stream.str();
  return status;
}

// The records of the table after its header; the table was priced, so it can be read.
std::size_t records_after_header(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  if (acfee::table_file_kind(bytes) == acfee::TableFileKind::zip) {
    std::size_t records = 0;
    require(!acfee::read_xlsx_records(
        in, "", [&](const acfee::XlsxRecord&) { return ++records > 0; }, true));
    return records - 1;
  }
  std::string text;
  require(!acfee::read_table_text(in, false, [&](std::string_view piece) {
    text += piece;
    return true;
  }));
  acfee::CsvRecords reader([](std::span<const std::string>) {});
  reader.feed(text);
  reader.finish();
  return records_in(text, reader.delimiter()) - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string csv, csv_err, lines, lines_err;
  const int csv_status = price(bytes, false, csv, csv_err);
  const int json_status = price(bytes, true, lines, lines_err);
  require(csv_status == json_status);
  require(csv_status == 0 || csv_status == 1 || csv_status == 2);
  if (csv_status == 1) {
    require(!csv_err.empty() && csv_err == lines_err);  // a clear error, the same either way
    return 0;
  }
  // One summary line, the same for both outputs.
  require(csv_err == lines_err && csv_err.starts_with("acfee-calc: ") && csv_err.ends_with('\n') &&
          csv_err.find('\n') == csv_err.size() - 1);

  const std::size_t rows = records_after_header(bytes);
  require(records_in(csv, ',') - 1 == rows);  // the priced table is CSV with commas
  const std::string count = std::to_string(rows);
  require(csv_err.starts_with("acfee-calc: " + count + " row") ||
          csv_err.starts_with("acfee-calc: 共 " + count + " 行"));
  std::size_t json_rows = 0;
  for (const char c : lines) json_rows += c == '\n' ? 1 : 0;
  require(json_rows == rows);
  return 0;
}
