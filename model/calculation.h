#pragma once
// Everything one calculation of a plant produced: the cost figures it read, every step of the
// unit prices, the two fees, and on request the fan-coil prices. The printed figures and the
// calculation sheet are both written from this one record.

#include <optional>
#include <string>

#include "model/fan_coil.h"
#include "model/unit_prices.h"

namespace acfee {

struct FanCoilResult {
  FanCoilInputs inputs;  // the model and the three powers as read from the fields
  std::string caption;
  FanCoilPrices prices;
  // The fee texts the prices start from: the result page's "0.00#" texts, or what was typed
  // over them.
  std::string usage_fee_text;
  std::string base_fee_text;
};

struct Calculation {
  UnitPriceSteps steps;
  UnitPrices prices;
  std::optional<FanCoilResult> fan_coil;  // when the request asks for it
  CostInputs inputs;                      // the figures as read from the fields
};

}  // namespace acfee
