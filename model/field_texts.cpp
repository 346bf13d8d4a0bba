#include "model/field_texts.h"

#include "model/numbers.h"

namespace acfee {

CostInputs cost_inputs_from_texts(const CostTexts& t) {
  CostInputs in;
  in.cooling_pump_kw = leading_number(t.cooling_pump_kw);
  in.chilled_pump_kw = leading_number(t.chilled_pump_kw);
  in.cooling_tower_kw = leading_number(t.cooling_tower_kw);
  in.chiller_input_kw = leading_number(t.chiller_input_kw);
  in.power_price = leading_number(t.power_price);
  in.staff_wages = number_value(t.staff_wages);  // accepted whole by the labour page's check
  in.work_days = leading_number(t.work_days);
  in.operating_profit = leading_number(t.operating_profit);
  in.makeup_water = leading_number(t.makeup_water);
  in.water_price = leading_number(t.water_price);
  in.depreciation = leading_number(t.depreciation);
  in.maintenance_fund = leading_number(t.maintenance_fund);
  in.management_profit = leading_number(t.management_profit);
  in.chiller_output_kw = leading_number(t.chiller_output_kw);
  in.served_area = leading_number(t.served_area);
  in.metered_percent = leading_number(t.metered_percent);
  in.base_fee_mode = t.base_fee_mode;
  return in;
}

FanCoilInputs fan_coil_inputs_from_texts(const FanCoilTexts& t) {
  return FanCoilInputs{t.model_name, leading_number(t.high_power_kw),
                       leading_number(t.middle_power_kw), leading_number(t.low_power_kw)};
}

}  // namespace acfee
