#pragma once
// The plant of the worked example: 278 kW input, 700 kW output, 10000 square metres, 70 %
// metered. The model tests, the sheet tests and the benchmarks start from it, as figures or as
// the texts typed into the fields.

#include "model/field_texts.h"
#include "model/unit_prices.h"

namespace acfee {

inline CostInputs example_plant(BaseFeeMode mode = BaseFeeMode::ByEnergy,
                                double metered_percent = 70) {
  CostInputs in;
  in.cooling_pump_kw = 30;
  in.chilled_pump_kw = 37;
  in.cooling_tower_kw = 11;
  in.chiller_input_kw = 200;
  in.power_price = 0.8;
  in.staff_wages = 24000;
  in.work_days = 30;
  in.operating_profit = 5000;
  in.makeup_water = 300;
  in.water_price = 3;
  in.depreciation = 10000;
  in.maintenance_fund = 3000;
  in.management_profit = 2000;
  in.chiller_output_kw = 700;
  in.served_area = 10000;
  in.metered_percent = metered_percent;
  in.base_fee_mode = mode;
  return in;
}

inline CostTexts example_plant_texts(BaseFeeMode mode = BaseFeeMode::ByEnergy) {
  CostTexts t;
  t.cooling_pump_kw = "30";
  t.chilled_pump_kw = "37";
  t.cooling_tower_kw = "11";
  t.chiller_input_kw = "200";
  t.power_price = "0.8";
  t.staff_wages = "24000";
  t.work_days = "30";
  t.operating_profit = "5000";
  t.makeup_water = "300";
  t.water_price = "3";
  t.depreciation = "10000";
  t.maintenance_fund = "3000";
  t.management_profit = "2000";
  t.chiller_output_kw = "700";
  t.served_area = "10000";
  t.metered_percent = "70";
  t.base_fee_mode = mode;
  return t;
}

}  // namespace acfee
