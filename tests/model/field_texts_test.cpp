/*
 * Checks how typed field texts become the inputs of the two calculations. The first test gives
 * each cost field its own number, so a figure read from the wrong field shows up. The next two
 * carry the converted inputs on into compute_unit_prices, to see which unreadable or oversized
 * texts may affect the result and which may not. The last covers the fan-coil fields, where the
 * model name stays text and the powers are read as numbers.
 */
#include "model/field_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/model/example_plant.h"

namespace acfee {
namespace {

// Each text a distinct number, with blanks before it and a unit after it where the page allows.
TEST(CostInputsFromTexts, ReadsEachFigureFromItsOwnField) {
  // Pairs a text member with the figure it must fill, so one loop can write the texts and a second
  // can check the figures. A field missing from the table goes unchecked.
  struct Field {
    std::string CostTexts::*text;
    double CostInputs::*figure;
  };
  const Field fields[] = {
      {&CostTexts::cooling_pump_kw, &CostInputs::cooling_pump_kw},
      {&CostTexts::chilled_pump_kw, &CostInputs::chilled_pump_kw},
      {&CostTexts::cooling_tower_kw, &CostInputs::cooling_tower_kw},
      {&CostTexts::chiller_input_kw, &CostInputs::chiller_input_kw},
      {&CostTexts::power_price, &CostInputs::power_price},
      {&CostTexts::staff_wages, &CostInputs::staff_wages},
      {&CostTexts::work_days, &CostInputs::work_days},
      {&CostTexts::operating_profit, &CostInputs::operating_profit},
      {&CostTexts::makeup_water, &CostInputs::makeup_water},
      {&CostTexts::water_price, &CostInputs::water_price},
      {&CostTexts::depreciation, &CostInputs::depreciation},
      {&CostTexts::maintenance_fund, &CostInputs::maintenance_fund},
      {&CostTexts::management_profit, &CostInputs::management_profit},
      {&CostTexts::chiller_output_kw, &CostInputs::chiller_output_kw},
      {&CostTexts::served_area, &CostInputs::served_area},
      {&CostTexts::metered_percent, &CostInputs::metered_percent},
  };
  CostTexts texts;
  texts.base_fee_mode = BaseFeeMode::ByArea;
  int n = 1;
  for (const auto& f : fields) {
    // Gives 1.5, 2.5 and so on; a half is exact in binary, so the figures can be compared with
    // plain equality.
    const std::string number = std::to_string(n++) + ".5";
    // The staff wages are read whole: their page check has accepted the text.
    texts.*f.text = f.text == &CostTexts::staff_wages ? "  " + number + " " : "  " + number + "元";
  }
  const CostInputs in = cost_inputs_from_texts(texts);
  // Counting restarts because the second loop walks the table in the same order and expects the
  // same numbers.
  n = 1;
  for (const auto& f : fields) {
    EXPECT_EQ(in.*f.figure, n + 0.5) << texts.*f.text;
    ++n;
  }
  EXPECT_EQ(in.base_fee_mode, BaseFeeMode::ByArea);
}

TEST(CostInputsFromTexts, ByEnergyFeesDoNotDependOnTheAreaText) {
  const auto expected =
      std::get<UnitPrices>(compute_unit_prices(cost_inputs_from_texts(example_plant_texts())));
  EXPECT_EQ(expected.usage_fee, 0.6523);
  EXPECT_EQ(expected.base_fee, 62.1182857142857);
  // The last text is 1e400 written out, beyond the largest double; even that must not turn a
  // by-energy result into out_of_range.
  const std::vector<std::string> areas = {"", "   ", "abc", "按能量取基本费",
                                          "1" + std::string(400, '0')};
  for (const auto& area : areas) {
    CostTexts t = example_plant_texts();
    t.served_area = area;
    const auto result = compute_unit_prices(cost_inputs_from_texts(t));
    ASSERT_TRUE(std::holds_alternative<UnitPrices>(result)) << area;
    EXPECT_EQ(std::get<UnitPrices>(result).usage_fee, expected.usage_fee);
    EXPECT_EQ(std::get<UnitPrices>(result).base_fee, expected.base_fee);
  }
}

TEST(CostInputsFromTexts, AFigureBeyondADoubleHasNoResult) {
  CostTexts t = example_plant_texts();
  // 400 nines also exceed a double, but the depreciation does enter the by-energy fees, so here
  // the calculation must refuse.
  t.depreciation = std::string(400, '9');
  const auto result = compute_unit_prices(cost_inputs_from_texts(t));
  ASSERT_TRUE(std::holds_alternative<NoResult>(result));
  EXPECT_EQ(std::get<NoResult>(result), NoResult::out_of_range);
}

TEST(FanCoilInputsFromTexts, KeepsTheModelAsTypedAndReadsLeadingNumbers) {
  // Reading stops at the first character that cannot continue the number, so 3.3kW gives 3.3, and
  // an empty text gives 0.
  const FanCoilInputs in = fan_coil_inputs_from_texts({" FP-68 ", "  4.2", "3.3kW", ""});
  EXPECT_EQ(in.model_name, " FP-68 ");
  EXPECT_EQ(in.high_power_kw, 4.2);
  EXPECT_EQ(in.middle_power_kw, 3.3);
  EXPECT_EQ(in.low_power_kw, 0);
}

}  // namespace
}  // namespace acfee
