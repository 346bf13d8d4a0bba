#include "bill/bill_run.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <variant>
#include <vector>

#include "bill/bill_month.h"
#include "bill/bill_outputs.h"
#include "bill/bill_tables.h"
#include "bill/bill_templates.h"
#include "calculator/calculate.h"
#include "calculator/calculation_json.h"
#include "calculator/exit_status.h"
#include "calculator/first_rejection.h"
#include "model/file_paths.h"
#include "model/numbers.h"
#include "sheet/payment_notices.h"
#include "table/output_file.h"
#include "table/table_destination.h"

namespace acfee {

namespace {

int fail(std::ostream& err, std::string_view what) {
  err << "acfee-calc: " << what << '\n';
  return exit_usage_error;
}

bool is_json_lines(std::string_view file) {
  std::string lower(file);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.size() > 6 && lower.ends_with(".jsonl");
}

// Why `path` cannot take an output file, or "": a new file beside it must be creatable (which is
// what the output is written to before it is renamed onto the name) and the name not a folder.
std::string unwritable(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path name = path_from_utf8(path);
  if (std::filesystem::is_directory(name, ignored)) return "cannot write " + path + ": a folder";
  const OutputFile probe(name);
  std::ofstream stream(probe.temporary(), std::ios::binary);
  if (!stream.is_open()) return "cannot write " + path;
  return {};
}

bool same_file(const std::string& a, const std::string& b) {
  std::error_code ignored;
  return std::filesystem::equivalent(path_from_utf8(a), path_from_utf8(b), ignored);
}

// Either every output is writable and distinct from the inputs and from each other, or why not.
std::string check_outputs(const BillsRequest& request) {
  std::vector<std::string> outputs;
  if (request.output) outputs.push_back(*request.output);
  if (request.notices) outputs.push_back(*request.notices);
  if (request.output && !is_json_lines(*request.output) && !table_format_of(*request.output)) {
    return "--output " + *request.output + ": the bills table is written as .csv, .xlsx or .jsonl";
  }
  if (outputs.size() == 2 && (outputs[0] == outputs[1] || same_file(outputs[0], outputs[1]))) {
    return "--output and --notices name the same file " + outputs[0];
  }
  for (const std::string& output : outputs) {
    for (const std::string* input : {&*request.bills, &request.models}) {
      if (!input->empty() && *input != "-" && same_file(output, *input)) {
        return "cannot write " + output + ": it is the input table " + *input;
      }
    }
    if (std::string why = unwritable(output); !why.empty()) return why;
  }
  return {};
}

// An input table: standard input for "-", else the file.
class InputTable {
 public:
  InputTable(const std::string& file, std::istream& in) {
    if (file == "-") {
      source_.emplace(BillTableSource{in, false, "standard input"});
      return;
    }
    std::error_code not_a_folder;
    const std::filesystem::path path = path_from_utf8(file);
    if (!std::filesystem::is_directory(path, not_a_folder)) stream_.open(path, std::ios::binary);
    if (stream_.is_open()) source_.emplace(BillTableSource{stream_, true, file});
  }
  [[nodiscard]] const BillTableSource* source() const { return source_ ? &*source_ : nullptr; }

