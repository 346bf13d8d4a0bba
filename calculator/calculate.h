#pragma once

#include <variant>

#include "calculator/plant_request.h"
#include "model/calculation.h"
#include "model/no_result.h"

namespace acfee {

// The result page's and, when asked, the fan-coil page's figures, from texts every page check
// has accepted; or why one of the calculations has none.
[[nodiscard]] std::variant<Calculation, NoResult> calculate(const PlantRequest& request);

// The same, with the cost texts already read into `inputs` (request.cost is not looked at).
[[nodiscard]] std::variant<Calculation, NoResult> calculate(const CostInputs& inputs,
                                                            const PlantRequest& request);

}  // namespace acfee
