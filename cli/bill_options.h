#pragma once
// The options of a month's bills (--bills, --fan-coil-models, --month, --notices, --bill-lines,
// the two templates), registered beside the field options and checked after parsing.

#include <optional>
#include <string>

#include "model/table_language.h"
#include "run/bill_request.h"

namespace CLI {
class App;
}

namespace acfee {

// Its descriptions in `language`.
void add_bill_options(CLI::App& app, BillsRequest& request, TableLanguage language);

// Completes `request` after parsing, with the --output and --plant-name given to the run.
// Returns why the options given cannot go together, or nothing.
std::optional<std::string> finish_bill_options(const CLI::App& app, BillsRequest& request,
                                               const std::optional<std::string>& output,
                                               const std::string& plant_name);

}  // namespace acfee
