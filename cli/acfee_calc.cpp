#include "cli/acfee_calc.h"

#include "calculator/calculate.h"
#include "calculator/first_rejection.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/progress_line.h"
#include "cli/request.h"
#include "cli/run_outcomes.h"
#include "messages/messages.h"
#include "run/bill_run.h"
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
    err << message_of(*problem) << '\n';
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

}  // namespace

int run_acfee_calc(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, bool err_is_terminal) {
  ParsedCommandLine parsed = parse_command_line(argc, argv, out, err);
  if (!parsed.request) return parsed.exit_status;
  const CalculatorRequest& request = *parsed.request;
  if (request.table.wanted()) {
    const bool progress = request.table.progress.value_or(err_is_terminal);
    ProgressLine progress_line(err);
    const TableStreams streams{in, out, progress ? &progress_line : nullptr};
    return show_table_outcome(run_table(request.table, request.json, streams), err);
  }
  if (request.bills.template_wanted()) {
    return show_bills_outcome(run_bill_template(request.bills, out), false, false, out, err);
  }
  if (request.bills.wanted()) {
    const bool bills_shown = !request.bills.output.has_value();
    return show_bills_outcome(run_plant_bills(bills_request(request), request, request.json, in),
                              bills_shown, request.json, out, err);
  }

  if (const auto rejection = first_rejection(request)) {
    request.json ? print_rejection_json(*rejection, out) : print_rejection(*rejection, err);
    return exit_rejected;
  }
  const auto calculation = calculate(request);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) {
    request.json ? print_no_result_json(*reason, out) : print_no_result(*reason, err);
    return exit_no_result;
  }
  return print_plant(request, std::get<Calculation>(calculation), out, err);
}

int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json) {
  TableRequest request;
  request.table = "-";
  return show_table_outcome(run_table(request, json, TableStreams{in, out}), err);
}

}  // namespace acfee
