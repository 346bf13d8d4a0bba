// Any text as a decimal of the bills, in and out, against a reading of the text's own digits:
//   - parse_decimal takes exactly the plain numbers (a sign, digits with at most one point, at
//     least one digit) whose digits, less leading zeros and zeros after the last decimal, are at
//     most 38, with at most 38 decimals; its value is those digits, and decimal_text writes
//     them back ("-" only before a value that is not 0), which parses to the same value;
//   - leading_decimal is parse_decimal of the longest plain piece after the blanks, 0 without
//     digits;
//   - rounded to any decimals from 0 to 38 is the text's digits rounded half away from zero, or
//     nothing exactly when that count of 10^-decimals does not fit in 128 bits; fixed_text
//     writes it with exactly those decimals;
//   - price_text keeps the value and writes at least two decimals;
//   - compare orders two values as their digits do.
//
// The input: the first byte chooses the decimals to round to (its value modulo 39), the rest is
// the text; a second text after a line break is the value it is compared with.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bill/decimal.h"
#include "fuzz/fuzz_input.h"

namespace {

using acfee::Decimal;
using acfee::fuzz::require;

// The largest Int128, as digits.
constexpr std::string_view int128_max_digits = "170141183460469231731687303715884105727";

// A plain number's parts: its sign, the digits before the point without leading zeros, and
// those after it without trailing zeros.
struct Digits {
  bool negative = false;
  std::string whole;
  std::string decimals;

  [[nodiscard]] bool zero() const { return whole.empty() && decimals.empty(); }
  // The digits from the first that is not 0, as parse_decimal counts them.
  [[nodiscard]] std::size_t significant() const {
    const std::string all = whole + decimals;
    const std::size_t first = all.find_first_not_of('0');
    return first == std::string::npos ? 0 : all.size() - first;
  }
  // The text decimal_text writes for this value.
  [[nodiscard]] std::string text() const {
    std::string text = (negative && !zero() ? "-" : "") + (whole.empty() ? "0" : whole);
    return decimals.empty() ? text : text + "." + decimals;
  }
};

bool digit(char c) {
  return c >= '0' && c <= '9';
}

// The parts of `text` when it is a plain number, else nothing.
std::optional<Digits> digits_of(std::string_view text) {
  Digits d;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    d.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.size() + decimals.size() == 0) return std::nullopt;
  if (!std::all_of(whole.begin(), whole.end(), digit) ||
      !std::all_of(decimals.begin(), decimals.end(), digit)) {
    return std::nullopt;
  }
  d.whole = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
  d.decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);
  return d;
}

bool fits(const Digits& d) {
  return d.decimals.size() <= acfee::max_decimal_digits &&
         d.significant() <= acfee::max_decimal_digits;
}

// `magnitude` (digits without leading zeros) plus one.
std::string incremented(std::string magnitude) {
  std::size_t i = magnitude.size();
  while (i > 0 && magnitude[i - 1] == '9') magnitude[--i] = '0';
  if (i == 0) return "1" + magnitude;
  ++magnitude[i - 1];
  return magnitude;
}

// The value rounded half away from zero to `decimals`, as fixed_text writes its count; nothing
// when the count does not fit in 128 bits.
std::optional<std::string> rounded_text(const Digits& d, int decimals) {
  const auto n = static_cast<std::size_t>(decimals);
  std::string kept = d.decimals.substr(0, std::min(n, d.decimals.size()));
  kept.resize(n, '0');
  std::string magnitude = d.whole + kept;
  magnitude = magnitude.substr(std::min(magnitude.find_first_not_of('0'), magnitude.size()));
  if (d.decimals.size() > n && d.decimals[n] >= '5') magnitude = incremented(magnitude);
  if (magnitude.size() > int128_max_digits.size() ||
      (magnitude.size() == int128_max_digits.size() && magnitude > int128_max_digits)) {
    return std::nullopt;
  }
  magnitude.insert(0, n + 1 - std::min(n + 1, magnitude.size()), '0');  // at least 0.00…
  if (n > 0) magnitude.insert(magnitude.size() - n, ".");
  const bool zero = magnitude.find_first_not_of("0.") == std::string::npos;
  return (d.negative && !zero ? "-" : "") + magnitude;
}

