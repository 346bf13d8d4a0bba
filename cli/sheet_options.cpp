#include "cli/sheet_options.h"

#include <CLI/CLI.hpp>
#include <variant>

#include "calculator/metered_shares.h"

namespace acfee {

void add_sheet_options(CLI::App& app, SheetRequest& sheet) {
  const std::string group = "Metered-share table and calculation sheet";
  const CLI::Validator share_range(
      [](const std::string& range) {
        const auto texts = metered_share_texts(range);
        const auto* reason = std::get_if<std::string>(&texts);
        return reason ? *reason : std::string();
      },
      "");
  app.add_option_function<std::string>(
         "--sweep-metered",
         [&sheet](const std::string& range) {
           sheet.sweep_shares = std::get<std::vector<std::string>>(metered_share_texts(range));
         },
         "print the fees at the metered shares FROM, FROM+STEP, ... up to TO (percent, 60 to "
         "100) instead of the plant's own")
      ->check(share_range)
      ->type_name("FROM:TO:STEP")
      ->group(group);
  app.add_option_function<std::string>(
         "--sheet", [&sheet](const std::string& path) { sheet.sheet_path = path; },
         "also write the calculation sheet, an HTML page to print, to this file")
      ->type_name("FILE.html")
      ->group(group);
  app.add_option("--plant-name", sheet.plant_name,
                 "the plant's name on the calculation sheet and on the payment notices")
      ->group(group);
}

}  // namespace acfee
