#include "run/bill_run.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "bill/bill_month.h"
#include "calculator/calculate.h"
#include "calculator/calculation_json.h"
#include "calculator/first_rejection.h"
#include "model/file_paths.h"
#include "model/numbers.h"
#include "run/bill_input_tables.h"
#include "run/bill_outputs.h"
#include "run/bill_templates.h"
#include "run/file_rules.h"
#include "sheet/payment_notices.h"
#include "table/output_file.h"
#include "table/table_destination.h"

namespace acfee {

namespace {

BillsOutcome failed(Problem problem) {
  BillsOutcome outcome;
  outcome.failure = std::move(problem);
  return outcome;
}

bool is_json_lines(std::string_view file) {
  return file.size() > 6 && lower_case_extension(file) == ".jsonl";
}

bool is_pdf(std::string_view file) {
  return file.size() > 4 && lower_case_extension(file) == ".pdf";
}

std::string shown_name(const std::string& file) {
  return file == "-" ? "standard input" : file;
}

// The outputs are checked by the file rules, the bills table's name by its extension.
std::optional<Problem> check_bill_outputs(const BillsRequest& request) {
  if (request.output && !is_json_lines(*request.output) && !table_format_of(*request.output)) {
    Problem problem{ProblemKind::bills_output_format};
    problem.file = *request.output;
    problem.role = FileRole::bills_table;
    return problem;
  }
  if (request.notices && is_pdf(*request.notices) && !request.pdf_notices) {
    Problem problem{ProblemKind::notices_format};
    problem.file = *request.notices;
    problem.role = FileRole::notices;
    return problem;
  }
  std::vector<NamedFile> outputs;
  if (request.output) outputs.push_back({FileRole::bills_table, *request.output});
  if (request.notices) outputs.push_back({FileRole::notices, *request.notices});
  const std::vector<NamedFile> inputs{{FileRole::usage_table, *request.bills},
                                      {FileRole::models_table, request.models}};
  return check_outputs(inputs, outputs);
}

Problem unreadable(const std::string& file, FileRole role, BillTableFailure failure) {
  Problem problem(ProblemKind::table_unreadable, std::move(failure.reason.english));
  problem.reason_chinese = std::move(failure.reason.chinese);
  problem.file = file;
  problem.role = role;
  if (failure.header) problem.language = failure.header->language;
  problem.header_fault = std::move(failure.header);
  return problem;
}

// An input table: standard input for "-", else the file, or why it cannot be read.
class InputTable {
 public:
  InputTable(const NamedFile& file, std::istream& in) {
    if (file.name == "-") {
      source_.emplace(BillTableSource{in, false, "standard input"});
      return;
    }
    auto opened = open_input(file);
    if (auto* problem = std::get_if<Problem>(&opened)) {
      problem_ = std::move(*problem);
      return;
    }
    stream_ = std::move(std::get<std::ifstream>(opened));
    source_.emplace(BillTableSource{stream_, true, file.name});
    std::error_code unknown;
    size_ = std::filesystem::file_size(path_from_utf8(file.name), unknown);
    if (unknown) size_ = 0;
    note_ = open_elsewhere(file);
  }
  [[nodiscard]] const BillTableSource* source() const { return source_ ? &*source_ : nullptr; }
  // The file's size, 0 for standard input or when unknown.
  [[nodiscard]] std::uintmax_t size() const { return size_; }
  // How far the file has been read, at most its size.
  [[nodiscard]] std::uintmax_t bytes_read() {
    if (size_ == 0) return 0;
    const auto at = stream_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    if (at < 0) return 0;
    return std::min<std::uintmax_t>(static_cast<std::uintmax_t>(at), size_);
  }
  [[nodiscard]] const Problem& problem() const { return *problem_; }
  [[nodiscard]] const std::optional<Problem>& note() const { return note_; }

