#include "calculator/calculate.h"

#include "model/field_texts.h"
#include "model/numbers.h"

namespace acfee {

std::variant<Calculation, NoResult> calculate(const PlantRequest& request) {
  return calculate(cost_inputs_from_texts(request.cost), request);
}

std::variant<Calculation, NoResult> calculate(const CostInputs& inputs,
                                              const PlantRequest& request) {
  auto steps = compute_unit_price_steps(inputs);
  if (const auto* reason = std::get_if<NoResult>(&steps)) return *reason;
  const auto& computed = std::get<UnitPriceSteps>(steps);

  Calculation calculation{computed, unit_prices_of(computed, inputs.base_fee_mode), {}, inputs};
  if (!request.fan_coil) return calculation;

  // The fan-coil page reads the fees from the result page's fields: the "0.00#" texts written
  // there, unless the user typed over them.
  const std::string usage_fee_text =
      request.usage_fee_text.value_or(format_price(calculation.prices.usage_fee));
  const std::string base_fee_text =
      request.base_fee_text.value_or(format_price(calculation.prices.base_fee));
  const FanCoilInputs fan_coil = fan_coil_inputs_from_texts(*request.fan_coil);
  auto fan_coil_prices =
      compute_fan_coil_prices(fan_coil, leading_number(usage_fee_text),
                              leading_number(base_fee_text), inputs.base_fee_mode);
  if (const auto* reason = std::get_if<NoResult>(&fan_coil_prices)) return *reason;
  calculation.fan_coil =
      FanCoilResult{fan_coil, fan_coil_caption(fan_coil.model_name),
                    std::get<FanCoilPrices>(fan_coil_prices), usage_fee_text, base_fee_text};
  return calculation;
}

}  // namespace acfee
