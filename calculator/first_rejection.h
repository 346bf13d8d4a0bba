#pragma once

#include <array>
#include <optional>
#include <string>

#include "calculator/plant_request.h"
#include "model/field_texts.h"
#include "model/numbers.h"

namespace acfee {

// The first field the wizard would turn away, and why.
struct Rejection {
  std::string page;    // the page class, e.g. "Frm_r_dj"
  std::string option;  // the option that fills the field, without its dashes
  int focus_index = 0;
  std::string message;  // exactly as the page shows it
};

// Every field of a request read once: the cost fields in the order of cost_fields, the fan-coil
// fields in the order of fan_coil_field_catalogue, present when the fan-coil prices are asked for.
struct RequestReadings {
  CostReadings cost;
  BaseFeeMode base_fee_mode = BaseFeeMode::ByEnergy;
  std::optional<std::array<NumberReading, 4>> fan_coil;
};

// Runs the pages' checks in the wizard's order, the fan-coil page's last and only when the
// request asks for the fan-coil prices. Empty when every page is accepted.
std::optional<Rejection> first_rejection(const PlantRequest& request);
std::optional<Rejection> first_rejection(const RequestReadings& readings);

}  // namespace acfee
