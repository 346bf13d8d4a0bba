#include "table/csv_writer.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <array>
#include <vector>

#include "model/numbers.h"

namespace acfee {

namespace {

constexpr std::size_t flush_size = 64 * 1024;

inline bool looks_like_formula(std::string_view text, bool is_number_cell) {
  if (text.empty() || is_number_cell) return false;
  const char first = text.front();
  if (first != '=' && first != '+' && first != '-' && first != '@' && first != '\t' &&
      first != '\r') {
    return false;
  }
  return !is_number(text);  // a negative number stays a number
}

// The characters that make a cell need quotes, as a table: find_first_of would search the set
// once for every character of every cell.
constexpr std::array<bool, 256> quoted_characters = [] {
  std::array<bool, 256> table{};
  for (const unsigned char c : {',', '"', '\r', '\n'}) table[c] = true;
  return table;
}();

bool needs_quotes(std::string_view text) {
  for (const char c : text) {
    if (quoted_characters[static_cast<unsigned char>(c)]) return true;
  }
  return false;
}

// The most characters a cell can take once written: every one a doubled quote, the two quotes
// around it and the apostrophe.
std::size_t room_for(std::string_view text) {
  return 2 * text.size() + 3;
}

// The cell with its guard or quotes, or both: written at `at`, returns its end.
[[gnu::noinline]] char* write_guarded_or_quoted(char* at, std::string_view text, bool guard) {
  const bool quote = needs_quotes(text);
  if (quote) *at++ = '"';
  if (guard) *at++ = '\'';
  for (const char c : text) {
    if (c == '"') *at++ = '"';
    *at++ = c;
  }
  if (quote) *at++ = '"';
  return at;
}

// Writes the cell at `at`, where room_for(text) characters are free, and returns its end. Most
// cells need neither the guard nor quotes: they are copied in the same pass that finds that out.
inline char* write_cell(char* at, std::string_view text, bool is_number_cell) {
  // A number cell is the shortest form of its value: digits, a sign, a point, an exponent.
  if (is_number_cell) return std::copy(text.begin(), text.end(), at);
  const bool guard = looks_like_formula(text, is_number_cell);
  if (!guard) {
    bool quote = false;
    char* end = at;
    for (const char c : text) {
      quote |= quoted_characters[static_cast<unsigned char>(c)];
      *end++ = c;
    }
    if (!quote) return end;
  }
  return write_guarded_or_quoted(at, text, guard);
}

}  // namespace

std::string csv_cell(std::string_view text, bool is_number_cell) {
  std::string out(room_for(text), '\0');
  out.resize(static_cast<std::size_t>(write_cell(out.data(), text, is_number_cell) - out.data()));
  return out;
}

CsvWriter::CsvWriter(std::ostream& out, CsvStyle style, std::string destination)
    : out_(out), style_(style), destination_(std::move(destination)) {
  buffer_.resize(flush_size + 4096);
  if (style_.byte_order_mark) append("\xEF\xBB\xBF");
}

void CsvWriter::header(std::span<const std::string> names) {
  std::vector<TableCell> cells;
  for (const std::string& name : names) cells.push_back(TableCell{name});
  row(cells);
}

void CsvWriter::row(std::span<const TableCell> cells) {
  // Room for the whole line at once, however its cells turn out.
  std::size_t room = 2;
  for (const TableCell& c : cells) room += room_for(c.text) + 1;
  make_room(room);
  char* at = buffer_.data() + used_;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) *at++ = ',';
    at = write_cell(at, cells[i].text, cells[i].is_number);
  }
  if (style_.crlf) *at++ = '\r';
  *at++ = '\n';
  used_ = static_cast<std::size_t>(at - buffer_.data());
  if (used_ >= flush_size) flush();
}

void CsvWriter::make_room(std::size_t size) {
  // Only a line longer than the whole buffer makes it grow.
  if (buffer_.size() - used_ < size) buffer_.resize(used_ + size);
}

void CsvWriter::append(std::string_view text) {
  make_room(text.size());
  used_ = static_cast<std::size_t>(std::copy(text.begin(), text.end(), buffer_.data() + used_) -
                                   buffer_.data());
}

void CsvWriter::flush() {
  errno = 0;
  out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
  used_ = 0;
  note_reason();
}

bool CsvWriter::finish() {
  flush();
  errno = 0;
  out_.flush();
  note_reason();
  return out_.good();
}

// A file stream that fails in a write leaves the system's reason in errno.
void CsvWriter::note_reason() {
  if (!out_.good() && reason_ == 0) reason_ = errno;
}

std::string CsvWriter::error() const {
  if (reason_ != 0) return "cannot write " + destination_ + ": " + std::strerror(reason_);
  return "cannot write " + destination_;
}

}  // namespace acfee
