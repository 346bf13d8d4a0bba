/*
 * Checks the calculation that turns a plant's costs into a usage fee and a base fee, both as final
 * fees and step by step. Tests start from example_plant, change some figures, and look into the
 * returned variant, which holds either the results or the reason there are none. Intermediate
 * values are expected as they read back from fifteen-digit text, so the comparisons are exact and
 * would fail if a step stopped being carried that way. The last part pushes the figures to extreme
 * sizes to show that infinity and NaN do not get out.
 */
#include "model/unit_prices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "model/numbers.h"
#include "tests/model/example_plant.h"

namespace acfee {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr auto kByEnergy = BaseFeeMode::ByEnergy;
constexpr auto kByArea = BaseFeeMode::ByArea;

// Clears the prices and sums of money but keeps work days, output and area, so no divisor becomes
// zero and the fees are a true 0, not a missing result.
CostInputs no_money(BaseFeeMode mode) {
  CostInputs in = example_plant(mode);
  in.power_price = in.staff_wages = in.operating_profit = in.water_price = 0;
  in.depreciation = in.maintenance_fund = in.management_profit = 0;
  return in;
}

// ---------------------------------------------------------------------------------------------
// Whole plants: the two fees to the digit, as the result page shows them, and the unit.

struct PlantCase {
  // Becomes the gtest name of the row, so it may hold only letters, digits and underscores and
  // must be unique in the table.
  const char* name;
  CostInputs inputs;
  double usage_fee;
  // The same monthly total over a different divisor: 43482.8 ÷ 700 gives 62.118 by energy, and
  // 43482.8 ÷ 10000 gives 4.34828 by area.
  double base_fee;
  const char* usage_text;
  const char* base_text;
  const char* unit;
};

void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.name;
}

// The last digit of 0.931857142857144 comes from carrying. At 100 percent the share per KW is
// 0.00142857142857143; times 326.15 it is carried as 0.465928571428572, and doubled it ends in
// 144. Plain arithmetic rounded once at the end would give 143. The base fee is then 20000 ÷ 700,
// as no running cost is left for it.
std::vector<PlantCase> plant_cases() {
  return {
      {"metered70_energy", example_plant(kByEnergy), 0.6523, 62.1182857142857, "0.652", "62.118",
       "元/月·KW"},
      {"metered70_area", example_plant(kByArea), 0.6523, 4.34828, "0.652", "4.348", "元/月·平方米"},
      {"metered100_energy", example_plant(kByEnergy, 100), 0.931857142857144, 28.5714285714286,
       "0.932", "28.571", "元/月·KW"},
      {"metered100_area", example_plant(kByArea, 100), 0.931857142857144, 2, "0.932", "2.00",
       "元/月·平方米"},
      {"metered60_energy", example_plant(kByEnergy, 60), 0.559114285714286, 73.3005714285714,
       "0.559", "73.301", "元/月·KW"},
      {"metered60_area", example_plant(kByArea, 60), 0.559114285714286, 5.13104, "0.559", "5.131",
       "元/月·平方米"},
      {"no_money_energy", no_money(kByEnergy), 0, 0, "0.00", "0.00", "元/月·KW"},
      {"no_money_area", no_money(kByArea), 0, 0, "0.00", "0.00", "元/月·平方米"},
  };
}

class Plant : public testing::TestWithParam<PlantCase> {};

