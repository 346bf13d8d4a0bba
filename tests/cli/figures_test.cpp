// The figures acfee-calc prints for whole plants: the result page's two fees with their units,
// and the fan-coil page's caption and prices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

// One command line and the whole text it must print. `name` also becomes the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct PlantCase {
  const char* name;
  std::vector<std::string> args;
  std::string expected_out;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of a dump of the structure.
void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.name;
}

// Builds the two fee lines, each closed by a newline. Fees are passed as text because the rounding
// is under test too: the cases expect three decimals, with a third one dropped when it is zero, as
// in "2.00".
std::string fees(const std::string& usage_fee, const std::string& base_fee,
                 const std::string& unit) {
  return "使用费：" + usage_fee + " 元/KWh\n基本费：" + base_fee + " " + unit + "\n";
}

std::string fan_coil(const std::string& caption, const std::string& high, const std::string& middle,
                     const std::string& low, const std::string& monthly) {
  return caption + "\n高档时间单价：" + high + " 元/小时\n中档时间单价：" + middle +
         " 元/小时\n低档时间单价：" + low + " 元/小时\n月基本费单价：" + monthly + " 元/月\n";
}

const std::string per_kw = "元/月·KW";
const std::string per_square_metre = "元/月·平方米";
// The example's model is typed with a blank on either side; this caption has none, so the cases
// also check that the blanks are dropped.
const std::string fp68 = "FP-68型风机盘管的时间单价：";
// Shared by all the cases below, which derive their own copies from it.
const Plant worked = Plant::worked_example();

class PlantFigures : public ::testing::TestWithParam<PlantCase> {};

TEST_P(PlantFigures, PrintsThePagesFigures) {
  const CalculatorRun result = run(GetParam().args);
  EXPECT_EQ(result.status, 0);
  // Compares the complete output, so a case that expects only the two fee lines also proves that
  // no fan-coil block is printed without the fan-coil options.
  EXPECT_EQ(result.out, GetParam().expected_out);
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    WholePlants, PlantFigures,
    ::testing::Values(
        PlantCase{"worked_example_by_energy", worked.args(), fees("0.652", "62.118", per_kw)},
        PlantCase{"basis_energy_given", worked.args({"--basis", "energy"}),
                  fees("0.652", "62.118", per_kw)},
        PlantCase{"worked_example_by_area", worked.args({"--basis", "area"}),
                  fees("0.652", "4.348", per_square_metre)},
        PlantCase{"metered_100_by_energy", worked.with("metered-percent", "100").args(),
                  fees("0.932", "28.571", per_kw)},
        PlantCase{"metered_100_by_area",
                  worked.with("metered-percent", "100").args({"--basis=area"}),
                  fees("0.932", "2.00", per_square_metre)},
        PlantCase{"metered_60_by_energy", worked.with("metered-percent", "60").args(),
                  fees("0.559", "73.301", per_kw)},
        PlantCase{"metered_60_by_area",
                  worked.with("metered-percent", "60").args({"--basis", "area"}),
                  fees("0.559", "5.131", per_square_metre)},
        // The area field is neither judged nor used under the energy basis.
        PlantCase{"area_left_out_by_energy", worked.without("served-area").args(),
                  fees("0.652", "62.118", per_kw)},
        PlantCase{"area_a_word_by_energy", worked.with("served-area", "abc").args(),
                  fees("0.652", "62.118", per_kw)},
        PlantCase{"all_money_zero",
                  worked.with("power-price", "0")
                      .with("staff-wages", "0")
                      .with("operating-profit", "0")
                      .with("water-price", "0")
                      .with("depreciation", "0")
                      .with("maintenance-fund", "0")
                      .with("management-profit", "0")
                      .args(),
                  fees("0.00", "0.00", per_kw)},
        // Texts reach the fields as typed: blanks around a figure, "=" forms, a negative zero.
        PlantCase{"blanks_around_texts",
                  worked.with("work-days", " 30 ").with("staff-wages", " 24000 ").args(),
                  fees("0.652", "62.118", per_kw)},
        PlantCase{"equals_forms",
                  worked.without("work-days")
                      .without("power-price")
                      .args({"--work-days=30", "--power-price= 0.8"}),
                  fees("0.652", "62.118", per_kw)},
        PlantCase{"negative_zero_accepted", worked.with("makeup-water", "-0").args(),
                  fees("0.645", "61.733", per_kw)},
        // The fan-coil step reads the fees as the result page shows them: 0.652, not 0.6523.
        PlantCase{
            "fan_coil_from_shown_fees", worked.with_fan_coil_example().args(),
            fees("0.652", "62.118", per_kw) + fan_coil(fp68, "2.738", "2.152", "1.565", "204.989")},
        PlantCase{
            "fan_coil_fees_typed_over_by_energy",
            worked.with_fan_coil_example().args({"--usage-fee", "0.681", "--base-fee", "4.25"}),
            fees("0.652", "62.118", per_kw) + fan_coil(fp68, "2.86", "2.247", "1.634", "14.025")},
        PlantCase{"fan_coil_fees_typed_over_by_area",
                  worked.with_fan_coil_example().args({"--basis", "area", "--usage-fee", "0.681",
                                                       "--base-fee", "1.20"}),
                  fees("0.652", "4.348", per_square_metre) +
                      fan_coil(fp68, "2.86", "2.247", "1.634", "39.60")},
        // A fee typed over is read as the page reads it: its leading number, or 0.
        PlantCase{
            "fan_coil_fee_with_a_unit_and_a_word",
            worked.with_fan_coil_example().args({"--usage-fee", "0.7元/KWh", "--base-fee", "abc"}),
            fees("0.652", "62.118", per_kw) + fan_coil(fp68, "2.94", "2.31", "1.68", "0.00")},
        PlantCase{
            "fan_coil_fee_emptied",
            worked.with_fan_coil_example().args({"--usage-fee=", "--base-fee", "4.25"}),
            fees("0.652", "62.118", per_kw) + fan_coil(fp68, "0.00", "0.00", "0.00", "14.025")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace acfee::testing
