#include "cli/bill_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <set>
#include <string>

#include "cli/help_words.h"
#include "model/field_catalogue.h"

namespace acfee {

namespace {

// The options a bills run takes besides its own: the plant's fields (the fees come from them),
// the fees typed over, --output, --plant-name and --json.
bool is_bills_option(const std::string& name) {
  static const std::set<std::string> own{
      "--bills",    "--fan-coil-models", "--month",       "--notices",  "--bill-lines",
      "--output",   "--plant-name",      "--json",        "--help",     "--usage-fee",
      "--base-fee", "--basis",           "--period",      "--due-date", "--payment-note",
      "--contact",  "--force",           "--plant-table", "--plant",    "--table-sheet"};
  return own.contains(name);
}

}  // namespace

void add_bill_options(CLI::App& app, BillsRequest& request, TableLanguage language) {
  const auto words = [language](std::string_view english, std::string_view chinese) {
    return std::string(in_language(language, english, chinese));
  };
  const std::string bills_group = words("A month's bills", "月度账单");
  app.add_option("--bills", request.bills,
                 words("bill a month's usage: a table, CSV (UTF-8 or GB18030) or XLSX (- for "
                       "standard input), one row per fan-coil item or metered item (see below); "
                       "exit 0 every bill issued, 2 some bill not issued, 1 a file, header or "
                       "usage error",
                       "按一个月的用量开具账单：用量表为 CSV（UTF-8 或 GB18030）或 XLSX（- 表示"
                       "标准输入），每个风机盘管项目或计量项目一行（见下文）；退出状态 0 全部账单"
                       "已开具，2 有账单未开具，1 文件、表头或用法有错"))
      ->group(bills_group);
  app.add_option(
         "--fan-coil-models", request.models,
         words("the fan-coil models of --bills: a table (CSV or XLSX), one row per model with "
               "its three powers, each priced as the fan-coil price page prices it",
               "--bills 所用的风机盘管型号表（CSV 或 XLSX）：每个型号一行，带三档换热功率，"
               "每个型号按风机盘管单价页的方法核算"))
      ->group(bills_group);
  app.add_option("--month", request.month, words("the month billed, YYYY-MM", "计费月份，YYYY-MM"))
      ->group(bills_group);
  app.add_option("--notices", request.notices,
                 words("also write the payment notices, an HTML page in Chinese to print (A4, "
                       "two notices to a page), with the settlement at its end; FILE.pdf writes "
                       "them as PDF pages, the font embedded",
                       "另外写出缴费通知单：供打印的中文 HTML 页面（A4，每页两份通知单），结算在"
                       "最后；FILE.pdf 则写成嵌入字体的 PDF 页面"))
      ->type_name("FILE.html|FILE.pdf")
      ->group(bills_group);
  app.add_option("--period", request.period,
                 words("the billing period on the notices, FROM:TO (YYYY-MM-DD:YYYY-MM-DD; "
                       "default the month's first and last day)",
                       "通知单上的计费期间 FROM:TO，写作 YYYY-MM-DD:YYYY-MM-DD，默认为该月首日"
                       "至末日"))
      ->type_name("FROM:TO")
      ->group(bills_group);
  app.add_option("--due-date", request.due_date,
                 words("the date by which the notices ask to pay, YYYY-MM-DD (left off when "
                       "not given)",
                       "通知单上的缴费截止日期，YYYY-MM-DD（不给出时不印）"))
      ->group(bills_group);
  app.add_option("--payment-note", request.payment_note,
                 words("how and where to pay, printed on every notice (left off when not given)",
                       "缴费方式和地点，印在每份通知单上（不给出时不印）"))
      ->type_name("TEXT")
      ->group(bills_group);
  app.add_option("--contact", request.contact,
                 words("whom to ask about a notice, printed on every notice (left off when not "
                       "given)",
                       "对通知单有疑问时的联系方式，印在每份通知单上（不给出时不印）"))
      ->type_name("TEXT")
      ->group(bills_group);
  app.add_flag("--bill-lines", request.bill_lines,
               words("write the bills table with one row per item instead of one per user",
                     "账单表每个项目一行，而不是每个用户一行"))
      ->group(bills_group);
  app.add_option("--bills-template", request.template_file,
                 words("write a filled example of the usage table (FILE, or - or nothing for "
                       "standard output); an existing FILE is refused unless --force",
                       "写出一份填好的用量表示例（写到文件 FILE，不给或给 - 时写到标准输出）；"
                       "文件已存在时拒绝覆盖，除非给出 --force"))
      ->expected(0, 1)
      ->group(bills_group);
  app.add_option("--models-template", request.template_file,
                 words("write a filled example of the models table (FILE, or - or nothing for "
                       "standard output); an existing FILE is refused unless --force",
                       "写出一份填好的型号表示例（写到文件 FILE，不给或给 - 时写到标准输出）；"
                       "文件已存在时拒绝覆盖，除非给出 --force"))
      ->expected(0, 1)
      ->group(bills_group);
}

std::optional<std::string> finish_bill_options(const CLI::App& app, BillsRequest& request,
                                               const std::optional<std::string>& output,
                                               const std::string& plant_name) {
  request.bills_template = app.get_option("--bills-template")->count() > 0;
  request.models_template = app.get_option("--models-template")->count() > 0;
  const bool templates = request.bills_template || request.models_template;
  if (request.bills_template && request.models_template) {
    return "--bills-template and --models-template exclude each other";
  }
  if (templates) {
    for (const CLI::Option* option : app.get_options()) {
      const std::string name = option->get_name();
      if (option->count() > 0 && name != "--bills-template" && name != "--models-template" &&
          name != "--force") {
        return name + " does not apply to a template";
      }
    }
    if (request.template_file == "-") request.template_file.clear();
    return std::nullopt;
  }
  if (!request.bills) {
    for (const char* name : {"--fan-coil-models", "--month", "--notices", "--bill-lines",
                             "--period", "--due-date", "--payment-note", "--contact"}) {
      if (app.get_option(name)->count() > 0) return std::string(name) + " applies only to --bills";
    }
    return std::nullopt;
  }
  if (request.bills->empty()) return "--bills needs a FILE, or - for standard input";
  if (app.get_option("--month")->count() == 0) return "--bills needs --month YYYY-MM";
  if (app.get_option("--fan-coil-models")->count() > 0 && request.models.empty()) {
    return "--fan-coil-models needs a FILE, or - for standard input";
  }
  if (request.notices && request.notices->empty()) return "--notices needs a FILE";
  if (!request.notices) {
    for (const char* name : {"--period", "--due-date", "--payment-note", "--contact"}) {
      if (app.get_option(name)->count() > 0)
        return std::string(name) + " applies only to --notices";
    }
  }
  if (output && output->empty()) return "--output needs a FILE";
  for (const CLI::Option* option : app.get_options()) {
    const std::string name = option->get_name();
    // The cost pages' fields give the plant's fees; the fan-coil page's do not apply.
    const bool plant_field = std::any_of(
        cost_field_catalogue.begin(), cost_field_catalogue.end(),
        [&](const CostCatalogueField& field) { return name == "--" + std::string(field.name); });
    if (option->count() == 0 || plant_field || is_bills_option(name)) continue;
    return name + " does not apply to --bills: the fan-coil models come from --fan-coil-models";
  }
  request.output = output;
  request.plant_name = plant_name;
  return std::nullopt;
}

}  // namespace acfee
