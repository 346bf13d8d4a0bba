#pragma once
// Where a table goes: standard output (CSV, no byte-order mark, LF), or a .csv file (with the mark
// and CRLF, for a spreadsheet program on an office desktop) or a .xlsx file, each written beside
// its name and renamed onto it only when complete.

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "table/output_file.h"
#include "table/table_writer.h"
#include "table/xlsx_writer.h"

namespace acfee {

enum class TableFormat { csv, xlsx };

// The format a file name asks for (.csv or .xlsx, in any case), or nothing.
std::optional<TableFormat> table_format_of(std::string_view file);

class TableDestination {
 public:
  // `file` empty: standard output `out`. Precondition: a non-empty file has a table format.
  // `xlsx_rows` is the rows an XLSX sheet may take; fewer than a worksheet's only in tests.
  TableDestination(const std::string& file, std::ostream& out,
                   unsigned xlsx_rows = XlsxWriter::sheet_rows);

  TableWriter& writer() { return *writer_; }
  // Ends the table and puts the file in place. Returns why that failed, or "".
  std::string finish();

 private:
  std::optional<OutputFile> file_;
  std::ofstream stream_;
  std::unique_ptr<TableWriter> writer_;
};

}  // namespace acfee
