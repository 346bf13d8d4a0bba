#pragma once

#include <optional>
#include <string>

#include "model/field_texts.h"

namespace acfee {

// What the calculator is asked about one plant: the texts of the wizard's fields, exactly as given.
struct PlantRequest {
  CostTexts cost;                        // a field not given is an empty field
  std::optional<FanCoilTexts> fan_coil;  // present when the fan-coil prices are asked for
  // Fee texts standing for what was typed over on the result page; absent means the page's own
  // "0.00#" texts of the computed fees.
  std::optional<std::string> usage_fee_text;
  std::optional<std::string> base_fee_text;
};

}  // namespace acfee
