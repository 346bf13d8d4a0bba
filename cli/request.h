#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculator/plant_request.h"
#include "cli/exit_status.h"
#include "model/table_language.h"
#include "run/bill_request.h"
#include "run/saved_plant.h"
#include "run/sheet_request.h"
#include "run/table_request.h"

namespace acfee {

// What one run of acfee-calc is asked: the plant's field texts, and what to do with them.
struct CalculatorRequest : PlantRequest {
  bool json = false;
  SheetRequest sheet;  // the metered-share table and the calculation sheet
  TableRequest table;  // a plant table instead of the fields
  BillsRequest bills;  // a month's bills at the plant's fees
  std::optional<SavedPlantRequest> saved_plant;  // --plant-table FILE --plant NAME
  std::vector<std::string> given_fields;         // the plant's options given, without their dashes
  TableLanguage language = TableLanguage::english;  // the user's, for acfee-calc's own words
};

struct ParsedCommandLine {
  std::optional<CalculatorRequest> request;  // absent when the run ends here
  int exit_status = exit_success;            // meaningful when `request` is absent
};

// Reads the options. --help prints the help on `out`; a usage error prints a short usage text on
// `err`. Either ends the run, with the status returned.
// `language` is the user's, for the usage errors.
ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err,
                                     TableLanguage language = TableLanguage::english);

}  // namespace acfee
