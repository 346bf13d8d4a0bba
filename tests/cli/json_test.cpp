// acfee-calc --json: one object per run, with exactly the documented keys, and figures that read
// back to the very doubles the calculation produced.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "model/field_texts.h"
#include "model/no_result.h"
#include "model/unit_prices.h"
#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

using nlohmann::json;

const Plant worked = Plant::worked_example();

// Collects only the top-level names, as a set, so a comparison catches a missing or an extra key
// but ignores their order. Nested objects need a call of their own.
std::set<std::string> keys_of(const json& object) {
  std::set<std::string> keys;
  for (const auto& item : object.items()) keys.insert(item.key());
  return keys;
}

// Runs the calculator with --json added and returns the parsed object. `args` is taken by value so
// that the caller's list stays as it was. The error stream must be empty for every expected
// status, because under --json a failure is reported in the object as well.
json run_json(std::vector<std::string> args, int expected_status = 0) {
  args.push_back("--json");
  const CalculatorRun result = run(args);
  EXPECT_EQ(result.status, expected_status) << result.err;
  EXPECT_EQ(result.err, "");
  // One object on one line.
  EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << result.out;
  // Throws on text that is not valid JSON, which GoogleTest reports as a failure of the calling
  // test.
  return json::parse(result.out);
}

// The twelve keys expected inside "steps"; the test of the worked example gives the value of each.
const std::set<std::string> step_names{"total_input_kw",          "power_cost_per_hour",
                                       "labour_cost_per_hour",    "power_labour_cost_per_hour",
                                       "water_cost_per_hour",     "running_cost_per_hour",
                                       "monthly_accruals",        "monthly_fixed_cost",
                                       "unmetered_cost_per_hour", "unmetered_cost_per_month",
                                       "monthly_base_total",      "metered_share_per_kw"};

TEST(CalculatorJson, SuccessHasExactlyTheResultKeys) {
  const json plain = run_json(worked.args());
  EXPECT_EQ(keys_of(plain),
            (std::set<std::string>{"accepted", "usage_fee", "base_fee", "base_fee_unit",
                                   "usage_fee_text", "base_fee_text", "steps"}));
  EXPECT_EQ(keys_of(plain["steps"]), step_names);

  // The same plant with the fan-coil options gains exactly one top-level key, "fan_coil".
  const json with_fan_coil = run_json(worked.with_fan_coil_example().args());
  EXPECT_EQ(keys_of(with_fan_coil),
            (std::set<std::string>{"accepted", "usage_fee", "base_fee", "base_fee_unit",
                                   "usage_fee_text", "base_fee_text", "steps", "fan_coil"}));
  EXPECT_EQ(
      keys_of(with_fan_coil["fan_coil"]),
      (std::set<std::string>{"caption", "high_time_price", "middle_time_price", "low_time_price",
                             "monthly_base_fee", "high_time_price_text", "middle_time_price_text",
                             "low_time_price_text", "monthly_base_fee_text"}));
}

TEST(CalculatorJson, WorkedExampleFiguresAndSteps) {
  // The area basis makes the base fee 43482.8 / 10000 = 4.34828, whose text is cut to 4.348, so
  // the number and its text can be told apart.
  const json result = run_json(worked.args({"--basis", "area"}));
  EXPECT_EQ(result["accepted"], true);
  // Exact equality, not a tolerance: reordering the arithmetic in the model can change the last
  // bit and fail here.
  EXPECT_EQ(result["usage_fee"].get<double>(), 0.6523);
  EXPECT_EQ(result["base_fee"].get<double>(), 4.34828);
  EXPECT_EQ(result["base_fee_unit"], "元/月·平方米");
  EXPECT_EQ(result["usage_fee_text"], "0.652");
  EXPECT_EQ(result["base_fee_text"], "4.348");

  // Every step under its own name: a swapped pair shows here.
  const std::vector<std::pair<const char*, double>> steps{
      {"total_input_kw", 278},
      {"power_cost_per_hour", 222.4},
      {"labour_cost_per_hour", 100},
      {"power_labour_cost_per_hour", 322.4},
      {"water_cost_per_hour", 3.75},
      {"running_cost_per_hour", 326.15},
      {"monthly_accruals", 15000},
      {"monthly_fixed_cost", 20000},
      {"unmetered_cost_per_hour", 97.845},
      {"unmetered_cost_per_month", 23482.8},
      {"monthly_base_total", 43482.8},
      {"metered_share_per_kw", 0.001},
  };
  // The steps build on one another: 278 kW × 0.8 = 222.4, plus 100 for labour and 3.75 for water
  // gives 326.15 per hour. The unmetered 30 % is 97.845 per hour, or 23482.8 over 240 hours, and
  // the fixed 20000 brings the month to 43482.8.
  for (const auto& [name, value] : steps) {
    EXPECT_EQ(result["steps"][name].get<double>(), value) << name;
  }
}

