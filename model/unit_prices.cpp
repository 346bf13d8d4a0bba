#include "model/unit_prices.h"

#include <cmath>
#include <initializer_list>

#include "model/carry.h"

namespace acfee {

namespace {

// Carries step results from one step to the next as number texts. Once a value has left the range
// of a double, every later carry gives 0 and the whole calculation is out of range; number_text is
// never handed a value that is not finite.
template <double (*carry_value)(double)>
class Carrier {
 public:
  // Written with number_text and read back; leading_number and number_value read every such
  // text alike, so the steps that read with number_value need nothing of their own.
  double operator()(double x) {
    if (!in_range_ || !std::isfinite(x)) return fail();
    const double value = carry_value(x);
    // A value within a few units of the 15th digit below the largest double rounds up beyond it.
    if (!std::isfinite(value)) return fail();
    return value;
  }

  [[nodiscard]] bool in_range() const { return in_range_; }

 private:
  double fail() {
    in_range_ = false;
    return 0;
  }

  bool in_range_ = true;
};

bool all_finite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

template <double (*carry_value)(double)>
std::variant<UnitPriceSteps, NoResult> steps_carried_by(const CostInputs& in) {
  const bool by_area = in.base_fee_mode == BaseFeeMode::ByArea;
  if (in.work_days == 0) return NoResult::work_days_zero;
  if (in.chiller_output_kw == 0) return NoResult::chiller_output_zero;
  if (by_area && in.served_area == 0) return NoResult::served_area_zero;
  // The served area is not used under ByEnergy, whatever its field holds.
  if (!all_finite({in.cooling_pump_kw, in.chilled_pump_kw, in.cooling_tower_kw, in.chiller_input_kw,
                   in.power_price, in.staff_wages, in.work_days, in.operating_profit,
                   in.makeup_water, in.water_price, in.depreciation, in.maintenance_fund,
                   in.management_profit, in.chiller_output_kw, in.metered_percent,
                   by_area ? in.served_area : 0.0})) {
    return NoResult::out_of_range;
  }

  Carrier<carry_value> carry;
  UnitPriceSteps s;
  // The running cost of one hour: electricity, staff, make-up water.
  s.total_input_kw = carry(((in.cooling_pump_kw + in.chilled_pump_kw) + in.cooling_tower_kw) +
                           in.chiller_input_kw);
  s.power_cost_per_hour = carry(s.total_input_kw * in.power_price);
  // The labour cost passes through its text twice; the second passage changes nothing.
  s.labour_cost_per_hour = carry(carry(in.staff_wages / (in.work_days * 8)));
  s.power_labour_cost_per_hour = carry(s.power_cost_per_hour + s.labour_cost_per_hour);
  s.water_cost_per_hour = carry((in.makeup_water * in.water_price) / (in.work_days * 8));
  s.running_cost_per_hour = carry(s.power_labour_cost_per_hour + s.water_cost_per_hour);
  // What the base fee brings in each month: the fixed amounts and the unmetered running cost.
  s.monthly_accruals = carry((in.depreciation + in.maintenance_fund) + in.management_profit);
  s.monthly_fixed_cost = carry(in.operating_profit + s.monthly_accruals);
  s.unmetered_cost_per_hour = carry(s.running_cost_per_hour * (1 - in.metered_percent / 100));
  s.unmetered_cost_per_month = carry((s.unmetered_cost_per_hour * in.work_days) * 8);
  s.monthly_base_total = carry(s.monthly_fixed_cost + s.unmetered_cost_per_month);
  // The two fees; the usage fee is twice the metered share, the doubling being exact.
  s.base_fee = carry(s.monthly_base_total / (by_area ? in.served_area : in.chiller_output_kw));
  s.metered_share_per_kw = carry((in.metered_percent / 100) / in.chiller_output_kw);
  const double p = s.running_cost_per_hour * s.metered_share_per_kw;
  s.usage_fee = carry(p + p);

  if (!carry.in_range()) return NoResult::out_of_range;
  return s;
}

template <double (*carry_value)(double)>
std::variant<UnitPrices, NoResult> prices_carried_by(const CostInputs& inputs) {
  auto steps = steps_carried_by<carry_value>(inputs);
  if (const auto* reason = std::get_if<NoResult>(&steps)) return *reason;
  return unit_prices_of(std::get<UnitPriceSteps>(steps), inputs.base_fee_mode);
}

}  // namespace

std::variant<UnitPriceSteps, NoResult> compute_unit_price_steps(const CostInputs& inputs) {
  return steps_carried_by<carried>(inputs);
}

std::variant<UnitPrices, NoResult> compute_unit_prices(const CostInputs& inputs) {
  return prices_carried_by<carried>(inputs);
}

std::variant<UnitPrices, NoResult> compute_unit_prices_text_carried(const CostInputs& inputs) {
  return prices_carried_by<text_carried>(inputs);
}

UnitPrices unit_prices_of(const UnitPriceSteps& steps, BaseFeeMode mode) {
  return UnitPrices{steps.usage_fee, steps.base_fee, std::string(base_fee_unit(mode))};
}

}  // namespace acfee
