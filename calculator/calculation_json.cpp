#include "calculator/calculation_json.h"

#include <string>

#include "model/numbers.h"

namespace acfee {
namespace {

Json steps_json(const UnitPriceSteps& s) {
  return Json{
      {"total_input_kw", s.total_input_kw},
      {"power_cost_per_hour", s.power_cost_per_hour},
      {"labour_cost_per_hour", s.labour_cost_per_hour},
      {"power_labour_cost_per_hour", s.power_labour_cost_per_hour},
      {"water_cost_per_hour", s.water_cost_per_hour},
      {"running_cost_per_hour", s.running_cost_per_hour},
      {"monthly_accruals", s.monthly_accruals},
      {"monthly_fixed_cost", s.monthly_fixed_cost},
      {"unmetered_cost_per_hour", s.unmetered_cost_per_hour},
      {"unmetered_cost_per_month", s.unmetered_cost_per_month},
      {"monthly_base_total", s.monthly_base_total},
      {"metered_share_per_kw", s.metered_share_per_kw},
  };
}

Json fan_coil_json(const FanCoilResult& fan_coil) {
  const FanCoilPrices& p = fan_coil.prices;
  return Json{
      {"caption", fan_coil.caption},
      {"high_time_price", p.high_time_price},
      {"middle_time_price", p.middle_time_price},
      {"low_time_price", p.low_time_price},
      {"monthly_base_fee", p.monthly_base_fee},
      {"high_time_price_text", format_price(p.high_time_price)},
      {"middle_time_price_text", format_price(p.middle_time_price)},
      {"low_time_price_text", format_price(p.low_time_price)},
      {"monthly_base_fee_text", format_price(p.monthly_base_fee)},
  };
}

}  // namespace

void print_json_line(const Json& json, std::ostream& out) {
  out << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json sweep_json(std::span<const ShareFigures> sweep) {
  Json rows = Json::array();
  for (const ShareFigures& share : sweep) {
    rows.push_back(Json{
        {"metered_percent", share.metered_percent},
        {"usage_fee", share.prices.usage_fee},
        {"base_fee", share.prices.base_fee},
        {"usage_fee_text", format_price(share.prices.usage_fee)},
        {"base_fee_text", format_price(share.prices.base_fee)},
    });
  }
  return rows;
}

Json figures_json(const Calculation& calculation) {
  const UnitPrices& prices = calculation.prices;
  Json json{
      {"accepted", true},
      {"usage_fee", prices.usage_fee},
      {"base_fee", prices.base_fee},
      {"base_fee_unit", prices.base_fee_unit},
      {"usage_fee_text", format_price(prices.usage_fee)},
      {"base_fee_text", format_price(prices.base_fee)},
      {"steps", steps_json(calculation.steps)},
  };
  if (calculation.fan_coil) json["fan_coil"] = fan_coil_json(*calculation.fan_coil);
  return json;
}

Json rejection_json(const Rejection& rejection) {
  return Json{{"accepted", false},
              {"page", rejection.page},
              {"option", rejection.option},
              {"focus_index", rejection.focus_index},
              {"message", rejection.message}};
}

Json no_result_json(NoResult reason) {
  return Json{{"accepted", true}, {"error", std::string(no_result_message(reason))}};
}

}  // namespace acfee
