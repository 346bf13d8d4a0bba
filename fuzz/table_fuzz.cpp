// Any bytes as a plant table on standard input, CSV text or an XLSX workbook: a priced table, or
// the clear file error, never a crash; and never a row lost: as many priced rows come out, as CSV
// and as JSON Lines, as the table holds records after its header (the text's records, counted
// with libcsv, or the worksheet's, counted by the workbook reader alone), and the summary line
// counts them.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/acfee_calc.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/table_record_count.h"

namespace {

using acfee::fuzz::records_after_header;
using acfee::fuzz::records_in;
using acfee::fuzz::require;

int price(std::string_view bytes, bool json, std::string& out, std::string& err) {
  std::istringstream in{std::string(bytes)};
  std::ostringstream out_stream, err_stream;
  const int status = acfee::price_table_stream(in, out_stream, err_stream, json);
  out = out_stream.str();
  err = err_stream.str();
  return status;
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
