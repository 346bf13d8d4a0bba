#pragma once

#include <optional>
#include <string>

namespace acfee {

// What acfee-calc is asked about plant tables: price one, or write the template.
struct TableRequest {
  std::optional<std::string> table;   // --table FILE, "-" for standard input
  bool template_wanted = false;       // --table-template
  std::string template_file;          // its FILE; empty for standard output
  std::optional<std::string> output;  // --output FILE
  std::optional<std::string> sheet;   // --table-sheet NAME: a workbook's sheet other than the first
  // --progress or --no-progress; when neither is given, acfee-calc shows the progress line when
  // standard error is a terminal.
  std::optional<bool> progress;

  [[nodiscard]] bool wanted() const { return table.has_value() || template_wanted; }
};

}  // namespace acfee
