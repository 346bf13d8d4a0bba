#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/sheet_options.h"
#include "cli/table_request.h"
#include "model/field_texts.h"

namespace acfee {

enum ExitStatus : int {
  exit_success = 0,
  exit_usage_error = 1,
  exit_rejected = 2,
  exit_no_result = 3,
};

// What one run of acfee-calc is asked: the texts of the wizard's fields, exactly as given.
struct CalculatorRequest {
  CostTexts cost;                        // an option left out is an empty field
  std::optional<FanCoilTexts> fan_coil;  // present when any fan-coil option is given
  // Fee texts standing for what was typed over on the result page; absent means the page's own
  // "0.00#" texts of the computed fees.
  std::optional<std::string> usage_fee_text;
  std::optional<std::string> base_fee_text;
  bool json = false;
  SheetRequest sheet;  // the metered-share table and the calculation sheet
  TableRequest table;  // a plant table instead of the fields
};

struct ParsedCommandLine {
  std::optional<CalculatorRequest> request;  // absent when the run ends here
  int exit_status = exit_success;            // meaningful when `request` is absent
};

// Reads the options. --help prints the help on `out`; a usage error prints a short usage text on
// `err`. Either ends the run, with the status returned.
ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

}  // namespace acfee