 private:
  std::optional<Problem> note_;
  std::ifstream stream_;
  std::optional<BillTableSource> source_;
  std::optional<Problem> problem_;
  std::uintmax_t size_ = 0;
};

bool keeps_lines(const BillsRequest& request, bool json) {
  const bool json_lines = request.output ? is_json_lines(*request.output) : json;
  return request.keep_items || request.bill_lines || request.notices || json_lines;
}

// The rows between two calls of a run's progress: few enough to answer a cancel at once, many
// enough to cost nothing.
constexpr std::size_t rows_between_progress = 1024;

Problem month_problem(ProblemKind kind, MonthReason why) {
  Problem problem(kind, std::move(why.english));
  problem.reason_chinese = std::move(why.chinese);
  return problem;
}

// The models of `request` priced at the month's fees; those rejected noted.
std::optional<Problem> price_month_models(const BillsRequest& request, std::istream& in,
                                          BilledMonth& month, std::vector<Problem>& notes) {
  // Without a models table there are no models: a fan-coil item then names an unknown one.
  std::variant<std::vector<ModelRow>, BillTableFailure> rows = std::vector<ModelRow>{};
  if (!request.models.empty()) {
    const InputTable models_input({FileRole::models_table, request.models}, in);
    if (models_input.source() == nullptr) return models_input.problem();
    if (models_input.note()) notes.push_back(*models_input.note());
    rows = read_models_table(*models_input.source());
  }
  if (auto* why = std::get_if<BillTableFailure>(&rows)) {
    return unreadable(shown_name(request.models), FileRole::models_table, std::move(*why));
  }
  auto models = price_models(std::get<std::vector<ModelRow>>(rows), month.fees);
  if (auto* why = std::get_if<MonthReason>(&models)) {
    Problem problem = month_problem(ProblemKind::models_unpriced, std::move(*why));
    problem.file = request.models;
    return problem;
  }
  month.models = std::move(std::get<PriceList>(models));
  for (const ModelPrices& model : month.models.models()) {
    if (model.priced()) continue;
    Problem note = Problem(ProblemKind::model_rejected, model.rejection);
    note.file = shown_name(request.models);
    note.role = FileRole::models_table;
    note.line = model.line;
    note.found = model.name;
    notes.push_back(std::move(note));
  }
  return std::nullopt;
}

// Both tables read and every bill priced, or why the month cannot be billed.
std::variant<BilledMonth, Problem> bill_month(const BillsRequest& request, const BillsPlant& plant,
                                              bool json, std::istream& in,
                                              std::vector<Problem>& notes) {
  BilledMonth month;
  auto fees = bill_fees(plant.usage_fee_text, plant.base_fee_text, plant.mode);
  if (auto* why = std::get_if<MonthReason>(&fees)) {
    return month_problem(ProblemKind::fees_unusable, std::move(*why));
  }
  month.fees = std::move(std::get<BillFees>(fees));
  std::optional<Int128> cost_fen;
  if (plant.cost) {
    auto cost = plant_cost_fen(*plant.cost);
    if (auto* why = std::get_if<MonthReason>(&cost)) {
      return month_problem(ProblemKind::fees_unusable, std::move(*why));
    }
    cost_fen = std::get<Int128>(cost);
  }
  if (auto problem = price_month_models(request, in, month, notes)) return std::move(*problem);

  InputTable usage_input({FileRole::usage_table, *request.bills}, in);
  if (usage_input.source() == nullptr) return usage_input.problem();
  if (usage_input.note()) notes.push_back(*usage_input.note());
  BillAssembly assembly(month.models, month.fees, keeps_lines(request, json));
  std::size_t rows = 0;
  bool stopped = false;
  auto language = read_usage_table(*usage_input.source(), [&](const UsageRow& row) {
    assembly.add(row);
    if (!request.progress || ++rows % rows_between_progress != 0) return true;
    stopped = !request.progress(rows, usage_input.bytes_read(), usage_input.size());
    return !stopped;
  });
  if (stopped) return Problem(ProblemKind::cancelled);
  if (auto* why = std::get_if<BillTableFailure>(&language)) {
    return unreadable(shown_name(*request.bills), FileRole::usage_table, std::move(*why));
  }
  month.language = std::get<TableLanguage>(language);
  month.bills = std::move(assembly).finish();
  month.settlement = settle(month.bills, cost_fen);
  return month;
}

// The bills table to its file (CSV, XLSX or JSON Lines), put in place when complete.
std::string write_bills_file(const std::string& file, const BilledMonth& month, bool lines) {
  if (is_json_lines(file)) {
    OutputFile output(path_from_utf8(file));
    std::ofstream stream(output.temporary(), std::ios::binary);
    if (!write_bills_json_lines(stream, month)) return "cannot write " + file;
    stream.close();
    if (stream.fail()) return "cannot write " + file;
    return output.commit();
  }
  std::ostringstream unused;  // a file is named: nothing goes to a stream
  TableDestination destination(file, unused);
  write_bills_table(destination.writer(), month.bills, month.fees, month.language, lines);
  return destination.finish();
}

void note_not_issued(const BilledMonth& month, const std::string& table,
                     std::vector<Problem>& notes) {
  for (const Bill& bill : month.bills) {
    for (const RowFault& fault : bill.faults) {
      Problem note = Problem(ProblemKind::bill_not_issued);
      note.file = table;
      note.role = FileRole::usage_table;
      note.found = bill.user;
      note.line = fault.line;
      note.row_fault = fault;
      note.language = month.language;
      notes.push_back(std::move(note));
    }
  }
}

// The notices to `file`, a temporary: a PDF when their name ends in .pdf, else the HTML page.
std::string write_notices_file(const BillsRequest& request, const BilledMonth& month,
                               const NoticesHeading& heading, const std::filesystem::path& file) {
  const NoticesParts parts =
      payment_notices_parts(heading, month.fees, month.bills, month.settlement);
  if (is_pdf(*request.notices)) {
    const std::string why = request.pdf_notices(file, parts);
    return why.empty() ? why : "cannot write " + *request.notices + ": " + why;
  }
  std::ofstream stream(file, std::ios::binary);
  stream << notices_page(parts);
  stream.close();
  return stream.fail() ? "cannot write " + *request.notices : "";
}

// Without a models table every fan-coil item names an unknown model: one problem says what is
// missing, instead of a note for each row.
std::optional<Problem> models_table_missing(const BillsRequest& request, const BilledMonth& month) {
  if (!request.models.empty()) return std::nullopt;
  for (const Bill& bill : month.bills) {
    for (const RowFault& fault : bill.faults) {
      if (fault.kind != RowFaultKind::model_unknown) continue;
      Problem problem{ProblemKind::models_table_missing};
      problem.file = shown_name(*request.bills);
      problem.role = FileRole::usage_table;
      problem.line = fault.line;
      problem.found = fault.found;
      problem.language = month.language;
      return problem;
    }
  }
  return std::nullopt;
}

// The notices' heading, or why the request's month or dates are not such: the billing period is
// the month's unless --period gives it.
std::variant<NoticesHeading, Problem> notices_heading(const BillsRequest& request) {
  const auto month = parse_bill_month(request.month);
  if (!month) {
    Problem problem{ProblemKind::month_not_a_month};
    problem.found = request.month;
    return problem;
  }
  const BillMonth billed_month = *month;
  NoticesHeading heading;
  heading.plant_name = request.plant_name;
  heading.month = billed_month;
  heading.period_from = date_text(BillDate{billed_month, 1});
  heading.period_to = date_text(BillDate{billed_month, days_in(billed_month)});
  if (request.period) {
    const std::string& text = *request.period;
    const auto colon = text.find(':');
    const auto from = parse_bill_date(text.substr(0, colon));
    const auto to =
        colon == std::string::npos ? std::nullopt : parse_bill_date(text.substr(colon + 1));
    if (!from || !to || !(*from <= *to)) {
      Problem problem{ProblemKind::period_not_dates};
      problem.found = text;
      return problem;
    }
    heading.period_from = date_text(*from);
    heading.period_to = date_text(*to);
  }
  if (!request.due_date.empty()) {
    const auto due = parse_bill_date(request.due_date);
    if (!due) {
      Problem problem{ProblemKind::due_date_not_a_date};
      problem.found = request.due_date;
      return problem;
    }
    heading.due_date = date_text(*due);
  }
  heading.payment_note = request.payment_note;
  heading.contact = request.contact;
  return heading;
}

// The notices first, kept beside their name until the bills table is in place too.
std::optional<Problem> write_outputs(const BillsRequest& request, const BilledMonth& month,
                                     const NoticesHeading& heading,
                                     std::vector<std::string>& written) {
  std::optional<OutputFile> notices;
  if (request.notices) {
    notices.emplace(path_from_utf8(*request.notices));
    std::string why = write_notices_file(request, month, heading, notices->temporary());
    if (!why.empty()) return Problem(ProblemKind::output_not_written, std::move(why));
  }
  if (request.output) {
    std::string why = write_bills_file(*request.output, month, request.bill_lines);
    if (!why.empty()) return Problem(ProblemKind::output_not_written, std::move(why));
    written.push_back(*request.output);
  }
  if (notices) {
    if (std::string why = notices->commit(); !why.empty()) {
      return Problem(ProblemKind::output_not_written, std::move(why));
    }
    written.push_back(*request.notices);
  }
  return std::nullopt;
}

}  // namespace

bool write_bills_json_lines(std::ostream& out, const BilledMonth& month) {
  for (const Bill& bill : month.bills) print_json_line(bill_json(bill, month.fees), out);
  return out.good();
}

BillsOutcome run_bills(const BillsRequest& request, const BillsPlant& plant, bool json,
                       std::istream& in) {
  auto heading = notices_heading(request);
  if (auto* problem = std::get_if<Problem>(&heading)) return failed(std::move(*problem));
  if (*request.bills == "-" && request.models == "-") {
    return failed(Problem{ProblemKind::both_standard_input});
  }
  if (auto problem = check_bill_outputs(request)) return failed(std::move(*problem));

  BillsOutcome outcome;
  if (request.notices && request.plant_name.empty()) {
    outcome.notes.push_back(Problem{ProblemKind::notices_without_plant_name});
  }
  auto billed = bill_month(request, plant, json, in, outcome.notes);
  if (auto* problem = std::get_if<Problem>(&billed)) {
    outcome.failure = std::move(*problem);  // the models' notes stand
    return outcome;
  }
  BilledMonth& month = std::get<BilledMonth>(billed);
  if (auto problem = models_table_missing(request, month)) {
    outcome.failure = std::move(problem);
    return outcome;
  }
  note_not_issued(month, shown_name(*request.bills), outcome.notes);
  if (auto problem =
          write_outputs(request, month, std::get<NoticesHeading>(heading), outcome.written)) {
    outcome.failure = std::move(problem);
    return outcome;
  }
  outcome.month = std::move(month);
  return outcome;
}

std::variant<NoticesParts, Problem> billed_month_notices(const BillsRequest& request,
                                                         const BilledMonth& month) {
  auto heading = notices_heading(request);
  if (auto* problem = std::get_if<Problem>(&heading)) return std::move(*problem);
  return payment_notices_parts(std::get<NoticesHeading>(heading), month.fees, month.bills,
                               month.settlement);
}

BillsOutcome save_billed_month(const BillsRequest& request, const BilledMonth& month) {
  auto heading = notices_heading(request);
  if (auto* problem = std::get_if<Problem>(&heading)) return failed(std::move(*problem));
  if (auto problem = check_bill_outputs(request)) return failed(std::move(*problem));
  BillsOutcome outcome;
  if (auto problem =
          write_outputs(request, month, std::get<NoticesHeading>(heading), outcome.written)) {
    outcome.failure = std::move(problem);
  }
  return outcome;
}

BillsOutcome run_plant_bills(const BillsRequest& request, const PlantRequest& plant, bool json,
                             std::istream& in) {
  if (const auto rejection = first_rejection(plant)) {
    Problem problem{ProblemKind::plant_rejected};
    problem.column_name = rejection->option;
    problem.page = rejection->page;
    problem.reason = rejection->message;
    return failed(std::move(problem));
  }
  const auto calculation = calculate(plant);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) {
    return failed(
        Problem(ProblemKind::plant_without_result, std::string(no_result_message(*reason))));
  }
  const Calculation& figures = std::get<Calculation>(calculation);
  // The fees as the result page shows them, unless they were agreed and typed over.
  const BillsPlant bills_plant{
      plant.usage_fee_text.value_or(format_price(figures.prices.usage_fee)),
      plant.base_fee_text.value_or(format_price(figures.prices.base_fee)), plant.cost.base_fee_mode,
      PlantCostTexts{number_text(figures.steps.monthly_fixed_cost),
                     number_text(figures.steps.running_cost_per_hour), plant.cost.work_days}};
  return run_bills(request, bills_plant, json, in);
}

BillsOutcome run_bill_template(const BillsRequest& request, std::ostream& out) {
  const NamedFile output{FileRole::template_table, request.template_file};
  if (!output.name.empty()) {
    if (!table_format_of(output.name)) {
      Problem problem{ProblemKind::template_format};
      problem.file = output.name;
      problem.role = FileRole::template_table;
      return failed(std::move(problem));
    }
    if (auto problem = check_template_output(output, request.force)) {
      return failed(std::move(*problem));
    }
  }
  TableDestination destination(request.template_file, out);
  if (request.bills_template) {
    write_usage_template(destination.writer());
  } else {
    write_models_template(destination.writer());
  }
  if (std::string why = destination.finish(); !why.empty()) {
    return failed(Problem(ProblemKind::output_not_written, std::move(why)));
  }
  BillsOutcome outcome;
  if (!output.name.empty()) outcome.written.push_back(output.name);
  return outcome;
}

}  // namespace acfee
