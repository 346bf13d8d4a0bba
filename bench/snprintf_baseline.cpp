/*
 * Computes the unit prices while printing intermediate results at 15 significant digits and
 * reading them back, so they round as text does. snprintf_unit_prices does this through carry,
 * which joins snprintf_number_text and strtod_number. The grouping and order of the operations
 * matter, since a benchmark compares both fees with the model's for exact equality.
 */
#include "bench/snprintf_baseline.h"

#include <cstdio>
#include <cstdlib>

#include "model/base_fee_mode.h"

namespace acfee::bench {

std::string snprintf_number_text(double x) {
  char buffer[32];
  const int n = std::snprintf(buffer, sizeof buffer, "%.15g", x);
  return std::string(buffer, static_cast<std::size_t>(n));
}

double strtod_number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

std::string snprintf_format_price(double x) {
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, "%.3f", x);
  std::string text(buffer, static_cast<std::size_t>(n));
  if (text.back() == '0') text.pop_back();
  if (text == "-0.00") text = "0.00";
  return text;
}

namespace {

double carry(double x) {
  return strtod_number(snprintf_number_text(x));
}

}  // namespace

UnitPrices snprintf_unit_prices(const CostInputs& in) {
  const double total_input_kw = carry(
      ((in.cooling_pump_kw + in.chilled_pump_kw) + in.cooling_tower_kw) + in.chiller_input_kw);
  const double power_cost_per_hour = carry(total_input_kw * in.power_price);
  const double labour_cost_per_hour = carry(carry(in.staff_wages / (in.work_days * 8)));
  const double power_labour_cost_per_hour = carry(power_cost_per_hour + labour_cost_per_hour);
  const double water_cost_per_hour = carry((in.makeup_water * in.water_price) / (in.work_days * 8));
  const double running_cost_per_hour = carry(power_labour_cost_per_hour + water_cost_per_hour);
  const double monthly_accruals =
      carry((in.depreciation + in.maintenance_fund) + in.management_profit);
  const double monthly_fixed_cost = carry(in.operating_profit + monthly_accruals);
  const double unmetered_cost_per_hour =
      carry(running_cost_per_hour * (1 - in.metered_percent / 100));
  const double unmetered_cost_per_month = carry((unmetered_cost_per_hour * in.work_days) * 8);
  const double monthly_base_total = carry(monthly_fixed_cost + unmetered_cost_per_month);
  const bool by_area = in.base_fee_mode == BaseFeeMode::ByArea;
  const double base_fee =
      carry(monthly_base_total / (by_area ? in.served_area : in.chiller_output_kw));
  const double metered_share_per_kw = carry((in.metered_percent / 100) / in.chiller_output_kw);
  // With a running cost of 326.15, 70 percent and 700 kW: 0.7 / 700 = 0.001, p = 0.32615 and the
  // fee is 0.6523. Only the doubled value is carried, not p itself.
  const double p = running_cost_per_hour * metered_share_per_kw;
  return UnitPrices{carry(p + p), base_fee, std::string(base_fee_unit(in.base_fee_mode))};
}

}  // namespace acfee::bench
