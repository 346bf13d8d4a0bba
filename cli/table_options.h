#pragma once
// The options of the plant tables (--table, --table-template, --output), registered beside the
// field options and checked after parsing.

#include <optional>
#include <string>

#include "model/table_language.h"
#include "run/table_request.h"

namespace CLI {
class App;
}

namespace acfee {

// Its descriptions in `language`.
void add_table_options(CLI::App& app, TableRequest& request, TableLanguage language);

// Completes `request` after parsing. Returns why the options given cannot go together, or nothing:
// a table run takes no field options, and
// --output names a .csv or .xlsx file.
std::optional<std::string> finish_table_options(const CLI::App& app, TableRequest& request,
                                                bool json);

}  // namespace acfee
