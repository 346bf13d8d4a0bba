/*
 * Checks the prices and the caption computed for one fan-coil unit. Three parameterised suites run
 * tables of cases: prices compared as formatted text, inputs that must give NoResult, and
 * captions. The FanCoilPrices tests compare doubles exactly instead, because format_price hides
 * the later decimals. compute_fan_coil_prices returns a variant, so a test either asserts which
 * alternative it holds before std::get or relies on std::get to throw.
 */
#include "model/fan_coil.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "model/numbers.h"

namespace acfee {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// The fan-coil unit of the worked example.
FanCoilInputs fp68(double high = 4.2, double middle = 3.3, double low = 2.4) {
  // The blanks around the model name are deliberate: a price must not depend on how the name was
  // typed.
  return {" FP-68 ", high, middle, low};
}

struct PriceCase {
  const char* name;
  FanCoilInputs inputs;
  double usage_fee;
  double base_fee;
  BaseFeeMode mode;
  const char* high;
  const char* middle;
  const char* low;
  const char* monthly;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << c.name;
}

// The three time prices are power times usage fee: 4.2 x 0.681 = 2.8602, shown as 2.86. The
// monthly fee is the middle power times the base fee, 3.3 x 4.25 = 14.025, and by area ten times
// that product, 3.3 x 1.20 x 10 = 39.60.
std::vector<PriceCase> price_cases() {
  using enum BaseFeeMode;
  return {
      {"worked_example_energy", fp68(), 0.681, 4.25, ByEnergy, "2.86", "2.247", "1.634", "14.025"},
      {"worked_example_area", fp68(), 0.681, 1.20, ByArea, "2.86", "2.247", "1.634", "39.60"},
      {"shown_fee_not_unrounded", fp68(), leading_number("0.681"), 4.25, ByEnergy, "2.86", "2.247",
       "1.634", "14.025"},
      {"fees_typed_over_with_letters", fp68(), 0, 0, ByEnergy, "0.00", "0.00", "0.00", "0.00"},
      {"zero_power", fp68(0, 3.3, 0), 0.681, 4.25, ByEnergy, "0.00", "2.247", "0.00", "14.025"},
      {"negative_fees_not_clamped", fp68(), -0.5, -1, ByArea, "-2.10", "-1.65", "-1.20", "-33.00"},
  };
}

class FanCoil : public testing::TestWithParam<PriceCase> {};

TEST_P(FanCoil, PricesTheUnit) {
  const auto& c = GetParam();
  const auto result = compute_fan_coil_prices(c.inputs, c.usage_fee, c.base_fee, c.mode);
  // An ASSERT, not an EXPECT, since the std::get below would throw on the other alternative.
  ASSERT_TRUE(std::holds_alternative<FanCoilPrices>(result));
  const auto& p = std::get<FanCoilPrices>(result);
  EXPECT_EQ(format_price(p.high_time_price), c.high);
  EXPECT_EQ(format_price(p.middle_time_price), c.middle);
  EXPECT_EQ(format_price(p.low_time_price), c.low);
  EXPECT_EQ(format_price(p.monthly_base_fee), c.monthly);
}

INSTANTIATE_TEST_SUITE_P(Units, FanCoil, testing::ValuesIn(price_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FanCoilPrices, AreUnrounded) {
  const auto p =
      std::get<FanCoilPrices>(compute_fan_coil_prices(fp68(), 0.681, 4.25, BaseFeeMode::ByEnergy));
  // 4.2 x 0.681 is 2.8602; a price already rounded to the shown 2.86 would fail here.
  EXPECT_EQ(p.high_time_price, 4.2 * 0.681);
  EXPECT_EQ(p.monthly_base_fee, 3.3 * 4.25);
}

TEST(FanCoilPrices, ByAreaFormsTheProductBeforeTheFactorTen) {
  // 0.1 x 0.05 then x 10 is 0.05000000000000001; either other grouping gives 0.05.
  const auto p = std::get<FanCoilPrices>(
      compute_fan_coil_prices(fp68(1, 0.1, 0), 1, 0.05, BaseFeeMode::ByArea));
  EXPECT_EQ(p.monthly_base_fee, 0.05000000000000001);
}

TEST(FanCoilPrices, MonthlyBaseFeeUsesOnlyTheMiddlePower) {
  for (const auto mode : {BaseFeeMode::ByEnergy, BaseFeeMode::ByArea}) {
    const auto reference =
        std::get<FanCoilPrices>(compute_fan_coil_prices(fp68(), 0.681, 4.25, mode));
    // The high and low powers vary, down to zero and up to the middle one, while the middle stays
    // at 3.3.
    for (const auto& inputs : {fp68(9, 3.3, 2.4), fp68(4.2, 3.3, 0), fp68(0, 3.3, 3.3)}) {
      const auto p = std::get<FanCoilPrices>(compute_fan_coil_prices(inputs, 0.681, 4.25, mode));
      EXPECT_EQ(p.monthly_base_fee, reference.monthly_base_fee);
    }
  }
}

struct OutOfRangeCase {
  const char* name;
  FanCoilInputs inputs;
  double usage_fee;
  double base_fee;
  BaseFeeMode mode;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os) {
  *os << c.name;
}

class FanCoilOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(FanCoilOutOfRange, HasNoResult) {
  const auto& c = GetParam();
  const auto result = compute_fan_coil_prices(c.inputs, c.usage_fee, c.base_fee, c.mode);
  ASSERT_TRUE(std::holds_alternative<NoResult>(result));
  EXPECT_EQ(std::get<NoResult>(result), NoResult::out_of_range);
}

// A single non-finite price is enough to refuse the whole result. Infinity times zero is NaN, not
// infinity, so a test for infinity alone would miss that case. In the last case 1 x 1e308 is still
// finite and only the factor ten passes the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Units, FanCoilOutOfRange,
    testing::Values(
        OutOfRangeCase{"high_price_overflows", fp68(kMax), 2, 4.25, BaseFeeMode::ByEnergy},
        OutOfRangeCase{"low_price_overflows", fp68(4.2, 3.3, kMax), 2, 0, BaseFeeMode::ByEnergy},
        OutOfRangeCase{"infinite_power_times_zero", fp68(kInf), 0, 0, BaseFeeMode::ByEnergy},
        OutOfRangeCase{"infinite_usage_fee", fp68(), kInf, 4.25, BaseFeeMode::ByEnergy},
        OutOfRangeCase{"infinite_base_fee", fp68(), 0.681, -kInf, BaseFeeMode::ByEnergy},
        OutOfRangeCase{"factor_ten_overflows", fp68(1, 1, 0), 0.681, 1e308, BaseFeeMode::ByArea}),
    [](const auto& info) { return std::string(info.param.name); });

struct CaptionCase {
  std::string model;
  std::string caption;
};

// The quotes make blanks at the ends of the model visible in a failure message.
void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << '"' << c.model << '"';
}

