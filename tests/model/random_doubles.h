#pragma once
// Random doubles for the property tests of the number conversions.

#include <bit>
#include <cmath>
#include <random>

namespace acfee {

// Any finite double, every bit pattern equally likely: all magnitudes, subnormals and both zeros.
inline double finite_bit_pattern(std::mt19937_64& rng) {
  for (;;) {
    const double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) return x;
  }
}

}  // namespace acfee
