#include "cli/wizard_checks.h"

#include <functional>
#include <string_view>

#include "checks/page_checks.h"
#include "cli/field_options.h"

namespace acfee {
namespace {

struct PageCheck {
  std::string_view page;
  std::function<CheckResult()> run;
};

template <std::size_t N>
std::array<std::string, N> cost_page_texts(std::string_view page, const CostTexts& cost) {
  return page_texts<N>(cost_field_options, page, cost);
}

}  // namespace

std::optional<Rejection> first_rejection(const CalculatorRequest& request) {
  const CostTexts& cost = request.cost;
  const PageCheck pages[] = {
      {"Frm_d_dj", [&] { return check_d_dj(cost_page_texts<5>("Frm_d_dj", cost)); }},
      {"Frm_r_dj", [&] { return check_r_dj(cost_page_texts<3>("Frm_r_dj", cost)); }},
      {"Frm_s_dj", [&] { return check_s_dj(cost_page_texts<2>("Frm_s_dj", cost)); }},
      {"Frm_qt_dj", [&] { return check_qt_dj(cost_page_texts<3>("Frm_qt_dj", cost)); }},
      {"Frm_n_dj",
       [&] { return check_n_dj(cost_page_texts<3>("Frm_n_dj", cost), cost.base_fee_mode); }},
      {"Frm_fpcs",
       [&] {
         if (!request.fan_coil) return CheckResult::accept();
         return check_fpcs(page_texts<4>(fan_coil_field_options, "Frm_fpcs", *request.fan_coil));
       }},
  };
  for (const PageCheck& check : pages) {
    const CheckResult result = check.run();
    if (!result.accepted) {
      return Rejection{std::string(check.page),
                       std::string(option_for_field(check.page, result.focus_index)),
                       result.focus_index, result.message};
    }
  }
  return std::nullopt;
}

}  // namespace acfee
