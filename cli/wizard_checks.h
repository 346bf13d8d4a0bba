#pragma once

#include <optional>
#include <string>

#include "cli/request.h"

namespace acfee {

// The first field the wizard would turn away, and why.
struct Rejection {
  std::string page;    // the page class, e.g. "Frm_r_dj"
  std::string option;  // the option that fills the field, without its dashes
  int focus_index = 0;
  std::string message;  // exactly as the page shows it
};

// Runs the pages' checks in the wizard's order, the fan-coil page's last and only when the
// request asks for the fan-coil prices. Empty when every page is accepted.
std::optional<Rejection> first_rejection(const CalculatorRequest& request);

}  // namespace acfee