TEST_P(Plant, GivesTheRecommendedFees) {
  const auto& c = GetParam();
  const auto result = compute_unit_prices(c.inputs);
  // Stops the test before std::get, which would throw if the variant held a reason instead.
  ASSERT_TRUE(std::holds_alternative<UnitPrices>(result));
  const auto& prices = std::get<UnitPrices>(result);
  EXPECT_EQ(prices.usage_fee, c.usage_fee);
  EXPECT_EQ(prices.base_fee, c.base_fee);
  EXPECT_EQ(format_price(prices.usage_fee), c.usage_text);
  EXPECT_EQ(format_price(prices.base_fee), c.base_text);
  EXPECT_EQ(prices.base_fee_unit, c.unit);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Plant, testing::ValuesIn(plant_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Every step of the worked example, as read back from its text.

TEST(UnitPriceSteps, WorkedExampleCarriesEveryStep) {
  const auto result = compute_unit_price_steps(example_plant(kByEnergy));
  ASSERT_TRUE(std::holds_alternative<UnitPriceSteps>(result));
  const auto& s = std::get<UnitPriceSteps>(result);
  // The power of the three kinds of pumps and fans plus the chiller: 30 + 37 + 11 + 200.
  EXPECT_EQ(s.total_input_kw, 278);
  EXPECT_EQ(s.power_cost_per_hour, 222.4);
  // Wages spread over the hours worked in the month: 24000 ÷ (30 days × 8 hours).
  EXPECT_EQ(s.labour_cost_per_hour, 100);
  EXPECT_EQ(s.power_labour_cost_per_hour, 322.4);
  EXPECT_EQ(s.water_cost_per_hour, 3.75);
  EXPECT_EQ(s.running_cost_per_hour, 326.15);
  EXPECT_EQ(s.monthly_accruals, 15000);
  EXPECT_EQ(s.monthly_fixed_cost, 20000);
  // Carrying matters here: plain arithmetic gives 97.84500000000001 and 23482.800000000003.
  EXPECT_EQ(s.unmetered_cost_per_hour, 97.845);
  EXPECT_EQ(s.unmetered_cost_per_month, 23482.8);
  // The unmetered running cost of the month plus the fixed cost: 23482.8 + 20000.
  EXPECT_EQ(s.monthly_base_total, 43482.8);
  EXPECT_EQ(s.base_fee, 62.1182857142857);
  // 70 percent spread over the chiller output: (70 ÷ 100) ÷ 700.
  EXPECT_EQ(s.metered_share_per_kw, 0.001);
  // Twice the metered running cost per KW: 2 × (326.15 × 0.001).
  EXPECT_EQ(s.usage_fee, 0.6523);
}

struct MeteredCase {
  double metered_percent;
  // The part of the running cost that the base fee has to bring in: at 60 percent, 326.15 × (1 −
  // 0.6) = 130.46.
  double unmetered_cost_per_hour;
  // For 60 percent, 130.46 × 30 × 8 = 31310.4, plus the fixed 20000, gives 51310.4. At 100 percent
  // only the fixed 20000 remains.
  double monthly_base_total;
  double metered_share_per_kw;
};

void PrintTo(const MeteredCase& c, std::ostream* os) {
  *os << c.metered_percent << " %";
}

class MeteredShare : public testing::TestWithParam<MeteredCase> {};

TEST_P(MeteredShare, SplitsTheRunningCost) {
  const auto& c = GetParam();
  // These steps come before the choice of divisor for the base fee, so both modes must give the
  // same values.
  for (const auto mode : {kByEnergy, kByArea}) {
    const auto result = compute_unit_price_steps(example_plant(mode, c.metered_percent));
    ASSERT_TRUE(std::holds_alternative<UnitPriceSteps>(result));
    const auto& s = std::get<UnitPriceSteps>(result);
    EXPECT_EQ(s.unmetered_cost_per_hour, c.unmetered_cost_per_hour);
    EXPECT_EQ(s.monthly_base_total, c.monthly_base_total);
    EXPECT_EQ(s.metered_share_per_kw, c.metered_share_per_kw);
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedExample, MeteredShare,
                         testing::Values(MeteredCase{60, 130.46, 51310.4, 0.000857142857142857},
                                         MeteredCase{70, 97.845, 43482.8, 0.001},
                                         MeteredCase{100, 0, 20000, 0.00142857142857143}));

TEST(UnitPrices, ModeChangesOnlyTheBaseFeeAndItsUnit) {
  // The alternative is not checked first: if there were no result, std::get would throw and gtest
  // would report that as a failure.
  const auto energy = std::get<UnitPrices>(compute_unit_prices(example_plant(kByEnergy)));
  const auto area = std::get<UnitPrices>(compute_unit_prices(example_plant(kByArea)));
  EXPECT_EQ(energy.usage_fee, area.usage_fee);
  EXPECT_NE(energy.base_fee, area.base_fee);
  EXPECT_NE(energy.base_fee_unit, area.base_fee_unit);
}

TEST(UnitPrices, ByEnergyIgnoresWhateverTheAreaHolds) {
  const auto expected = std::get<UnitPrices>(compute_unit_prices(example_plant(kByEnergy)));
  // By area, zero of either sign gives served_area_zero and infinity gives out_of_range. By energy
  // the area is no divisor, so neither may stop the calculation or change a fee.
  for (const double area :
       {0.0, -0.0, -5.0, 1e-310, kInf, -kInf, std::numeric_limits<double>::quiet_NaN()}) {
    CostInputs in = example_plant(kByEnergy);
    in.served_area = area;
    const auto result = compute_unit_prices(in);
    ASSERT_TRUE(std::holds_alternative<UnitPrices>(result)) << area;
    EXPECT_EQ(std::get<UnitPrices>(result).usage_fee, expected.usage_fee) << area;
    EXPECT_EQ(std::get<UnitPrices>(result).base_fee, expected.base_fee) << area;
  }
}

// ---------------------------------------------------------------------------------------------
// No result: zero divisors and values beyond a double.

struct NoResultCase {
  const char* name;
  // A plain function pointer suffices because the lambdas in the table capture nothing.
  void (*change)(CostInputs&);
  BaseFeeMode mode;
  NoResult expected;
};

void PrintTo(const NoResultCase& c, std::ostream* os) {
  *os << c.name;
}

// The zero work days are reported ahead of a zero output, and also where wages and water are zero
// and the division would be 0 ÷ 0. -0.0 counts as zero. In monthly_cost_overflows the hourly cost
// still fits, about 2.4e306 after the split, and only the factors 30 and 8 take it past the range.
std::vector<NoResultCase> no_result_cases() {
  using enum NoResult;
  return {
      {"work_days_zero_energy", [](CostInputs& in) { in.work_days = 0; }, kByEnergy,
       work_days_zero},
      {"work_days_zero_area", [](CostInputs& in) { in.work_days = 0; }, kByArea, work_days_zero},
      {"work_days_minus_zero", [](CostInputs& in) { in.work_days = -0.0; }, kByEnergy,
       work_days_zero},
      {"work_days_zero_before_output_zero",
       [](CostInputs& in) { in.work_days = in.chiller_output_kw = 0; }, kByEnergy, work_days_zero},
      {"work_days_zero_no_staff",
       [](CostInputs& in) { in.work_days = in.staff_wages = in.makeup_water = 0; }, kByEnergy,
       work_days_zero},
      {"output_zero_energy", [](CostInputs& in) { in.chiller_output_kw = 0; }, kByEnergy,
       chiller_output_zero},
      {"output_zero_area", [](CostInputs& in) { in.chiller_output_kw = 0; }, kByArea,
       chiller_output_zero},
      {"area_zero_area", [](CostInputs& in) { in.served_area = 0; }, kByArea, served_area_zero},
      {"area_minus_zero_area", [](CostInputs& in) { in.served_area = -0.0; }, kByArea,
       served_area_zero},
      {"input_infinite", [](CostInputs& in) { in.cooling_pump_kw = kInf; }, kByEnergy,
       out_of_range},
      {"input_nan",
       [](CostInputs& in) { in.water_price = std::numeric_limits<double>::quiet_NaN(); }, kByEnergy,
       out_of_range},
      {"work_days_infinite", [](CostInputs& in) { in.work_days = kInf; }, kByEnergy, out_of_range},
      {"output_infinite", [](CostInputs& in) { in.chiller_output_kw = kInf; }, kByEnergy,
       out_of_range},
      {"area_infinite_area", [](CostInputs& in) { in.served_area = kInf; }, kByArea, out_of_range},
      {"metered_infinite", [](CostInputs& in) { in.metered_percent = -kInf; }, kByArea,
       out_of_range},
      {"power_cost_overflows", [](CostInputs& in) { in.power_price = 1e307; }, kByEnergy,
       out_of_range},
      {"input_sum_overflows",
       [](CostInputs& in) { in.cooling_pump_kw = in.chilled_pump_kw = kMax; }, kByEnergy,
       out_of_range},
      {"accruals_overflow", [](CostInputs& in) { in.depreciation = in.maintenance_fund = kMax; },
       kByArea, out_of_range},
      // The largest double rounded to 15 digits reads back beyond the range.
      {"labour_rounds_beyond_range",
       [](CostInputs& in) {
         in.staff_wages = kMax;
         // 0.125 days × 8 hours is 1, so the hourly labour cost is kMax itself. It is finite, and
         // only reading back its fifteen-digit text makes it infinite.
         in.work_days = 0.125;
       },
       kByEnergy, out_of_range},
      // A quotient among the top few doubles is finite, but its 15-digit text reads back beyond.
      {"base_fee_rounds_beyond_range",
       [](CostInputs& in) {
         // Chosen so that its own fifteen-digit text still fits in a double; the other monthly
         // sums are too small to change it.
         in.operating_profit = 1.79769313486231e308;
         // Leaves no unmetered running cost, so the base total is the fixed cost alone.
         in.metered_percent = 100;
         // Dividing by this raises the total to about 1.797693134862315e308, still below the
         // largest double, but fifteen digits round it up to 1.79769313486232e308.
         in.served_area = 0.999999999999997;
       },
       kByArea, out_of_range},
      {"monthly_cost_overflows", [](CostInputs& in) { in.chiller_input_kw = 1e307; }, kByEnergy,
       out_of_range},
      {"tiny_output_overflows_base_fee", [](CostInputs& in) { in.chiller_output_kw = 1e-310; },
       kByEnergy, out_of_range},
      {"tiny_area_overflows_base_fee", [](CostInputs& in) { in.served_area = 1e-310; }, kByArea,
       out_of_range},
  };
}

class NoResultFor : public testing::TestWithParam<NoResultCase> {};

TEST_P(NoResultFor, SaysWhy) {
  const auto& c = GetParam();
  CostInputs in = example_plant(c.mode);
  c.change(in);
  // The steps and the final prices are two ways into the calculation, and both must give the same
  // reason.
  const auto steps = compute_unit_price_steps(in);
  ASSERT_TRUE(std::holds_alternative<NoResult>(steps));
  EXPECT_EQ(std::get<NoResult>(steps), c.expected);
  const auto prices = compute_unit_prices(in);
  ASSERT_TRUE(std::holds_alternative<NoResult>(prices));
  EXPECT_EQ(std::get<NoResult>(prices), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Plants, NoResultFor, testing::ValuesIn(no_result_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever size any figure has, the calculation hands back finite fees or no result.
TEST(UnitPrices, NeverHandsBackInfinityOrNaN) {
  // Pointers to members let one loop set each figure in turn while the rest keep their example
  // values. A new figure in CostInputs is covered only once it is listed here.
  double CostInputs::*const figures[] = {
      &CostInputs::cooling_pump_kw,   &CostInputs::chilled_pump_kw,   &CostInputs::cooling_tower_kw,
      &CostInputs::chiller_input_kw,  &CostInputs::power_price,       &CostInputs::staff_wages,
      &CostInputs::work_days,         &CostInputs::operating_profit,  &CostInputs::makeup_water,
      &CostInputs::water_price,       &CostInputs::depreciation,      &CostInputs::maintenance_fund,
      &CostInputs::management_profit, &CostInputs::chiller_output_kw, &CostInputs::served_area,
      &CostInputs::metered_percent,
  };
  // No size is zero, not even 5e-324, the smallest subnormal. The reasons for a zero divisor
  // therefore cannot apply, and out_of_range is the one reason accepted below.
  const double sizes[] = {1e150, 1e290, 1e300, 1e305, 1e307, 1e308, kMax, -kMax, 1e-300, 5e-324};
  for (const auto mode : {kByEnergy, kByArea}) {
    for (const auto figure : figures) {
      for (const double size : sizes) {
        CostInputs in = example_plant(mode);
        in.*figure = size;
        const auto result = compute_unit_price_steps(in);
        if (const auto* s = std::get_if<UnitPriceSteps>(&result)) {
          // Looks at the steps in between as well as the fees, since an infinity in the middle can
          // vanish again: a finite value divided by it is 0.
          for (const double v :
               {s->total_input_kw, s->power_cost_per_hour, s->labour_cost_per_hour,
                s->power_labour_cost_per_hour, s->water_cost_per_hour, s->running_cost_per_hour,
                s->monthly_accruals, s->monthly_fixed_cost, s->unmetered_cost_per_hour,
                s->unmetered_cost_per_month, s->monthly_base_total, s->base_fee,
                s->metered_share_per_kw, s->usage_fee}) {
            EXPECT_TRUE(std::isfinite(v)) << size;
          }
        } else {
          EXPECT_EQ(std::get<NoResult>(result), NoResult::out_of_range) << size;
        }
      }
    }
  }
}

TEST(NoResultMessage, EveryReasonHasItsOwnText) {
  std::set<std::string_view> texts;
  for (const auto reason : {NoResult::work_days_zero, NoResult::chiller_output_zero,
                            NoResult::served_area_zero, NoResult::out_of_range}) {
    EXPECT_FALSE(no_result_message(reason).empty());
    texts.insert(no_result_message(reason));
  }
  // The set drops equal texts, so four entries mean that no two reasons share one. A new reason
  // has to be added to the list and to this count.
  EXPECT_EQ(texts.size(), 4u);
}

}  // namespace
}  // namespace acfee
