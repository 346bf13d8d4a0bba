#include "model/carry.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/nearest_integer.h"
#include "model/numbers.h"

namespace acfee {

namespace {

// 10^0 to 10^22, every one exact in a double.
constexpr std::array<double, 23> exact_powers_of_ten = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int largest_exact_power = 22;
constexpr double fifteen_digits_high = 1e15;  // smallest 16-digit integer

// floor(log10(|x|)) or one less, from the binary exponent (log10(2) ~ 78913 / 2^18). x normal.
int decimal_exponent_estimate(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int binary_exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  return (binary_exponent * 78913) >> 18;  // an arithmetic shift: floor for negative exponents
}

// The 15-digit rounding of the positive x as q × 10^-k, with q an integer of 15 digits (or 10^15
// after rounding up), or 0 when 10^|k| is not exact and the text has to decide.
double carried_in_binary(double x) {
  int exponent = decimal_exponent_estimate(x);
  for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
    const int k = 14 - exponent;  // digits to move the point right
    if (k > largest_exact_power || -k > largest_exact_power) return 0;
    const double power = exact_powers_of_ten[static_cast<std::size_t>(k < 0 ? -k : k)];
    if (k >= 0) {
      // x × 10^k = hi + lo exactly; lo comes from one fused multiply-add.
      const double hi = x * power;
      if (hi >= fifteen_digits_high) continue;  // the estimate was one too low
      const double q = nearest_integer(hi, std::fma(x, power, -hi));
      return q / power;  // one correctly rounded operation on exact operands
    }
    // x ÷ 10^-k = hi + (x - hi × 10^-k) ÷ 10^-k; that remainder is exact in a double.
    const double hi = x / power;
    if (hi >= fifteen_digits_high) continue;
    const double q = nearest_integer(hi, std::fma(-hi, power, x));
    return q * power;
  }
  return 0;  // not reached: the estimate is at most one too low
}

}  // namespace

double carried(double x) {
  const double magnitude = std::fabs(x);
  if (magnitude >= 1e-8 && magnitude < 1e37) {
    const double value = carried_in_binary(magnitude);
    if (value != 0) return x < 0 ? -value : value;
  }
  return text_carried(x);
}

double text_carried(double x) {
  return leading_number(number_text(x));
}

}  // namespace acfee
