// The fast carry against the straightforward one (number_text, then leading_number): the same
// double, bit for bit, over a large fixed-seed sample of every kind of value a step can produce.

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <variant>

#include "model/carry.h"
#include "model/unit_prices.h"
#include "tests/model/example_plant.h"
#include "tests/model/random_doubles.h"

namespace acfee {
namespace {

constexpr int kSamplesPerFamily = 300000;

using Generator = std::function<double(std::mt19937_64&)>;

// The generator is passed by reference and advances with each draw, so a sample depends on the
// draws made before it.
struct Family {
  std::string name;
  Generator next;
};

// A family is shown by its name, so a test's name is the same in every build and on every system.
void PrintTo(const Family& family, std::ostream* out) {
  *out << family.name;
}

// The remainder cuts the fraction to the chosen number of decimals: whole 12, decimals 2 and
// fraction 9876 give 9876 % 100 = 76, hence 12.76. With decimals 0 the remainder by 1 is 0 and the
// value stays whole.
double short_decimal(std::mt19937_64& rng) {
  // Up to nine whole digits and up to four decimals, as money, powers and areas are typed.
  const auto whole = std::uniform_int_distribution<std::int64_t>(0, 999'999'999)(rng);
  const int decimals = std::uniform_int_distribution<int>(0, 4)(rng);
  const auto fraction = std::uniform_int_distribution<std::int64_t>(0, 9999)(rng);
  return static_cast<double>(whole) +
         static_cast<double>(fraction % static_cast<std::int64_t>(std::pow(10, decimals))) /
             std::pow(10, decimals);
}

// The mask for the subnormals keeps the sign bit and the 52 fraction bits and clears the exponent,
// so both signs occur and a zero is possible.
const Family families[] = {
    {"every finite bit pattern", finite_bit_pattern},
    {"subnormals",
     [](std::mt19937_64& rng) { return std::bit_cast<double>(rng() & 0x800f'ffff'ffff'ffffULL); }},
    {"magnitudes from 1e-12 to 1e40",
     [](std::mt19937_64& rng) {
       // Drawing the exponent evenly, not the value, gives small magnitudes as many samples as
       // large ones.
       return std::pow(10.0, std::uniform_real_distribution<double>(-12, 40)(rng)) *
              (rng() % 2 == 0 ? 1 : -1);
     }},
    {"money amounts", [](std::mt19937_64& rng) { return short_decimal(rng); }},
    {"products and quotients of short decimals",
     [](std::mt19937_64& rng) {
       const double a = short_decimal(rng) / 1000;
       // The added 0.001 keeps the divisor away from zero, so the quotient stays finite.
       const double b = short_decimal(rng) / 1000 + 0.001;
       return rng() % 2 == 0 ? a * b : a / b;
     }},
    {"exact ties at the 16th digit",
     [](std::mt19937_64& rng) {
       // m + f / 2^j with f odd has j decimals ending in 5; with 16 - j whole digits it lies
       // exactly half-way between two 15-digit decimals.
       const int j = std::uniform_int_distribution<int>(1, 8)(rng);
       // With j = 3, low is 1e12 and m has 13 whole digits; f = 5 adds 5/8 = 0.625, making 16
       // significant digits that end in 5.
       const double low = std::pow(10.0, 15 - j);
       const auto m = std::uniform_int_distribution<std::int64_t>(
           static_cast<std::int64_t>(low), static_cast<std::int64_t>(low * 10) - 1)(rng);
       // Setting the lowest bit makes f odd without passing 2^j - 1, so the fraction stays below 1
       // and really needs j decimals.
       const auto f = (std::uniform_int_distribution<std::int64_t>(0, (1 << j) - 1)(rng) | 1);
       return static_cast<double>(m) + std::ldexp(static_cast<double>(f), -j);
     }},
    {"whole numbers from 1e15 to 2^53 ending in 5",
     [](std::mt19937_64& rng) {
       // Appending a 5 to the 15-digit n gives a 16-digit integer half-way between two 15-digit
       // decimals: 1000000000000005 lies between 1000000000000000 and 1000000000000010.
       const auto n = std::uniform_int_distribution<std::int64_t>(100'000'000'000'000,
                                                                  900'719'925'474'099)(rng);
       return static_cast<double>(n * 10 + 5);
     }},
};

class CarryFamily : public ::testing::TestWithParam<Family> {};

TEST_P(CarryFamily, FastCarryGivesTheTextCarrysDouble) {
  // The generator is made anew for each family, so adding or reordering families leaves the
  // samples of the others unchanged.
  std::mt19937_64 rng(20261222);
  int mismatches = 0;
  for (int i = 0; i < kSamplesPerFamily && mismatches < 5; ++i) {
    const double x = GetParam().next(rng);
    const double fast = carried(x);
    const double text = text_carried(x);
    // Comparing bits tells 0.0 from -0.0, which == would call equal.
    if (std::bit_cast<std::uint64_t>(fast) != std::bit_cast<std::uint64_t>(text)) {
      ++mismatches;
      ADD_FAILURE() << "x = " << std::hexfloat << x << std::defaultfloat << " ("
                    << std::setprecision(17) << x << "): fast " << fast << ", text " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, CarryFamily, ::testing::ValuesIn(families), [](const auto& info) {
  std::string name;
  // GoogleTest accepts only letters, digits and underscores in a parameter name, so "money
  // amounts" becomes money_amounts. Two families must not become equal after this replacement.
  for (const char c : info.param.name) name += std::isalnum(c) ? c : '_';
  return name;
});

TEST(Carry, EdgeValues) {
  const double max = std::numeric_limits<double>::max();
  // Several of these change at the 15th digit: 0.30000000000000004 shortens to 0.3, and
  // 999999999999999.5 rounds up to 1e15, gaining a whole digit.
  const double edges[] = {0.0,
                          -0.0,
                          1e-8,
                          std::nextafter(1e-8, 0.0),
                          1e37,
                          std::nextafter(1e37, 0.0),
                          1e14,
                          std::nextafter(1e15, 0.0),
                          1e15,
                          999999999999999.5,
                          99999999999999.95,
                          0.30000000000000004,
                          97.84500000000001,
                          23482.800000000003,
                          1.0 / 3,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          max,
                          -max};
  for (const double x : edges) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(carried(x)),
              std::bit_cast<std::uint64_t>(text_carried(x)))
        << std::setprecision(17) << x;
  }
  // The loop above would also pass if both carries kept the minus sign, so the sign is checked by
  // itself.
  EXPECT_FALSE(std::signbit(carried(-0.0)));  // number_text writes "0" for -0.0
}

TEST(Carry, WholeCalculationMatchesTheTextCarriedOne) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    CostInputs in = example_plant(i % 2 == 0 ? BaseFeeMode::ByEnergy : BaseFeeMode::ByArea);
    for (double* figure :
         {&in.cooling_pump_kw, &in.power_price, &in.staff_wages, &in.makeup_water, &in.water_price,
          &in.depreciation, &in.chiller_output_kw, &in.served_area}) {
      *figure = short_decimal(rng) / 1000 + 0.001;
    }
    // short_decimal stays below 1e9, and 1e9 / 25,000,000 = 40, so the percentage runs from 60 to
    // just under 100.
    in.metered_percent = 60 + short_decimal(rng) / 25'000'000;
    const auto fast = std::get<UnitPrices>(compute_unit_prices(in));
    const auto text = std::get<UnitPrices>(compute_unit_prices_text_carried(in));
    // Plain equality without a tolerance is intended: a difference in the last bit of a fee is a
    // failure.
    ASSERT_EQ(fast.usage_fee, text.usage_fee);
    ASSERT_EQ(fast.base_fee, text.base_fee);
  }
}

}  // namespace
}  // namespace acfee
