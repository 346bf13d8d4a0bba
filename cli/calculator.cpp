/*
 * Runs one command line from parsing to exit status. A table request branches off first; a single
 * request passes the page checks, then calculate, then any sheet work, and each stage can end the
 * run with its own status. With JSON, rejections and missing results go to out; as plain text they
 * go to err.
 */
#include "cli/calculator.h"

#include <iostream>

#include "cli/calculation.h"
#include "cli/output.h"
#include "cli/request.h"
#include "cli/sheet_run.h"
#include "cli/table_run.h"
#include "cli/wizard_checks.h"

namespace acfee {

int run_calculator(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = parse_command_line(argc, argv, out, err);
  if (!parsed.request) return parsed.exit_status;
  const CalculatorRequest& request = *parsed.request;
  if (request.table.wanted()) return run_table(request.table, request.json, std::cin, out, err);

  // Must come before calculate, which expects texts that the page checks have accepted.
  if (const auto rejection = first_rejection(request)) {
    request.json ? print_rejection_json(*rejection, out) : print_rejection(*rejection, err);
    return exit_rejected;
  }
  const auto calculation = calculate(request);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) {
    request.json ? print_no_result_json(*reason, out) : print_no_result(*reason, err);
    return exit_no_result;
  }
  const auto& figures = std::get<Calculation>(calculation);

  const auto sheet_run = run_sheet_requests(request, figures, out, err);
  // An int here is a final exit status; otherwise the variant holds the sweep's figures.
  if (const int* status = std::get_if<int>(&sheet_run)) return *status;
  const auto& sweep = std::get<std::vector<ShareFigures>>(sheet_run);
  // JSON takes the figures and the sweep together, while plain output prints the sweep instead of
  // the figures.
  if (request.json) {
    print_figures_json(figures, out, sweep);
  } else if (request.sheet.sweep_shares) {
    print_sweep(sweep, figures.prices.base_fee_unit, out);
  } else {
    print_figures(figures, out);
  }
  return exit_success;
}

}  // namespace acfee
