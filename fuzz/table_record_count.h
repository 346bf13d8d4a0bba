#pragma once
// The records of a table after its header, counted apart from the reader that takes the table's
// rows: a CSV text's records (not blank lines) by libcsv directly, a worksheet's by the workbook
// reader alone. What the fuzz targets compare the rows a run reports against.

#include <csv.h>

#include <cstddef>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "table/csv_records.h"
#include "table/table_file_kind.h"
#include "table/table_text.h"
#include "table/xlsx_records.h"

namespace acfee::fuzz {

namespace record_count {

struct Count {
  std::size_t records = 0;
  bool any_text = false;
};

inline void on_cell(void* bytes, std::size_t length, void* data) {
  const std::string_view cell(static_cast<const char*>(bytes), bytes == nullptr ? 0 : length);
  if (!CsvRecords::is_blank(cell)) static_cast<Count*>(data)->any_text = true;
}

inline void on_record(int, void* data) {
  auto& count = *static_cast<Count*>(data);
  if (count.any_text) ++count.records;
  count.any_text = false;
}

inline int no_blanks_are_trimmed(unsigned char) {
  return 0;
}

}  // namespace record_count

// The records of a CSV text that are not blank lines. `delimiter`: the one the table reader
// chose from the header line.
inline std::size_t records_in(std::string_view text, char delimiter) {
  csv_parser parser;
  csv_init(&parser, 0);
  csv_set_space_func(&parser, record_count::no_blanks_are_trimmed);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  record_count::Count count;
  csv_parse(&parser, text.data(), text.size(), record_count::on_cell, record_count::on_record,
            &count);
  csv_fini(&parser, record_count::on_cell, record_count::on_record, &count);
  csv_free(&parser);
  return count.records;
}

// The records of the table `bytes` after its header. Precondition: the table was read, so its
// text or its workbook can be.
inline std::size_t records_after_header(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  if (table_file_kind(bytes) == TableFileKind::zip) {
    std::size_t records = 0;
    require(!read_xlsx_records(
        in, "", [&](const XlsxRecord&) { return ++records > 0; }, true));
    return records - 1;
  }
  std::string text;
  require(!read_table_text(in, false, [&](std::string_view piece) {
    text += piece;
    return true;
  }));
  CsvRecords reader([](std::span<const std::string>) {});
  reader.feed(text);
  (void)reader.finish();  // only its delimiter is wanted here
  return records_in(text, reader.delimiter()) - 1;
}

}  // namespace acfee::fuzz
