#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "model/nearest_integer.h"

namespace acfee {

namespace {

// The longest piece of the plain number form at the start of `text` (no blanks skipped).
struct Piece {
  std::size_t length = 0;        // characters taken, sign and point included
  bool negative = false;         // a "-" leads the piece
  bool has_digit = false;        // at least one digit, so the piece is a number
  bool whole_part_zero = true;   // every digit before the point is 0: magnitude below 1
  std::size_t whole_digits = 0;  // digits before the point, leading zeros included
  // The digits as one integer, meaningful while there are at most 15 significant ones, and how
  // many of them follow the point: enough for the exact value of every short piece.
  std::uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
};

// The position of the first character at or after `i` that is not `skipped`, and the digits from
// there on folded into `mantissa`.
std::size_t skip(std::string_view text, std::size_t i, char skipped) {
  while (i < text.size() && text[i] == skipped) ++i;
  return i;
}

std::size_t fold_digits(std::string_view text, std::size_t i, std::uint64_t& mantissa) {
  for (; i < text.size(); ++i) {
    const auto digit = static_cast<unsigned>(text[i]) - '0';
    if (digit > 9) break;
    mantissa = mantissa * 10 + digit;
  }
  return i;
}

Piece scan_piece(std::string_view text) {
  Piece piece;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    piece.negative = text[i] == '-';
    ++i;
  }
  const std::size_t first = i;
  constexpr std::size_t none = std::string_view::npos;
  std::size_t point = none;
  std::size_t first_nonzero = none;
  // Leading zeros add nothing to the mantissa; the first digit after them is the first nonzero
  // one. Past 15 significant digits the mantissa is not used, so its wrapping does not matter.
  auto digits_from = [&](std::size_t at) {
    const std::size_t nonzero = skip(text, at, '0');
    if (first_nonzero == none && nonzero < text.size() &&
        static_cast<unsigned>(text[nonzero]) - '0' <= 9) {
      first_nonzero = nonzero;
    }
    return fold_digits(text, nonzero, piece.mantissa);
  };
  i = digits_from(i);
  if (i < text.size() && text[i] == '.') {
    point = i;
    i = first_nonzero == none ? digits_from(i + 1) : fold_digits(text, i + 1, piece.mantissa);
  }
  piece.length = i;
  const std::size_t digits = i - first - (point == none ? 0 : 1);
  piece.has_digit = digits > 0;
  piece.whole_digits = (point == none ? i : point) - first;
  piece.decimals = point == none ? 0 : static_cast<int>(std::min<std::size_t>(i - point - 1, 1000));
  if (first_nonzero != none) {
    piece.whole_part_zero = point != none && first_nonzero > point;
    const std::size_t span = i - first_nonzero;
    const bool point_inside = point != none && point > first_nonzero;
    piece.significant =
        static_cast<int>(std::min<std::size_t>(span - (point_inside ? 1 : 0), 1000));
  }
  return piece;
}

std::string_view trim_leading_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trim_blanks(std::string_view text) {
  text = trim_leading_blanks(text);
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The double nearest to the value of a piece that holds a digit.
//
// A short piece needs no conversion: at most 15 significant digits make an integer below 2^53,
// and 10^d up to d = 22 is exact too, so one division rounds correctly. Most field texts are
// such pieces, and a table holds millions of them.
//
// Otherwise from_chars; it leaves its output untouched when the value is beyond a double either
// way, so overflow and underflow are told apart from the digits: a piece below 1 can only
// underflow.
double piece_value(std::string_view text, const Piece& piece) {
  static constexpr std::array<double, 23> powers_of_ten = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double magnitude = 0;
  if (piece.significant <= 15 && piece.decimals < static_cast<int>(powers_of_ten.size())) {
    magnitude = static_cast<double>(piece.mantissa);
    if (piece.decimals > 0) magnitude /= powers_of_ten[static_cast<std::size_t>(piece.decimals)];
    return piece.negative ? -magnitude : magnitude;
  }
  std::string_view digits = text.substr(0, piece.length);
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                         std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    magnitude = piece.whole_part_zero ? 0.0 : std::numeric_limits<double>::infinity();
  }
  // The scan has already matched the fixed form, so nothing else can go wrong here.
  return piece.negative ? -magnitude : magnitude;
}

// The "0.00#" form of x decided in binary, as format_price_by_to_chars writes it, for magnitudes
// below 10^12 (the thousandths then count below 2^52); empty beyond them. Priced tables write
// two such texts a row, and to_chars' fixed form is most of a row's number writing.
std::string format_price_in_binary(double x) {
  const double magnitude = std::fabs(x);
  if (!(magnitude < 1e12)) return {};
  // magnitude × 1000 = hi + lo exactly; lo comes from one fused multiply-add.
  const double hi = magnitude * 1000;
  const auto thousandths =
      static_cast<std::uint64_t>(nearest_integer(hi, std::fma(magnitude, 1000, -hi)));
  std::array<char, 24> buffer;  // to_chars writes what is used
  char* end = buffer.data();
  if (x < 0 && thousandths != 0) *end++ = '-';  // a value that rounds to zero has no sign
  end = std::to_chars(end, buffer.data() + buffer.size(), thousandths / 1000).ptr;
  const auto decimals = static_cast<unsigned>(thousandths % 1000);
  *end++ = '.';
  *end++ = static_cast<char>('0' + decimals / 100);
  *end++ = static_cast<char>('0' + decimals / 10 % 10);
  if (decimals % 10 != 0) *end++ = static_cast<char>('0' + decimals % 10);
  return std::string(buffer.data(), end);
}

}  // namespace

