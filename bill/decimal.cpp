#include "bill/decimal.h"

#include <algorithm>
#include <array>

namespace acfee {

namespace {

constexpr std::array<Int128, max_decimal_digits + 1> powers_of_ten = [] {
  std::array<Int128, max_decimal_digits + 1> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 10;
  return powers;
}();

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// `value` scaled up by 10^n exactly, or nothing.
std::optional<Int128> scaled_up(Int128 value, int n) {
  if (n > max_decimal_digits) {
    if (value == 0) return Int128{0};
    return std::nullopt;
  }
  Int128 result = 0;
  if (__builtin_mul_overflow(value, powers_of_ten[n], &result)) return std::nullopt;
  return result;
}

// The same value with `scale` decimals, or nothing when that does not fit.
std::optional<Int128> at_scale(const Decimal& value, int scale) {
  return scaled_up(value.units, scale - value.scale);
}

}  // namespace

Int128 power_of_ten(int n) {
  return powers_of_ten[static_cast<std::size_t>(n)];
}

int compare(const Decimal& a, const Decimal& b) {
  const int scale = std::max(a.scale, b.scale);
  const auto x = at_scale(a, scale);
  const auto y = at_scale(b, scale);
  if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
  // One side does not fit at the common scale, so its magnitude is the larger.
  const Decimal& large = x ? b : a;
  const int sign = large.negative() ? -1 : 1;
  return x ? -sign : sign;
}

std::optional<Decimal> parse_decimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // std::from_chars has no 128-bit form, so the digits are folded here: 38 of them fit.
  Int128 units = 0;
  int significant = 0;
  int scale = 0;
  int pending_zeros = 0;  // decimal zeros not yet folded: dropped if no nonzero digit follows
  bool any_digit = false;
  bool after_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (!is_digit(c)) return std::nullopt;
    any_digit = true;
    const int digit = c - '0';
    if (after_point && digit == 0) {
      ++pending_zeros;
      continue;
    }
    if (units == 0 && digit == 0) continue;  // a leading zero of the whole part
    // The pending zeros and this digit join the number; before the first nonzero digit the
    // zeros only move the point.
    const int added = pending_zeros + 1;
    pending_zeros = 0;
    if (after_point) {
      if (scale + added > max_decimal_digits) return std::nullopt;
      scale += added;
    }
    if (units == 0) {
      units = digit;
      significant = 1;
      continue;
    }
    if (significant + added > max_decimal_digits) return std::nullopt;
    units = units * powers_of_ten[static_cast<std::size_t>(added)] + digit;
    significant += added;
  }
  if (!any_digit) return std::nullopt;
  return Decimal{negative ? -units : units, scale};
}

std::optional<Decimal> leading_decimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return Decimal{};
  return parse_decimal(text.substr(start, i - start));
}

std::optional<Decimal> multiply(const Decimal& a, const Decimal& b) {
  const int scale = a.scale + b.scale;
  if (scale > max_decimal_digits) {
    // Too many decimals: the product is exact only if it can shed them, which a caller of bills
    // never needs (quantities have 3 decimals, prices 6).
    return std::nullopt;
  }
  Int128 units = 0;
  if (__builtin_mul_overflow(a.units, b.units, &units)) return std::nullopt;
  return Decimal{units, scale};
}

std::optional<Decimal> add(const Decimal& a, const Decimal& b) {
  const int scale = std::max(a.scale, b.scale);
  const auto x = at_scale(a, scale);
  const auto y = at_scale(b, scale);
  if (!x || !y) return std::nullopt;
  Int128 units = 0;
  if (__builtin_add_overflow(*x, *y, &units)) return std::nullopt;
  return Decimal{units, scale};
}

Int128 divide_rounded(Int128 a, Int128 b) {
  Int128 quotient = a / b;
  const Int128 remainder = a % b;
  // Compare twice the remainder with the divisor without doubling either (which could overflow).
  const UInt128 r = remainder < 0 ? -static_cast<UInt128>(remainder) : remainder;
  const UInt128 d = b < 0 ? -static_cast<UInt128>(b) : b;
  if (r >= d - r) quotient += (a < 0) == (b < 0) ? 1 : -1;
  return quotient;
}

std::optional<Int128> rounded(const Decimal& value, int decimals) {
  if (value.scale <= decimals) return at_scale(value, decimals);
  const int dropped = value.scale - decimals;
  return divide_rounded(value.units, powers_of_ten[static_cast<std::size_t>(dropped)]);
}

std::string fixed_text(Int128 units, int decimals) {
  const bool negative = units < 0;
  UInt128 magnitude = negative ? -static_cast<UInt128>(units) : static_cast<UInt128>(units);
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  while (digits.size() < static_cast<std::size_t>(decimals) + 1) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  if (negative) digits.insert(0, "-");
  return digits;
}

std::string decimal_text(const Decimal& value) {
  Decimal shortest = value;
  while (shortest.scale > 0 && shortest.units % 10 == 0) {
    shortest.units /= 10;
    --shortest.scale;
  }
  return fixed_text(shortest.units, shortest.scale);
}

std::string price_text(const Decimal& value) {
  Decimal shortest = value;
  while (shortest.scale > 2 && shortest.units % 10 == 0) {
    shortest.units /= 10;
    --shortest.scale;
  }
  // The missing decimals as zeros in the text: scaling the units up could overflow them.
  std::string text = fixed_text(shortest.units, shortest.scale);
  if (shortest.scale == 0) text += '.';
  text.append(static_cast<std::size_t>(std::max(0, 2 - shortest.scale)), '0');
  return text;
}

}  // namespace acfee
