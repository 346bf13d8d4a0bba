#include "cli/sheet_options.h"

#include <CLI/CLI.hpp>
#include <variant>

#include "calculator/metered_shares.h"
#include "cli/help_words.h"
#include "sheet/sheet_date.h"

namespace acfee {

void add_sheet_options(CLI::App& app, SheetRequest& sheet, TableLanguage language) {
  const auto words = [language](std::string_view english, std::string_view chinese) {
    return std::string(in_language(language, english, chinese));
  };
  const std::string group =
      words("Metered-share table and calculation sheet", "按量比例表和核算单");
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
         words("print the fees at the metered shares FROM, FROM+STEP, ... up to TO (percent, 60 "
               "to 100) instead of the plant's own",
               "不打印机组本身的收费，而打印按量收费比例为 FROM、FROM+STEP、……直到 TO 时的收费"
               "（百分比，60 至 100）"))
      ->check(share_range)
      ->type_name("FROM:TO:STEP")
      ->group(group);
  auto* sheet_option =
      app.add_option_function<std::string>(
             "--sheet", [&sheet](const std::string& path) { sheet.sheet_path = path; },
             words("also write the calculation sheet, an HTML page to print, to this file; with "
                   "--table, every priced plant's sheet",
                   "另外把核算单（供打印的 HTML 页面）写到这个文件；与 --table 一起使用时，写出"
                   "每个已核算机组的核算单"))
          ->type_name("FILE.html")
          ->group(group);
  app.add_option("--plant-name", sheet.plant_name,
                 words("the plant's name on the calculation sheet and on the payment notices",
                       "核算单和缴费通知单上的机组名称"))
      ->group(group);
  const CLI::Validator calendar_date(
      [](const std::string& text) {
        return sheet_date_of(text) ? std::string()
                                   : "\"" + text + "\" is not a date of the calendar as YYYY-MM-DD";
      },
      "");
  app.add_option_function<std::string>(
         "--sheet-date", [&sheet](const std::string& text) { sheet.made_on = sheet_date_of(text); },
         words("the date on the calculation sheet's signature lines (default: today)",
               "核算单签字栏上的日期（默认为今天）"))
      ->check(calendar_date)
      ->type_name("YYYY-MM-DD")
      ->needs(sheet_option)
      ->group(group);
}

}  // namespace acfee
