#include "calculator/first_rejection.h"

#include <algorithm>
#include <string_view>

#include "checks/page_checks.h"
#include "model/field_catalogue.h"
#include "model/page_id.h"

namespace acfee {
namespace {

// Where field i of `page` stands among `fields` (the order the readings come in), for every i:
// looked up once, as a table is priced row after row.
template <std::size_t N, typename Texts, std::size_t M, typename Fields>
std::array<std::size_t, N> positions_of(const std::array<CatalogueField<Texts>, M>& options,
                                        PageId page_id, const Fields& fields) {
  const std::string_view page = page_name(page_id);
  std::array<std::size_t, N> positions{};
  for (const auto& option : options) {
    if (option.page != page) continue;
    const auto found = std::find(fields.begin(), fields.end(), option.text);
    positions.at(static_cast<std::size_t>(option.index)) =
        static_cast<std::size_t>(found - fields.begin());
  }
  return positions;
}

std::array<std::string CostTexts::*, 16> cost_text_members() {
  std::array<std::string CostTexts::*, 16> members{};
  std::transform(cost_fields.begin(), cost_fields.end(), members.begin(),
                 [](const CostField& field) { return field.text; });
  return members;
}

std::array<std::string FanCoilTexts::*, 4> fan_coil_text_members() {
  std::array<std::string FanCoilTexts::*, 4> members{};
  std::transform(fan_coil_field_catalogue.begin(), fan_coil_field_catalogue.end(), members.begin(),
                 [](const FanCoilCatalogueField& option) { return option.text; });
  return members;
}

template <std::size_t N, std::size_t M>
std::array<NumberReading, N> page_readings(const std::array<std::size_t, N>& positions,
                                           const std::array<NumberReading, M>& readings) {
  std::array<NumberReading, N> result;
  for (std::size_t i = 0; i < N; ++i) result[i] = readings.at(positions[i]);
  return result;
}

std::optional<Rejection> rejection_of(PageId page_id, const CheckResult& result) {
  if (result.accepted) return std::nullopt;
  const std::string_view page = page_name(page_id);
  return Rejection{std::string(page), std::string(option_for_field(page, result.focus_index)),
                   result.focus_index, result.message};
}

}  // namespace

std::optional<Rejection> first_rejection(const PlantRequest& request) {
  RequestReadings readings;
  for (std::size_t i = 0; i < cost_fields.size(); ++i) {
    readings.cost[i] = read_number(request.cost.*cost_fields[i].text);
  }
  readings.base_fee_mode = request.cost.base_fee_mode;
  if (request.fan_coil) {
    auto& fan_coil = readings.fan_coil.emplace();
    for (std::size_t i = 0; i < fan_coil_field_catalogue.size(); ++i) {
      fan_coil[i] = read_number(*request.fan_coil.*fan_coil_field_catalogue[i].text);
    }
  }
  return first_rejection(readings);
}

std::optional<Rejection> first_rejection(const RequestReadings& readings) {
  static const auto cost = cost_text_members();
  static const auto d_dj = positions_of<5>(cost_field_catalogue, PageId::Frm_d_dj, cost);
  static const auto r_dj = positions_of<3>(cost_field_catalogue, PageId::Frm_r_dj, cost);
  static const auto s_dj = positions_of<2>(cost_field_catalogue, PageId::Frm_s_dj, cost);
  static const auto qt_dj = positions_of<3>(cost_field_catalogue, PageId::Frm_qt_dj, cost);
  static const auto n_dj = positions_of<3>(cost_field_catalogue, PageId::Frm_n_dj, cost);
  static const auto fpcs =
      positions_of<4>(fan_coil_field_catalogue, PageId::Frm_fpcs, fan_coil_text_members());

  const CostReadings& c = readings.cost;
  // The wizard's order; the fan-coil page last, and only when its prices are asked for.
  if (auto r = rejection_of(PageId::Frm_d_dj, check_d_dj_readings(page_readings(d_dj, c))))
    return r;
  if (auto r = rejection_of(PageId::Frm_r_dj, check_r_dj_readings(page_readings(r_dj, c))))
    return r;
  if (auto r = rejection_of(PageId::Frm_s_dj, check_s_dj_readings(page_readings(s_dj, c))))
    return r;
  if (auto r = rejection_of(PageId::Frm_qt_dj, check_qt_dj_readings(page_readings(qt_dj, c))))
    return r;
  if (auto r = rejection_of(PageId::Frm_n_dj,
                            check_n_dj_readings(page_readings(n_dj, c), readings.base_fee_mode))) {
    return r;
  }
  if (!readings.fan_coil) return std::nullopt;
  return rejection_of(PageId::Frm_fpcs,
                      check_fpcs_readings(page_readings(fpcs, *readings.fan_coil)));
}

}  // namespace acfee
