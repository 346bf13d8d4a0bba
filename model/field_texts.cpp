/*
 * Turns field texts into calculation inputs without rejecting any. Cost texts are read into slots
 * numbered by one member-pointer table, and a second pass over that table stores them, so callers
 * already holding readings can enter there. Fan-coil texts convert directly.
 */
#include "model/field_texts.h"

#include "model/numbers.h"

namespace acfee {

// Position links a reading to its input, so reordering rows changes what existing CostReadings
// mean. A missing row would still compile, leaving null member pointers for the loops to
// dereference.
const std::array<CostField, 16> cost_fields{{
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
}};

CostInputs cost_inputs_from_texts(const CostTexts& t) {
  CostReadings readings;
  for (std::size_t i = 0; i < cost_fields.size(); ++i) {
    readings[i] = read_number(t.*cost_fields[i].text);
  }
  return cost_inputs_from_readings(readings, t.base_fee_mode);
}

CostInputs cost_inputs_from_readings(const CostReadings& readings, BaseFeeMode mode) {
  // Every figure is the field's leading number. The staff wages are read with number_value, the
  // whole text, which the labour page's check has accepted: on such a text the two agree.
  CostInputs in;
  for (std::size_t i = 0; i < cost_fields.size(); ++i) {
    // The `number` and `blank` flags are dropped here: "12x" arrives as 12 and a blank field as 0,
    // which for work_days later yields work_days_zero.
    in.*cost_fields[i].input = readings[i].leading;
  }
  in.base_fee_mode = mode;
  return in;
}

FanCoilInputs fan_coil_inputs_from_texts(const FanCoilTexts& t) {
  // Positional: the powers must follow FanCoilInputs' declaration order, since swapped doubles
  // would still compile.
  return FanCoilInputs{t.model_name, leading_number(t.high_power_kw),
                       leading_number(t.middle_power_kw), leading_number(t.low_power_kw)};
}

}  // namespace acfee
