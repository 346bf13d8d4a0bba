#include "table/xlsx_cell_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/numbers.h"

namespace acfee {

namespace {

std::optional<char32_t> hex_unit(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<char32_t>(value);
}

// The code unit of an escape "_xHHHH_" at the start of `text`.
std::optional<char32_t> escape_at(std::string_view text) {
  if (text.size() < 7 || text[0] != '_' || text[1] != 'x' || text[6] != '_') return std::nullopt;
  // from_chars would take a sign; an escape has four hex digits and nothing else.
  for (std::size_t i = 2; i < 6; ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!hex) return std::nullopt;
  }
  return hex_unit(text.substr(2, 4));
}

void append_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_high_surrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool is_low_surrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// True when `stored` is already the text append_number_text would make of it, so that it can
// be appended as it is: a plain decimal ("30", "-0.8", "0.0625") without a leading zero before
// its point or a trailing zero after it, of at most 15 significant digits, short enough to be
// far from the subnormal doubles. A decimal of 15 digits or fewer reads back from its double,
// so no other decimal of as few digits reads as that double, and no shorter one can.
bool is_shortest_plain(std::string_view stored) {
  constexpr std::size_t round_trip_digits = 15;
  constexpr std::size_t short_text = 32;
  if (stored.size() > short_text) return false;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t at = !stored.empty() && stored.front() == '-' ? 1 : 0;
  const std::size_t whole_begin = at;
  while (at < stored.size() && is_digit(stored[at])) ++at;
  const std::size_t whole = at - whole_begin;
  if (whole == 0 || (whole > 1 && stored[whole_begin] == '0')) return false;
  std::size_t significant = stored[whole_begin] == '0' ? 0 : whole;
  if (at < stored.size()) {
    if (stored[at] != '.') return false;
    const std::size_t fraction_begin = ++at;
    while (at < stored.size() && is_digit(stored[at])) ++at;
    if (at != stored.size() || at == fraction_begin || stored.back() == '0') return false;
    std::size_t first = fraction_begin;
    if (significant == 0) {
      while (stored[first] == '0') ++first;
    }
    significant += at - first;
  }
  return significant <= round_trip_digits;
}

}  // namespace

void append_unescaped(std::string_view stored, std::string& out) {
  constexpr std::size_t escape_size = 7;
  while (!stored.empty()) {
    const std::size_t mark = stored.find("_x");
    if (mark == std::string_view::npos) break;
    out.append(stored.substr(0, mark));
    stored.remove_prefix(mark);
    const auto unit = escape_at(stored);
    if (!unit) {
      out += '_';
      stored.remove_prefix(1);
      continue;
    }
    if (is_high_surrogate(*unit)) {
      const auto low = escape_at(stored.substr(escape_size));
      if (low && is_low_surrogate(*low)) {
        append_utf8(0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), out);
        stored.remove_prefix(2 * escape_size);
        continue;
      }
    }
    if (is_high_surrogate(*unit) || is_low_surrogate(*unit)) {
      out.append(stored.substr(0, escape_size));
    } else {
      append_utf8(*unit, out);
    }
    stored.remove_prefix(escape_size);
  }
  out.append(stored);
}

void append_number_text(std::string_view stored, std::string& out) {
  // Spreadsheet programs store most numbers in this form already.
  if (is_shortest_plain(stored)) {
    out.append(stored);
    return;
  }
  double value = 0;
  const char* const end = stored.data() + stored.size();
  const auto read = std::from_chars(stored.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) {
    out.append(stored);
    return;
  }
  // A spreadsheet shows a number to 15 significant digits, the most it displays: Excel's
  // 1234.3999999999996 (the cached value of =12345.6-11111.2) is the 1234.4 its cell shows.
  // number_text writes those digits without trailing zeros, which is the shortest form of the
  // double they read back as.
  if (value == 0) {
    out += std::signbit(value) ? "-0" : "0";
    return;
  }
  out += number_text(value);
}

std::string_view boolean_text(std::string_view stored) {
  if (stored == "1") return "TRUE";
  if (stored == "0") return "FALSE";
  return stored;
}

std::optional<std::size_t> column_of_reference(std::string_view reference) {
  if (!reference.empty() && reference.front() == '$') reference.remove_prefix(1);
  std::size_t column = 0;
  std::size_t letters = 0;
  for (; letters < reference.size(); ++letters) {
    char c = reference[letters];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
    if (column > worksheet_columns) return std::nullopt;
  }
  if (letters == 0) return std::nullopt;
  std::string_view row = reference.substr(letters);
  if (!row.empty() && row.front() == '$') row.remove_prefix(1);
  // Every cell's reference comes through here: a plain loop over its few digits costs less than
  // find_first_not_of's search of a set (about 2 % of a workbook's reading).
  if (row.empty()) return std::nullopt;
  for (const char c : row) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return column - 1;
}

std::string column_letters(std::size_t column) {
  std::string letters;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

}  // namespace acfee
