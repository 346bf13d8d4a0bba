#include "cli/acfee_calc.h"

#include "calculator/calculate.h"
#include "calculator/first_rejection.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/progress_line.h"
#include "cli/request.h"
#include "cli/run_outcomes.h"
#include "cli/user_language.h"
#include "messages/messages.h"
#include "model/field_catalogue.h"
#include "run/bill_run.h"
#include "run/saved_plant.h"
#include "run/sheet_run.h"
#include "run/table_run.h"
#ifdef ACFEE_PDF_NOTICES
#include "notices_pdf/notices_pdf.h"
#endif

namespace acfee {
namespace {

// The bills run as asked, with the PDF renderer this build has.
BillsRequest bills_request(const CalculatorRequest& request) {
  BillsRequest bills = request.bills;
#ifdef ACFEE_PDF_NOTICES
  bills.pdf_notices = [](const std::filesystem::path& file, const NoticesParts& parts) {
    return write_notices_pdf(file, parts);
  };
#endif
  return bills;
}

int report_no_result(const CalculatorRequest& request, const ShareNoResult& at, std::ostream& out,
                     std::ostream& err) {
  request.json ? print_no_result_json(at.reason, out) : print_no_result(at.reason, err);
  err << "acfee-calc: at the metered share " << at.metered_percent_text << "%\n";
  return exit_no_result;
}

// The figures, after the sweep and the sheet when asked for.
int print_plant(const CalculatorRequest& request, const Calculation& figures, std::ostream& out,
                std::ostream& err) {
  const auto sheet_run = run_sheet_requests(request, request.sheet, figures);
  if (const auto* at = std::get_if<ShareNoResult>(&sheet_run)) {
    return report_no_result(request, *at, out, err);
  }
  if (const auto* problem = std::get_if<Problem>(&sheet_run)) {
    err << message_of(*problem, request.language) << '\n';
    return exit_usage_error;
  }
  const auto& sweep = std::get<std::vector<ShareFigures>>(sheet_run);
  if (request.json) {
    print_figures_json(figures, out, sweep);
  } else if (request.sheet.sweep_shares) {
    print_sweep(sweep, figures.prices.base_fee_unit, out);
  } else {
    print_figures(figures, out);
  }
  return exit_success;
}

bool given(const CalculatorRequest& request, std::string_view name) {
  return std::find(request.given_fields.begin(), request.given_fields.end(), name) !=
         request.given_fields.end();
}

// The cell of the saved plant's column `name`, or nothing when the table has no such column.
std::optional<std::string> cell_of(const SavedPlant& saved, std::string_view name) {
  for (std::size_t i = 0; i < saved.column_names.size(); ++i) {
    if (saved.column_names[i] == name) return saved.cells[i];
  }
  return std::nullopt;
}

// The saved plant's fields, with every option given beside it in place of its column; each
// such option noted on `err`.
CalculatorRequest with_saved_plant(const CalculatorRequest& request, const SavedPlant& saved,
                                   std::ostream& err) {
  if (saved.note) err << message_of(*saved.note, request.language) << '\n';
  CalculatorRequest merged = request;
  for (const CostCatalogueField& field : cost_field_catalogue) {
    if (!given(request, field.name)) merged.cost.*field.text = saved.request.cost.*field.text;
  }
  if (!given(request, "basis")) merged.cost.base_fee_mode = saved.request.cost.base_fee_mode;
  if (!given(request, "usage-fee")) merged.usage_fee_text = saved.request.usage_fee_text;
  if (!given(request, "base-fee")) merged.base_fee_text = saved.request.base_fee_text;
  if (!merged.fan_coil) merged.fan_coil = saved.request.fan_coil;
  for (const std::string& name : request.given_fields) {
    const auto cell = cell_of(saved, name);
    if (!cell) continue;
    Problem note{ProblemKind::plant_option_overrides};
    note.file = request.saved_plant->file;
    note.line = saved.line;
    note.column_name = name;
    note.column_caption = column_caption_of(name);
    note.found = *cell;
    note.language = saved.language;
    err << message_of(note, request.language) << '\n';
  }
  if (merged.sheet.plant_name.empty()) merged.sheet.plant_name = request.saved_plant->name;
  if (merged.bills.plant_name.empty()) merged.bills.plant_name = request.saved_plant->name;
  return merged;
}

// A field of the saved plant's row that its page rejects, unless an option gave the field.
std::optional<Problem> saved_row_rejected(const CalculatorRequest& request,
                                          const SavedPlant& saved) {
  const auto rejection = first_rejection(request);
  if (!rejection || given(request, rejection->option)) return std::nullopt;
  return saved_row_rejected(request, saved, *request.saved_plant);
}

int run_request(const CalculatorRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err, bool err_is_terminal);

// The run with the saved plant's fields, or why the plant cannot be taken.
int run_saved_plant(const CalculatorRequest& request, std::istream& in, std::ostream& out,
                    std::ostream& err, bool err_is_terminal) {
  auto saved = read_saved_plant(*request.saved_plant, in);
  if (const auto* problem = std::get_if<Problem>(&saved)) {
    err << message_of(*problem, request.language) << '\n';
    return exit_usage_error;
  }
  CalculatorRequest merged = with_saved_plant(request, std::get<SavedPlant>(saved), err);
  if (const auto problem = saved_row_rejected(merged, std::get<SavedPlant>(saved))) {
    err << message_of(*problem, request.language) << '\n';
    return request.bills.wanted() ? exit_usage_error : exit_rejected;
  }
  merged.saved_plant.reset();
  return run_request(merged, in, out, err, err_is_terminal);
}

int run_request(const CalculatorRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err, bool err_is_terminal) {
  if (request.saved_plant) return run_saved_plant(request, in, out, err, err_is_terminal);
  const TableLanguage language = request.language;
  if (request.table.wanted()) {
    const bool progress = request.table.progress.value_or(err_is_terminal);
    ProgressLine progress_line(err);
    const TableStreams streams{in, out, progress ? &progress_line : nullptr};
    return show_table_outcome(run_table(request.table, request.json, streams), language, err);
  }
  if (request.bills.template_wanted()) {
    return show_bills_outcome(run_bill_template(request.bills, out), false, false, language, out,
                              err);
  }
  if (request.bills.wanted()) {
    const bool bills_shown = !request.bills.output.has_value();
    return show_bills_outcome(run_plant_bills(bills_request(request), request, request.json, in),
                              bills_shown, request.json, language, out, err);
  }

  if (const auto rejection = first_rejection(request)) {
    request.json ? print_rejection_json(*rejection, out)
                 : print_rejection(*rejection, request.language, err);
    return exit_rejected;
  }
  const auto calculation = calculate(request);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) {
    request.json ? print_no_result_json(*reason, out) : print_no_result(*reason, err);
    return exit_no_result;
  }
  return print_plant(request, std::get<Calculation>(calculation), out, err);
}

}  // namespace

int run_acfee_calc(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, bool err_is_terminal) {
  ParsedCommandLine parsed = parse_command_line(argc, argv, out, err, user_language());
  if (!parsed.request) return parsed.exit_status;
  return run_request(*parsed.request, in, out, err, err_is_terminal);
}

int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json) {
  TableRequest request;
  request.table = "-";
  return show_table_outcome(run_table(request, json, TableStreams{in, out}), user_language(), err);
}

}  // namespace acfee