// -1, 0 or 1 as a is below, equal to or above b.
int compared(const Digits& a, const Digits& b) {
  const int sign_a = a.zero() ? 0 : (a.negative ? -1 : 1);
  const int sign_b = b.zero() ? 0 : (b.negative ? -1 : 1);
  if (sign_a != sign_b) return sign_a < sign_b ? -1 : 1;
  int magnitude = 0;
  if (a.whole.size() != b.whole.size()) {
    magnitude = a.whole.size() < b.whole.size() ? -1 : 1;
  } else {
    const std::size_t n = std::max(a.decimals.size(), b.decimals.size());
    std::string x = a.whole + a.decimals, y = b.whole + b.decimals;
    x.resize(a.whole.size() + n, '0');
    y.resize(b.whole.size() + n, '0');
    magnitude = x == y ? 0 : (x < y ? -1 : 1);
  }
  return sign_a < 0 ? -magnitude : magnitude;
}

// The plain piece leading_decimal reads: after the blanks, a sign, then digits and one point.
std::string_view leading_piece(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  std::size_t end = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  bool point = false;
  for (; end < text.size(); ++end) {
    if (text[end] == '.' && !point) {
      point = true;
    } else if (!digit(text[end])) {
      break;
    }
  }
  return text.substr(0, end);
}

void check_parse(const std::optional<Decimal>& value, const std::optional<Digits>& digits) {
  require(value.has_value() == (digits && fits(*digits)));
  if (!value) return;
  require(value->scale >= 0 && value->scale <= acfee::max_decimal_digits);
  require(static_cast<std::size_t>(value->scale) == digits->decimals.size());
  const std::string written = acfee::decimal_text(*value);
  require(written == digits->text());
  const auto again = acfee::parse_decimal(written);
  require(again && again->units == value->units && again->scale == value->scale);
  require(acfee::compare(*value, *again) == 0);
}

void check_rounding(const Decimal& value, const Digits& digits, int decimals) {
  const auto count = acfee::rounded(value, decimals);
  const auto expected = rounded_text(digits, decimals);
  require(count.has_value() == expected.has_value());
  if (count) require(acfee::fixed_text(*count, decimals) == *expected);
}

void check_price_text(const Decimal& value) {
  const std::string text = acfee::price_text(value);
  const std::size_t point = text.find('.');
  require(point != std::string::npos && text.size() - point - 1 >= 2);
  const auto again = acfee::parse_decimal(text);
  require(again && acfee::compare(*again, value) == 0);
}

void check_leading(std::string_view text) {
  const auto leading = acfee::leading_decimal(text);
  const std::string_view piece = leading_piece(text);
  const auto digits = digits_of(piece);
  if (!digits) {  // no digit in the piece
    require(leading && leading->zero());
    return;
  }
  const auto parsed = acfee::parse_decimal(piece);
  require(leading.has_value() == parsed.has_value());
  if (leading) require(leading->units == parsed->units && leading->scale == parsed->scale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int decimals = data[0] % (acfee::max_decimal_digits + 1);
  const auto texts = acfee::fuzz::split(acfee::fuzz::as_text(data + 1, size - 1), '\n', 2);

  const auto value = acfee::parse_decimal(texts[0]);
  const auto digits = digits_of(texts[0]);
  check_parse(value, digits);
  check_leading(texts[0]);
  if (value) {
    check_rounding(*value, *digits, decimals);
    check_price_text(*value);
    // A count written with its decimals reads back as the same value.
    const auto count = acfee::rounded(*value, decimals);
    if (count) {
      const auto again = acfee::parse_decimal(acfee::fixed_text(*count, decimals));
      if (again) require(acfee::compare(*again, Decimal{*count, decimals}) == 0);
    }
  }

  const auto other = acfee::parse_decimal(texts[1]);
  if (value && other)
    require(acfee::compare(*value, *other) == compared(*digits, *digits_of(texts[1])));
  return 0;
}