 private:
  std::ifstream stream_;
  std::optional<BillTableSource> source_;
};

struct Month {
  BillFees fees;
  PriceList models;
  std::vector<Bill> bills;
  HeaderLanguage language = HeaderLanguage::english;
  Settlement settlement;
};

bool keeps_lines(const BillsRequest& request, bool json) {
  const bool json_lines = request.output ? is_json_lines(*request.output) : json;
  return request.bill_lines || request.notices || json_lines;
}

// Both tables read and every bill priced, or why the month cannot be billed.
std::variant<Month, std::string> bill_month(const BillsRequest& request, const BillsPlant& plant,
                                            bool json, std::istream& in, std::ostream& err) {
  Month month;
  auto fees = bill_fees(plant.usage_fee_text, plant.base_fee_text, plant.mode);
  if (auto* why = std::get_if<std::string>(&fees)) return std::move(*why);
  month.fees = std::move(std::get<BillFees>(fees));
  auto cost = plant_cost_fen(plant.cost);
  if (auto* why = std::get_if<std::string>(&cost)) return std::move(*why);

  // Without a models table there are no models: a fan-coil item then names an unknown one.
  std::variant<std::vector<ModelRow>, std::string> rows = std::vector<ModelRow>{};
  if (!request.models.empty()) {
    const InputTable models_input(request.models, in);
    if (models_input.source() == nullptr) return "cannot read " + request.models;
    rows = read_models_table(*models_input.source());
  }
  if (auto* why = std::get_if<std::string>(&rows)) return std::move(*why);
  auto models = price_models(std::get<std::vector<ModelRow>>(rows), month.fees);
  if (auto* why = std::get_if<std::string>(&models)) return request.models + ": " + *why;
  month.models = std::move(std::get<PriceList>(models));
  for (const ModelPrices& model : month.models.models()) {
    if (model.priced()) continue;
    err << "acfee-calc: " << (request.models == "-" ? "standard input" : request.models)
        << ": line " << model.line << ": fan-coil model \"" << model.name
        << "\" is rejected: " << model.rejection << '\n';
  }

  const InputTable usage_input(*request.bills, in);
  if (usage_input.source() == nullptr) return "cannot read " + *request.bills;
  BillAssembly assembly(month.models, month.fees, keeps_lines(request, json));
  auto language = read_usage_table(*usage_input.source(),
                                   [&assembly](const UsageRow& row) { assembly.add(row); });
  if (auto* why = std::get_if<std::string>(&language)) return std::move(*why);
  month.language = std::get<HeaderLanguage>(language);
  month.bills = std::move(assembly).finish();
  month.settlement = settle(month.bills, std::get<Int128>(cost));
  return month;
}

std::string write_json_lines(std::ostream& out, const Month& month) {
  for (const Bill& bill : month.bills) print_json_line(bill_json(bill, month.fees), out);
  return out.good() ? "" : "cannot write the bills";
}

// The bills table to its file (CSV, XLSX or JSON Lines), put in place when complete.
std::string write_bills_file(const std::string& file, const Month& month, bool lines,
                             std::ostream& out) {
  if (is_json_lines(file)) {
    OutputFile output(path_from_utf8(file));
    std::ofstream stream(output.temporary(), std::ios::binary);
    if (!write_json_lines(stream, month).empty()) return "cannot write " + file;
    stream.close();
    if (stream.fail()) return "cannot write " + file;
    return output.commit();
  }
  TableDestination destination(file, out);
  write_bills_table(destination.writer(), month.bills, month.fees, month.language, lines);
  return destination.finish();
}

void report_not_issued(const Month& month, const std::string& table, std::ostream& err) {
  for (const Bill& bill : month.bills) {
    for (const std::string& message : bill.messages) {
      err << "acfee-calc: " << table << ": the bill of \"" << bill.user
          << "\" is not issued: " << message << '\n';
    }
  }
}

}  // namespace

int run_bills(const BillsRequest& request, const BillsPlant& plant, bool json, std::istream& in,
              std::ostream& out, std::ostream& err) {
  const auto billed_month = parse_bill_month(request.month);
  if (!billed_month) return fail(err, "--month \"" + request.month + "\" is not a month YYYY-MM");
  if (*request.bills == "-" && request.models == "-") {
    return fail(err, "--bills and --fan-coil-models cannot both read standard input");
  }
  if (const std::string why = check_outputs(request); !why.empty()) return fail(err, why);

  auto billed = bill_month(request, plant, json, in, err);
  if (auto* why = std::get_if<std::string>(&billed)) return fail(err, *why);
  const Month& month = std::get<Month>(billed);
  report_not_issued(month, *request.bills == "-" ? "standard input" : *request.bills, err);

  // The notices first, kept beside their name until the bills table is in place too.
  std::optional<OutputFile> notices;
  if (request.notices) {
    notices.emplace(path_from_utf8(*request.notices));
    std::ofstream stream(notices->temporary(), std::ios::binary);
    stream << payment_notices(NoticesHeading{request.plant_name, *billed_month}, month.fees,
                              month.bills, month.settlement);
    stream.close();
    if (stream.fail()) return fail(err, "cannot write " + *request.notices);
  }
  if (request.output) {
    const std::string why = write_bills_file(*request.output, month, request.bill_lines, out);
    if (!why.empty()) return fail(err, why);
  } else if (json) {
    write_json_lines(out, month);
  } else {
    print_bills_plain(month.bills, out);
    out << '\n';
  }
  if (notices) {
    if (const std::string why = notices->commit(); !why.empty()) return fail(err, why);
  }
  json ? print_json_line(settlement_json(month.settlement), out)
       : print_settlement_plain(month.settlement, out);
  const bool all_issued = month.settlement.bills_not_issued == 0;
  return all_issued ? exit_success : exit_rejected;
}

int run_plant_bills(const BillsRequest& request, const PlantRequest& plant, bool json,
                    std::istream& in, std::ostream& out, std::ostream& err) {
  if (const auto rejection = first_rejection(plant)) {
    err << rejection->message << '\n';
    return fail(err, "--" + rejection->option + " was rejected by page " + rejection->page +
                         ": no bill can be priced");
  }
  const auto calculation = calculate(plant);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) {
    err << no_result_message(*reason) << '\n';
    return fail(err, "the fees have no result: no bill can be priced");
  }
  const Calculation& figures = std::get<Calculation>(calculation);
  // The fees as the result page shows them, unless they were agreed and typed over.
  const BillsPlant bills_plant{
      plant.usage_fee_text.value_or(format_price(figures.prices.usage_fee)),
      plant.base_fee_text.value_or(format_price(figures.prices.base_fee)), plant.cost.base_fee_mode,
      PlantCostTexts{number_text(figures.steps.monthly_fixed_cost),
                     number_text(figures.steps.running_cost_per_hour), plant.cost.work_days}};
  return run_bills(request, bills_plant, json, in, out, err);
}

int run_bill_template(const BillsRequest& request, std::ostream& out, std::ostream& err) {
  if (!request.template_file.empty() && !table_format_of(request.template_file)) {
    return fail(err, "a template is written as .csv or .xlsx: " + request.template_file);
  }
  TableDestination destination(request.template_file, out);
  if (request.bills_template) {
    write_usage_template(destination.writer());
  } else {
    write_models_template(destination.writer());
  }
  if (const std::string why = destination.finish(); !why.empty()) return fail(err, why);
  return exit_success;
}

}  // namespace acfee
