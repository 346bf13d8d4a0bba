#include "calculator/calculation_json.h"
#include "cli/output.h"

namespace acfee {

void print_figures_json(const Calculation& calculation, std::ostream& out,
                        std::span<const ShareFigures> sweep) {
  Json json = figures_json(calculation);
  if (!sweep.empty()) json["sweep"] = sweep_json(sweep);
  print_json_line(json, out);
}

void print_rejection_json(const Rejection& rejection, std::ostream& out) {
  print_json_line(rejection_json(rejection), out);
}

void print_no_result_json(NoResult reason, std::ostream& out) {
  print_json_line(no_result_json(reason), out);
}

}  // namespace acfee
