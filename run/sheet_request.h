#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace acfee {

// What a run asks of the metered-share table and the calculation sheet.
struct SheetRequest {
  std::optional<std::vector<std::string>> sweep_shares;  // the shares' texts, when a sweep is asked
  std::optional<std::string> sheet_path;                 // where the sheet goes, when one is asked
  std::string plant_name;                                // the plant's name on the sheet
  std::optional<std::chrono::year_month_day> made_on;    // the sheet's date; absent: today
};

}  // namespace acfee
