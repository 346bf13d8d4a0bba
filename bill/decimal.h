#pragma once
// Exact decimals for bills. Every quantity, price and amount of a bill is a decimal text, and
// every amount is reckoned from those texts exactly: a value is an integer count of 10^-scale,
// held in 128 bits, so the product of a quantity and a price, and the sums of a month, lose no
// digit. Binary floating point never enters a bill. An operation whose exact result does not fit
// says so instead of wrapping, and the caller rejects what asked for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace acfee {

// GCC's 128-bit integers; __extension__ keeps the pedantic build quiet about the type.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

inline constexpr Int128 int128_max = static_cast<Int128>(~static_cast<UInt128>(0) >> 1);

// The most decimals (and the most digits in all) a Decimal holds: 10^38 still fits in 128 bits.
inline constexpr int max_decimal_digits = 38;

// 10^n for n from 0 to 38.
Int128 power_of_ten(int n);

struct Decimal {
  Int128 units = 0;  // the value times 10^scale
  int scale = 0;     // decimals, 0 to max_decimal_digits

  static Decimal whole(std::int64_t n) { return {n, 0}; }
  [[nodiscard]] bool negative() const { return units < 0; }
  [[nodiscard]] bool zero() const { return units == 0; }
};

// -1, 0 or 1 as a is below, equal to or above b, by value (1.5 equals 1.50).
int compare(const Decimal& a, const Decimal& b);

// The exact value of a whole plain number text: an optional "+" or "-", digits with at most one
// "." among them, at least one digit ("12", "-0.5", ".5", "3."). Zeros after the last nonzero
// decimal are dropped, so "1.2500" is 1.25 with scale 2. Nothing for any other text, or when the
// digits that remain are more than max_decimal_digits.
std::optional<Decimal> parse_decimal(std::string_view text);

// The exact value of the number that leading_number reads at the start of `text`: blanks skipped,
// the longest plain piece taken, the rest ignored; 0 when that piece holds no digit. Nothing when
// its digits do not fit.
std::optional<Decimal> leading_decimal(std::string_view text);

// Exact arithmetic; nothing when the result does not fit.
std::optional<Decimal> multiply(const Decimal& a, const Decimal& b);
std::optional<Decimal> add(const Decimal& a, const Decimal& b);

// `value` rounded half away from zero to `decimals` decimals, as a count of 10^-decimals.
// Nothing when that count does not fit. Precondition: 0 <= decimals <= max_decimal_digits.
std::optional<Int128> rounded(const Decimal& value, int decimals);

// a ÷ b rounded half away from zero to an integer. Precondition: b != 0.
Int128 divide_rounded(Int128 a, Int128 b);

// `units` counts of 10^-decimals as a plain decimal text with exactly `decimals` decimals, "-"
// before a negative value, never an exponent: fixed_text(140950, 2) is "1409.50".
std::string fixed_text(Int128 units, int decimals);

// The value in its own digits, no trailing zeros after the point, no point after a whole value.
std::string decimal_text(const Decimal& value);

// A price as the result page writes one: its own digits, at least two decimals ("0.60", "0.681").
std::string price_text(const Decimal& value);

// A count of fen (0.01 yuan) as yuan with two decimals.
inline std::string yuan_text(Int128 fen) {
  return fixed_text(fen, 2);
}

}  // namespace acfee
