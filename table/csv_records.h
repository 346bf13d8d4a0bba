#pragma once
// CSV text split into records with Debian's libcsv, which streams quoted cells with commas,
// quotes and line breaks inside, and CRLF or LF line ends. Cells come exactly as written: blanks
// around a cell are kept. A record whose cells are all empty or blanks is a blank line, no record.

#include <cstddef>
#include <functional>
#include <memory>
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
  // Ends the text: a last record without a line end is handed on too.
  void finish();

  // True when a cell is empty or blanks only.
  static bool is_blank(std::string_view cell);

 private:
  static void on_cell(void* bytes, std::size_t length, void* self);
  static void on_record(int terminator, void* self);

  std::unique_ptr<csv_parser> parser_;
  Handler handler_;
  std::vector<std::string> cells_;  // kept between records, so their storage is reused
  std::size_t count_ = 0;
};

}  // namespace acfee
