#include "run/sheet_run.h"

#include "calculator/calculate.h"
#include "calculator/first_rejection.h"
#include "run/file_rules.h"
#include "run/sheet_file.h"
#include "sheet/calculation_sheet.h"
#include "sheet/sheet_date.h"
#include "sheet/sheet_shares.h"

namespace acfee {
namespace {

SheetPlant sheet_plant(const PlantRequest& request, const SheetRequest& sheet) {
  return SheetPlant{sheet.plant_name, request.cost, request.fan_coil,
                    request.usage_fee_text.has_value(), request.base_fee_text.has_value()};
}

}  // namespace

SheetRunOutcome run_sheet_requests(const PlantRequest& request, const SheetRequest& sheet,
                                   const Calculation& calculation) {
  std::vector<ShareFigures> sweep;
  if (sheet.sweep_shares) {
    auto rows = fees_at_shares(request, *sheet.sweep_shares);
    if (auto* at = std::get_if<ShareNoResult>(&rows)) return std::move(*at);
    sweep = std::move(std::get<std::vector<ShareFigures>>(rows));
  }
  if (!sheet.sheet_path) return sweep;
  // Written at its name, not beside it: the sheet may go to a device or through a link.
  const NamedFile output{FileRole::calculation_sheet, *sheet.sheet_path};
  if (auto problem = check_outputs({}, std::span(&output, 1), OutputWay::at_its_name)) {
    return std::move(*problem);
  }

  const auto table = sheet_share_table(request, calculation);
  if (const auto* at = std::get_if<ShareNoResult>(&table)) return *at;
  const std::string page = calculation_sheet(sheet_plant(request, sheet), calculation,
                                             std::get<std::vector<ShareFigures>>(table),
                                             sheet.made_on.value_or(local_today()));
  if (auto failure = write_text_file(*sheet.sheet_path, page)) {
    Problem problem{ProblemKind::sheet_not_written};
    problem.file = *sheet.sheet_path;
    problem.role = FileRole::calculation_sheet;
    problem.reason = std::move(*failure);
    return problem;
  }
  return sweep;
}

std::optional<Problem> run_plant_sheet(const PlantRequest& request, const SheetRequest& sheet) {
  if (const auto rejection = first_rejection(request)) {
    Problem problem{ProblemKind::plant_rejected};
    problem.column_name = rejection->option;
    problem.page = rejection->page;
    problem.reason = rejection->message;
    return problem;
  }
  const auto calculation = calculate(request);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) {
    return Problem(ProblemKind::plant_without_result, std::string(no_result_message(*reason)));
  }
  const auto outcome = run_sheet_requests(request, sheet, std::get<Calculation>(calculation));
  if (const auto* problem = std::get_if<Problem>(&outcome)) return *problem;
  if (const auto* at = std::get_if<ShareNoResult>(&outcome)) {
    return Problem(ProblemKind::plant_without_result, std::string(no_result_message(at->reason)));
  }
  return std::nullopt;
}

}  // namespace acfee