class Caption : public testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, TrimsOnlyBlanksAtTheEnds) {
  EXPECT_EQ(fan_coil_caption(GetParam().model), GetParam().caption);
}

// Only the ordinary space is trimmed: a tab, the three-byte ideographic space and a blank inside
// the name stay. A blank model leaves just the fixed words. The literals starting with \xE3 are
// split because a hex escape takes in all hex digits that follow, and the F of FP would be read as
// one.
INSTANTIATE_TEST_SUITE_P(Models, Caption,
                         testing::Values(CaptionCase{" FP-68 ", "FP-68型风机盘管的时间单价："},
                                         CaptionCase{"FP-68", "FP-68型风机盘管的时间单价："},
                                         CaptionCase{"  FP 68   ", "FP 68型风机盘管的时间单价："},
                                         CaptionCase{"", "型风机盘管的时间单价："},
                                         CaptionCase{"   ", "型风机盘管的时间单价："},
                                         CaptionCase{"\tFP\t", "\tFP\t型风机盘管的时间单价："},
                                         CaptionCase{"\xE3\x80\x80"
                                                     "FP ",
                                                     "\xE3\x80\x80"
                                                     "FP型风机盘管的时间单价："},
                                         CaptionCase{" 按能量取基本费 ",
                                                     "按能量取基本费型风机盘管的时间单价："}));

}  // namespace
}  // namespace acfee