// The fees in the JSON are the calculation's doubles to the last bit, for figures whose shortest
// decimal form is long.
TEST(CalculatorJson, FeesReadBackToTheExactDoubles) {
  // The last plant's output of 713 and price of 0.7137 are there to give quotients that do not
  // come out as short decimals.
  const std::vector<Plant> plants{
      worked, worked.with("metered-percent", "100"),
      worked.with("chiller-output-kw", "713").with("power-price", "0.7137")};
  for (const Plant& plant : plants) {
    for (const BaseFeeMode mode : {BaseFeeMode::ByEnergy, BaseFeeMode::ByArea}) {
      const json result =
          run_json(plant.args({"--basis", mode == BaseFeeMode::ByArea ? "area" : "energy"}));
      // Calculates the same plant directly through the model, from the same texts. `std::get`
      // throws if the model returns something other than prices, so a plant added above must have
      // a result under both bases.
      const auto prices =
          std::get<UnitPrices>(compute_unit_prices(cost_inputs_from_texts(plant.cost_texts(mode))));
      EXPECT_EQ(result["usage_fee"].get<double>(), prices.usage_fee);
      EXPECT_EQ(result["base_fee"].get<double>(), prices.base_fee);
      EXPECT_EQ(result["base_fee_unit"], prices.base_fee_unit);
    }
  }
}

TEST(CalculatorJson, FanCoilPricesAndTheirTexts) {
  const json result = run_json(worked.with_fan_coil_example().args(
      {"--basis", "area", "--usage-fee", "0.681", "--base-fee", "1.20"}));
  const json& fan_coil = result["fan_coil"];
  EXPECT_EQ(fan_coil["caption"], "FP-68型风机盘管的时间单价：");
  // The expected prices are products of doubles, not rounded decimals, and use the typed-over fee
  // 0.681 in place of the calculated one. The texts further down show the rounding: 4.2 × 0.681 =
  // 2.8602 becomes "2.86".
  EXPECT_EQ(fan_coil["high_time_price"].get<double>(), 4.2 * 0.681);
  EXPECT_EQ(fan_coil["middle_time_price"].get<double>(), 3.3 * 0.681);
  EXPECT_EQ(fan_coil["low_time_price"].get<double>(), 2.4 * 0.681);
  EXPECT_EQ(fan_coil["monthly_base_fee"].get<double>(), 3.3 * 1.20 * 10);
  EXPECT_EQ(fan_coil["high_time_price_text"], "2.86");
  EXPECT_EQ(fan_coil["middle_time_price_text"], "2.247");
  EXPECT_EQ(fan_coil["low_time_price_text"], "1.634");
  EXPECT_EQ(fan_coil["monthly_base_fee_text"], "39.60");
}

// A model name typed in another encoding still gives one valid object.
TEST(CalculatorJson, ModelNameThatIsNotUtf8) {
  // The two bytes after "FP" do not form valid UTF-8. The parser refuses such bytes, so getting an
  // object back at all is part of the check.
  const json result =
      run_json(worked.with_fan_coil_example().with("fan-coil-model", "FP\xB7\xE7").args());
  const std::string caption = result["fan_coil"]["caption"];
  // Only the readable start and the fixed ending are checked; what stands in for the invalid bytes
  // is left open.
  EXPECT_EQ(caption.rfind("FP", 0), 0u) << caption;
  EXPECT_NE(caption.find("型风机盘管的时间单价："), std::string::npos) << caption;
}

TEST(CalculatorJson, NoResultHoldsAcceptedAndTheError) {
  // 1 followed by 300 zeros still fits a double, so both fields pass their checks. Their product,
  // about 1e600, exceeds the largest double, near 1.8e308, and the calculation ends without a
  // result, with status 3.
  const std::string huge = "1" + std::string(300, '0');
  const json result =
      run_json(worked.with("cooling-pump-kw", huge).with("power-price", huge).args(), 3);
  EXPECT_EQ(keys_of(result), (std::set<std::string>{"accepted", "error"}));
  // True although there are no figures: the flag says that the fields were accepted, and "error"
  // tells why no result followed.
  EXPECT_EQ(result["accepted"], true);
  EXPECT_EQ(result["error"], no_result_message(NoResult::out_of_range));
}

}  // namespace
}  // namespace acfee::testing
