#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace acfee {

// What acfee-calc is asked about plant tables: price one, with its plants' calculation sheets
// when asked, or write the template.
struct TableRequest {
  std::optional<std::string> table;   // --table FILE, "-" for standard input
  bool template_wanted = false;       // --table-template
  std::string template_file;          // its FILE; empty for standard output
  bool force = false;                 // --force: the template may replace an existing file
  std::optional<std::string> output;  // --output FILE
  std::optional<std::string> sheet;   // --table-sheet NAME: a workbook's sheet other than the first
  // --sheet FILE: every priced plant's calculation sheet, with --sheet-date's date or today's.
  std::optional<std::string> calculation_sheets;
  std::optional<std::chrono::year_month_day> calculation_sheets_made_on;
  // --progress or --no-progress; when neither is given, acfee-calc shows the progress line when
  // standard error is a terminal.
  std::optional<bool> progress;

  [[nodiscard]] bool wanted() const { return table.has_value() || template_wanted; }
};

}  // namespace acfee
