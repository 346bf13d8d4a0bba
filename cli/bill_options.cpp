#include "cli/bill_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <set>
#include <string>

#include "model/field_catalogue.h"

namespace acfee {

namespace {

const std::string bills_group = "A month's bills";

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

void add_bill_options(CLI::App& app, BillsRequest& request) {
  app.add_option("--bills", request.bills,
                 "bill a month's usage: a table, CSV (UTF-8 or GB18030) or XLSX (- for standard "
                 "input), one row per fan-coil item or metered item (see below); exit 0 every bill "
                 "issued, 2 some bill not issued, 1 a file, header or usage error")
      ->group(bills_group);
  app.add_option(
         "--fan-coil-models", request.models,
         "the fan-coil models of --bills: a table (CSV or XLSX), one row per model with its "
         "three powers, each priced as the fan-coil price page prices it")
      ->group(bills_group);
  app.add_option("--month", request.month, "the month billed, YYYY-MM")->group(bills_group);
  app.add_option("--notices", request.notices,
                 "also write the payment notices, an HTML page in Chinese to print (A4, two "
                 "notices to a page), with the settlement at its end; FILE.pdf writes them as "
                 "PDF pages, the font embedded")
      ->type_name("FILE.html|FILE.pdf")
      ->group(bills_group);
  app.add_option("--period", request.period,
                 "the billing period on the notices, FROM:TO (YYYY-MM-DD:YYYY-MM-DD; default the "
                 "month's first and last day)")
      ->type_name("FROM:TO")
      ->group(bills_group);
  app.add_option("--due-date", request.due_date,
                 "the date by which the notices ask to pay, YYYY-MM-DD (left off when not given)")
      ->group(bills_group);
  app.add_option("--payment-note", request.payment_note,
                 "how and where to pay, printed on every notice (left off when not given)")
      ->type_name("TEXT")
      ->group(bills_group);
  app.add_option("--contact", request.contact,
                 "whom to ask about a notice, printed on every notice (left off when not given)")
      ->type_name("TEXT")
      ->group(bills_group);
  app.add_flag("--bill-lines", request.bill_lines,
               "write the bills table with one row per item instead of one per user")
      ->group(bills_group);
  app.add_option("--bills-template", request.template_file,
                 "write a filled example of the usage table (FILE, or - or nothing for standard "
                 "output); an existing FILE is refused unless --force")
      ->expected(0, 1)
      ->group(bills_group);
  app.add_option("--models-template", request.template_file,
                 "write a filled example of the models table (FILE, or - or nothing for standard "
                 "output); an existing FILE is refused unless --force")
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
