#include "cli/wizard_checks.h"

#include <string_view>

#include "checks/page_checks.h"
#include "cli/field_options.h"

namespace acfee {
namespace {

// The members that fill `page`'s fields, in index order: looked up once, as a table is priced
// row after row.
template <std::size_t N, typename Texts, std::size_t M>
std::array<std::string Texts::*, N> members_of(const std::array<FieldOption<Texts>, M>& options,
                                               std::string_view page) {
  std::array<std::string Texts::*, N> members{};
  for (const auto& option : options) {
    if (option.page == page) members.at(static_cast<std::size_t>(option.index)) = option.text;
  }
  return members;
}

template <std::size_t N, typename Texts>
std::array<std::string, N> texts_of(const std::array<std::string Texts::*, N>& members,
                                    const Texts& texts) {
  std::array<std::string, N> result;
  for (std::size_t i = 0; i < N; ++i) result[i] = texts.*members[i];
  return result;
}

// An accepted page gives an empty optional, which lets the caller test and return in one
// statement.
std::optional<Rejection> rejection_of(std::string_view page, const CheckResult& result) {
  if (result.accepted) return std::nullopt;
  return Rejection{std::string(page), std::string(option_for_field(page, result.focus_index)),
                   result.focus_index, result.message};
}

}  // namespace

std::optional<Rejection> first_rejection(const CalculatorRequest& request) {
  static const auto d_dj = members_of<5>(cost_field_options, "Frm_d_dj");
  static const auto r_dj = members_of<3>(cost_field_options, "Frm_r_dj");
  static const auto s_dj = members_of<2>(cost_field_options, "Frm_s_dj");
  static const auto qt_dj = members_of<3>(cost_field_options, "Frm_qt_dj");
  static const auto n_dj = members_of<3>(cost_field_options, "Frm_n_dj");
  static const auto fpcs = members_of<4>(fan_coil_field_options, "Frm_fpcs");

  const CostTexts& cost = request.cost;
  // The wizard's order; the fan-coil page last, and only when its prices are asked for.
  if (auto r = rejection_of("Frm_d_dj", check_d_dj(texts_of(d_dj, cost)))) return r;
  if (auto r = rejection_of("Frm_r_dj", check_r_dj(texts_of(r_dj, cost)))) return r;
  if (auto r = rejection_of("Frm_s_dj", check_s_dj(texts_of(s_dj, cost)))) return r;
  if (auto r = rejection_of("Frm_qt_dj", check_qt_dj(texts_of(qt_dj, cost)))) return r;
  if (auto r = rejection_of("Frm_n_dj", check_n_dj(texts_of(n_dj, cost), cost.base_fee_mode))) {
    return r;
  }
  if (!request.fan_coil) return std::nullopt;
  return rejection_of("Frm_fpcs", check_fpcs(texts_of(fpcs, *request.fan_coil)));
}

}  // namespace acfee
