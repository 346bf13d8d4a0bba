#include "cli/sheet_run.h"

#include "cli/metered_sweep.h"
#include "cli/output.h"
#include "cli/sheet_file.h"
#include "sheet/calculation_sheet.h"
#include "sheet/sheet_date.h"

namespace acfee {
namespace {

// The reason goes to `out` only as JSON. The line naming the share goes to `err` in both modes, so
// the JSON output stays parseable.
int report_no_result(const CalculatorRequest& request, const ShareNoResult& at, std::ostream& out,
                     std::ostream& err) {
  if (request.json) {
    print_no_result_json(at.reason, out);
  } else {
    print_no_result(at.reason, err);
  }
  err << "acfee-calc: at the metered share " << at.metered_percent_text << "%\n";
  return exit_no_result;
}

SheetPlant sheet_plant(const CalculatorRequest& request) {
  return SheetPlant{request.sheet.plant_name, request.cost, request.fan_coil,
                    request.usage_fee_text.has_value(), request.base_fee_text.has_value()};
}

}  // namespace

std::variant<std::vector<ShareFigures>, int> run_sheet_requests(const CalculatorRequest& request,
                                                                const Calculation& calculation,
                                                                std::ostream& out,
                                                                std::ostream& err) {
  std::vector<ShareFigures> sweep;
  if (request.sheet.sweep_shares) {
    auto rows = fees_at_shares(request, *request.sheet.sweep_shares);
    if (const auto* at = std::get_if<ShareNoResult>(&rows)) {
      return report_no_result(request, *at, out, err);
    }
    sweep = std::move(std::get<std::vector<ShareFigures>>(rows));
  }
  if (!request.sheet.sheet_path) return sweep;

  const auto table = sheet_share_table(request, calculation);
  if (const auto* at = std::get_if<ShareNoResult>(&table)) {
    return report_no_result(request, *at, out, err);
  }
  const std::string page = calculation_sheet(sheet_plant(request), calculation,
                                             std::get<std::vector<ShareFigures>>(table),
                                             request.sheet.made_on.value_or(local_today()));
  if (const auto failure = write_text_file(*request.sheet.sheet_path, page)) {
    err << "acfee-calc: cannot write the calculation sheet " << *request.sheet.sheet_path << ": "
        << *failure << '\n';
    return exit_usage_error;
  }
  return sweep;
}

}  // namespace acfee
