#pragma once
// A priced table as CSV (UTF-8): quoted where a cell needs it, and any cell that a spreadsheet
// would take for a formula (starting with "=", "+", "-", "@", a tab or a carriage return, and not
// a number) written with a leading apostrophe, so it shows as text and is never evaluated.

#include <ostream>
#include <string>

#include "table/table_writer.h"

namespace acfee {

struct CsvStyle {
  bool byte_order_mark = false;  // for a file a spreadsheet program opens on an office desktop
  bool crlf = false;             // line ends: CRLF for such a file, LF on standard output
};

class CsvWriter final : public TableWriter {
 public:
  CsvWriter(std::ostream& out, CsvStyle style, std::string destination);
  void header(std::span<const std::string> names) override;
  void row(std::span<const TableCell> cells) override;
  bool finish() override;
  [[nodiscard]] bool failed() const override { return !out_.good(); }
  [[nodiscard]] std::string error() const override;

 private:
  void flush();
  void note_reason();
  void make_room(std::size_t size);
  void append(std::string_view text);

  std::ostream& out_;
  CsvStyle style_;
  std::string destination_;  // for the message when a write fails
  std::string buffer_;       // written up to used_, sent on when it holds flush_size characters
  std::size_t used_ = 0;
  int reason_ = 0;  // errno of the first failed write, 0 when the stream gave none
};

// The cell as it goes into a CSV file: guarded against formula evaluation, then quoted if needed.
std::string csv_cell(std::string_view text, bool is_number);

}  // namespace acfee
