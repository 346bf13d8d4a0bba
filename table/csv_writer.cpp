#include "table/csv_writer.h"

#include <array>

#include "model/numbers.h"

namespace acfee {

namespace {

constexpr std::size_t flush_size = 64 * 1024;

bool looks_like_formula(std::string_view text, bool is_number_cell) {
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

void append_cell(std::string& out, std::string_view text, bool is_number_cell) {
  const bool guard = looks_like_formula(text, is_number_cell);
  const bool quote = needs_quotes(text);
  if (!guard && !quote) {
    out += text;
    return;
  }
  if (quote) out += '"';
  if (guard) out += '\'';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  if (quote) out += '"';
}

}  // namespace

std::string csv_cell(std::string_view text, bool is_number_cell) {
  std::string out;
  append_cell(out, text, is_number_cell);
  return out;
}

CsvWriter::CsvWriter(std::ostream& out, CsvStyle style, std::string destination)
    : out_(out), style_(style), destination_(std::move(destination)) {
  buffer_.reserve(flush_size + 4096);
  if (style_.byte_order_mark) buffer_ += "\xEF\xBB\xBF";
}

void CsvWriter::header(std::span<const std::string> names) {
  for (const std::string& name : names) cell(name, false);
  end_line();
}

void CsvWriter::row(std::span<const TableCell> cells) {
  for (const TableCell& c : cells) cell(c.text, c.is_number);
  end_line();
}

void CsvWriter::cell(std::string_view text, bool is_number_cell) {
  if (!at_line_start_) buffer_ += ',';
  at_line_start_ = false;
  append_cell(buffer_, text, is_number_cell);
}

void CsvWriter::end_line() {
  buffer_ += style_.crlf ? "\r\n" : "\n";
  at_line_start_ = true;
  if (buffer_.size() >= flush_size) flush();
}

void CsvWriter::flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

bool CsvWriter::finish() {
  flush();
  out_.flush();
  return out_.good();
}

std::string CsvWriter::error() const {
  return "cannot write " + destination_;
}

}  // namespace acfee
