#pragma once
// The options of the metered-share table and the calculation sheet, registered in one block.

#include "model/table_language.h"
#include "run/sheet_request.h"

namespace CLI {
class App;
}

namespace acfee {

// --sweep-metered FROM:TO:STEP, --sheet FILE, --plant-name TEXT, --sheet-date YYYY-MM-DD. A
// malformed range or date is a usage error of the parse, naming the option. The descriptions are
// in `language`.
void add_sheet_options(CLI::App& app, SheetRequest& sheet, TableLanguage language);

}  // namespace acfee
