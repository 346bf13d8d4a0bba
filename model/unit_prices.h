#pragma once
// The recommended unit prices. From the plant's monthly cost figures, compute_unit_price_steps
// runs the fifteen steps in their fixed order and grouping, carrying every intermediate result to
// the next step as a 15-significant-digit number text (number_text, read back with leading_number
// or, where the calculation says so, number_value). compute_unit_prices condenses the steps into
// the two fees and the base-fee unit the result page shows.

#include <string>
#include <variant>

#include "model/base_fee_mode.h"
#include "model/no_result.h"

namespace acfee {

// The sixteen cost figures and the charging basis, as read from the five cost pages.
struct CostInputs {
  double cooling_pump_kw = 0;
  double chilled_pump_kw = 0;
  double cooling_tower_kw = 0;
  double chiller_input_kw = 0;
  double power_price = 0;
  double staff_wages = 0;
  double work_days = 0;
  double operating_profit = 0;
  double makeup_water = 0;
  double water_price = 0;
  double depreciation = 0;
  double maintenance_fund = 0;
  double management_profit = 0;
  double chiller_output_kw = 0;
  double served_area = 0;
  double metered_percent = 0;
  BaseFeeMode base_fee_mode = BaseFeeMode::ByEnergy;
};

// Every intermediate quantity, each as read back from its number text.
struct UnitPriceSteps {
  double total_input_kw = 0;
  double power_cost_per_hour = 0;
  double labour_cost_per_hour = 0;
  double power_labour_cost_per_hour = 0;
  double water_cost_per_hour = 0;
  double running_cost_per_hour = 0;
  double monthly_accruals = 0;
  double monthly_fixed_cost = 0;
  double unmetered_cost_per_hour = 0;
  double unmetered_cost_per_month = 0;
  double monthly_base_total = 0;
  double base_fee = 0;
  double metered_share_per_kw = 0;
  double usage_fee = 0;
};

struct UnitPrices {
  double usage_fee = 0;  // yuan per kWh
  double base_fee = 0;   // yuan per month, per kW or per square metre
  std::string base_fee_unit;
};

// Either every step, or why there is no result (a zero divisor, or a value beyond a double).
[[nodiscard]] std::variant<UnitPriceSteps, NoResult> compute_unit_price_steps(
    const CostInputs& inputs);

[[nodiscard]] std::variant<UnitPrices, NoResult> compute_unit_prices(const CostInputs& inputs);

// The same calculation with every carry through the text itself (text_carried): the reference
// that the tests and the benchmarks hold compute_unit_prices against.
[[nodiscard]] std::variant<UnitPrices, NoResult> compute_unit_prices_text_carried(
    const CostInputs& inputs);

// The two fees and the unit of the base fee, from steps already computed for `mode`.
UnitPrices unit_prices_of(const UnitPriceSteps& steps, BaseFeeMode mode);

}  // namespace acfee
