#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/request.h"
#include "model/fan_coil.h"
#include "model/no_result.h"
#include "model/unit_prices.h"

namespace acfee {

struct FanCoilResult {
  std::string caption;
  FanCoilPrices prices;
};

struct Calculation {
  UnitPriceSteps steps;
  UnitPrices prices;
  std::optional<FanCoilResult> fan_coil;  // when the request asks for it
};

// The result page's and, when asked, the fan-coil page's figures, from texts every page check
// has accepted; or why one of the calculations has none.
[[nodiscard]] std::variant<Calculation, NoResult> calculate(const CalculatorRequest& request);

}  // namespace acfee
