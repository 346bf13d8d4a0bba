#pragma once
// The options of the metered-share table and the calculation sheet, registered in one block.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace acfee {

struct SheetRequest {
  std::optional<std::vector<std::string>> sweep_shares;  // --sweep-metered, the shares' texts
  std::optional<std::string> sheet_path;                 // --sheet
  std::string plant_name;                                // --plant-name, for the sheet only
  std::optional<std::chrono::year_month_day> made_on;    // --sheet-date; absent: today
};

// --sweep-metered FROM:TO:STEP, --sheet FILE, --plant-name TEXT, --sheet-date YYYY-MM-DD. A
// malformed range or date is a usage error of the parse, naming the option.
void add_sheet_options(CLI::App& app, SheetRequest& sheet);

}  // namespace acfee
