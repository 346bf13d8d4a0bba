#pragma once
// How far a long table run has come, as one line that is written over in place: rows done, rows
// a second, the time so far and, for a file, the share of it read. It is meant for a terminal
// (acfee-calc decides whether standard error is one) and never for the priced table itself.
//
// The line is rewritten at most ten times a second, and the clock is looked at only every
// `rows_between_looks` rows, so pricing a row costs one count more. It is rewritten with a
// carriage return and blanks over what the last line showed beyond the new one, which every
// terminal and the Windows console understand alike.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "run/columns.h"

namespace acfee {

class TableProgress {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // The bytes of the input read so far; with `size`, the input's whole size (0 when unknown).
  using Position = std::function<std::uintmax_t()>;

  static constexpr std::size_t rows_between_looks = 256;
  static constexpr std::chrono::milliseconds interval{100};

  TableProgress(std::ostream& out, Clock clock, std::uintmax_t size = 0, Position position = {});

  // The table's language, once its header is read; English until then.
  void set_language(TableLanguage language) { language_ = language; }

  // `rows` rows are done.
  void rows_done(std::size_t rows) {
    if (rows % rows_between_looks == 0) look(rows);
  }

  // Clears the line, if one was shown.
  void finish();

  // The text of the line, for the state given.
  [[nodiscard]] std::string text(std::size_t rows, std::chrono::duration<double> elapsed,
                                 std::uintmax_t read) const;

 private:
  void look(std::size_t rows);
  void show(const std::string& line);

  std::ostream& out_;
  Clock clock_;
  std::uintmax_t size_;
  Position position_;
  TableLanguage language_ = TableLanguage::english;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point shown_;
  std::size_t width_ = 0;  // the columns the line on the terminal takes now
};

// The columns `text` takes on a terminal: two for a character beyond U+07FF (Chinese and the
// full-width marks), one for any other.
std::size_t terminal_width(std::string_view text);

}  // namespace acfee