double leading_number(std::string_view text) {
  text = trim_leading_blanks(text);
  const Piece piece = scan_piece(text);
  if (!piece.has_digit) return 0;
  return piece_value(text, piece);
}

bool is_number(std::string_view text) {
  text = trim_blanks(text);
  const Piece piece = scan_piece(text);
  if (!piece.has_digit || piece.length != text.size()) return false;
  // Fewer than 309 whole digits stay below 1e308, within the range of a double: only a longer
  // piece needs converting to tell.
  if (piece.whole_digits < 309) return true;
  return std::isfinite(piece_value(text, piece));
}

double number_value(std::string_view text) {
  return leading_number(text);
}

std::optional<double> whole_number(std::string_view text) {
  text = trim_blanks(text);
  const Piece piece = scan_piece(text);
  if (!piece.has_digit || piece.length != text.size()) return std::nullopt;
  const double value = piece_value(text, piece);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

NumberReading read_number(std::string_view text) {
  text = trim_leading_blanks(text);
  NumberReading reading;
  reading.blank = text.empty();
  const Piece piece = scan_piece(text);
  if (!piece.has_digit) return reading;
  reading.leading = piece_value(text, piece);
  // A whole number is the piece followed by blanks only, and within the range of a double.
  reading.number = std::isfinite(reading.leading) &&
                   text.find_first_not_of(' ', piece.length) == std::string_view::npos;
  return reading;
}

std::string number_text(double x) {
  if (x == 0) return "0";  // -0.0 included
  // "d.dddddddddddddde±x": fifteen correctly rounded significant digits and a decimal exponent.
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                     std::chars_format::scientific, 14);
  const std::string_view sci(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));

  const bool negative = sci.front() == '-';
  const std::size_t mantissa_start = negative ? 1 : 0;
  const std::size_t e_pos = sci.find('e');
  std::string digits;
  digits.reserve(15);
  for (std::size_t i = mantissa_start; i < e_pos; ++i) {
    if (sci[i] != '.') digits.push_back(sci[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int exponent = 0;
  const char* exponent_begin = sci.data() + e_pos + 1;
  if (*exponent_begin == '+') ++exponent_begin;
  std::from_chars(exponent_begin, sci.data() + sci.size(), exponent);

  std::string text;
  if (negative) text.push_back('-');
  const auto count = static_cast<int>(digits.size());
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else if (exponent + 1 >= count) {
    text += digits;
    text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    text.append(digits, 0, whole);
    text.push_back('.');
    text.append(digits, whole);
  }
  return text;
}

std::string format_price(double x) {
  if (std::string text = format_price_in_binary(x); !text.empty()) return text;
  return format_price_by_to_chars(x);
}

std::string format_price_by_to_chars(double x) {
  // The largest double has 309 whole digits; a sign, the point and three decimals come on top.
  std::array<char, 400> buffer;  // to_chars writes what is used
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 3);
  std::string text(buffer.data(), written.ptr);
  if (text.back() == '0') text.pop_back();
  if (text == "-0.00") text = "0.00";
  return text;
}

}  // namespace acfee
