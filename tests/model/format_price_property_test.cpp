// format_price decides most values in binary; its "0.00#" text must be the one std::to_chars'
// fixed form gives, character for character, over a large fixed-seed sample: every magnitude,
// amounts of money, exact binary ties at the third decimal and the doubles next to a tie.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "model/numbers.h"
#include "tests/model/random_doubles.h"

namespace acfee {
namespace {

constexpr int kSamplesPerFamily = 300000;

struct Family {
  std::string name;
  std::function<double(std::mt19937_64&)> next;
};

double either_sign(std::mt19937_64& rng, double x) {
  return rng() % 2 == 0 ? x : -x;
}

// A multiple of 2^-k, k from 1 to 12: its fourth decimal and beyond are exact, so many are
// half-way between two thousandths (0.0625, 2.1875, …).
double binary_fraction(std::mt19937_64& rng) {
  const int k = std::uniform_int_distribution<int>(1, 12)(rng);
  const auto n = std::uniform_int_distribution<std::int64_t>(0, std::int64_t{1} << 40)(rng);
  return std::ldexp(static_cast<double>(n), -k);
}

// The double nearest to (n + 0.5) thousandths, or one of its neighbours.
double near_half_thousandth(std::mt19937_64& rng) {
  const auto n = std::uniform_int_distribution<std::int64_t>(0, 999'999'999'999'999)(rng);
  const double x = (static_cast<double>(n) + 0.5) / 1000;
  switch (rng() % 3) {
    case 0:
      return std::nextafter(x, 0.0);
    case 1:
      return std::nextafter(x, 1e300);
    default:
      return x;
  }
}

const Family families[] = {
    {"every finite bit pattern", finite_bit_pattern},
    {"magnitudes from 1e-6 to 1e13",
     [](std::mt19937_64& rng) {
       return either_sign(rng, std::pow(10.0, std::uniform_real_distribution<double>(-6, 13)(rng)));
     }},
    {"amounts of money",
     [](std::mt19937_64& rng) {
       const auto cents = std::uniform_int_distribution<std::int64_t>(0, 99'999'999'999)(rng);
       return either_sign(rng, static_cast<double>(cents) / 10000);
     }},
    {"binary fractions",
     [](std::mt19937_64& rng) { return either_sign(rng, binary_fraction(rng)); }},
    {"near half a thousandth",
     [](std::mt19937_64& rng) { return either_sign(rng, near_half_thousandth(rng)); }},
    {"around the binary range's end",
     [](std::mt19937_64& rng) {
       const double x = std::uniform_real_distribution<double>(0.999e12, 1.001e12)(rng);
       return either_sign(rng, x);
     }},
};

TEST(FormatPrice, DecidedInBinaryAsToCharsWritesIt) {
  std::mt19937_64 rng(20261222);
  for (const Family& family : families) {
    int mismatches = 0;
    for (int i = 0; i < kSamplesPerFamily && mismatches < 5; ++i) {
      const double x = family.next(rng);
      const std::string expected = format_price_by_to_chars(x);
      const std::string text = format_price(x);
      if (text != expected) {
        ++mismatches;
        ADD_FAILURE() << family.name << ": " << std::hexfloat << x << " gives " << text
                      << ", to_chars " << expected;
      }
    }
  }
}

TEST(FormatPrice, ExactTiesGoToTheEvenThousandth) {
  // 0.0625 and 0.0635 are not both exact; these are: k/16 with a 5 in the fourth decimal.
  EXPECT_EQ(format_price(0.0625), format_price_by_to_chars(0.0625));
  EXPECT_EQ(format_price(0.0625), "0.062");
  EXPECT_EQ(format_price(2.1875), "2.188");
  EXPECT_EQ(format_price(-0.3125), "-0.312");
  EXPECT_EQ(format_price(-0.0004), "0.00");
}

}  // namespace
}  // namespace acfee
