#pragma once
// CSV text split into records with Debian's libcsv, which streams quoted cells with commas,
// quotes and line breaks inside, and CRLF or LF line ends. Cells come exactly as written: blanks
// around a cell are kept. A record whose cells are all empty or blanks is a blank line, no record.
//
// The cells are separated by commas, unless the first line that holds anything has none and has
// tabs (a table copied out of a spreadsheet, or saved as tab-delimited text) or semicolons (CSV
// from a spreadsheet set to a decimal comma). The first line is the header, and no column name
// holds any of the three, so it tells them apart without guessing.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct csv_parser;

namespace acfee {

class CsvRecords {
 public:
  using Handler = std::function<void(std::span<const std::string> cells)>;

  explicit CsvRecords(Handler handler);
  ~CsvRecords();
  CsvRecords(const CsvRecords&) = delete;
  CsvRecords& operator=(const CsvRecords&) = delete;

  // Hands every record completed by `text` to the handler.
  void feed(std::string_view text);
  // Ends the text: a last record without a line end is handed on too. When a quoted cell is
  // still open at the end (a quote never closed, so the rest of the text ran into that one cell),
  // nothing more is handed on and the line its record starts on is returned.
  [[nodiscard]] std::optional<std::size_t> finish();

  // While the handler runs: the line of the text on which its record starts, counted from 1.
  // LF, CRLF and CR each end a line, and so does a line break inside a quoted cell.
  [[nodiscard]] std::size_t record_line() const { return record_line_; }
  // The character between cells: ',', '\t' or ';'.
  [[nodiscard]] char delimiter() const { return delimiter_; }

  // True when a cell is empty or blanks only.
  static bool is_blank(std::string_view cell);

 private:
  void parse(std::string_view text);
  // The first line of first_line_ that holds anything but blanks, or nothing while it has not
  // ended; looks only at the text added since the last call.
  std::optional<std::string_view> first_filled_line();
  static void on_cell(void* bytes, std::size_t length, void* self);
  // The same, counting the line breaks inside the cell.
  static void on_quoted_cell(void* bytes, std::size_t length, void* self);
  static void on_record(int terminator, void* self);

  std::unique_ptr<csv_parser> parser_;
  Handler handler_;
  std::vector<std::string> cells_;  // kept between records, so their storage is reused
  std::size_t count_ = 0;
  // The text before the first line that holds anything has ended; the delimiter is not known
  // until then.
  std::string first_line_;
  std::size_t line_start_ = 0;  // where in first_line_ the line being looked at starts
  std::size_t scanned_ = 0;     // how much of first_line_ has been looked through
  bool delimiter_known_ = false;
  char delimiter_ = ',';
  std::size_t line_ = 1;         // the line the next record starts on
  std::size_t cell_breaks_ = 0;  // line breaks inside the cells of the record being read
  std::size_t record_line_ = 0;
  bool after_cr_ = false;  // the last record ended in CR, so an LF now ends no further line
};

}  // namespace acfee
