// Any field texts the pages' checks accept: the unit prices are either every step finite and
// already carried (its number text reads back as the very same double), or out of range; the
// page checks keep the zero divisors away, so no other reason can come back. The fan-coil
// prices from accepted parameters and any fee texts are finite, or out of range. Never an
// infinite or NaN figure.
//
// The input is one text per line, in the order of the wizard's fields:
//   lines 1-16  the sixteen cost fields, Frm_d_dj Txt1(0) to Frm_n_dj Txt1(2)
//   line 17     "area" charges the base fee by area, anything else by energy
//   lines 18-21 Frm_fpcs Txt(0) to Txt(3); the fan-coil part runs when line 18 is there
//   lines 22-23 the fee texts typed over on the result page, when there; otherwise the
//               "0.00#" texts of the computed fees

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "checks/page_checks.h"
#include "fuzz/fuzz_input.h"
#include "model/carry.h"
#include "model/fan_coil.h"
#include "model/field_texts.h"
#include "model/numbers.h"
#include "model/unit_prices.h"

namespace {

using namespace acfee;
using acfee::fuzz::require;

constexpr std::size_t cost_lines = 16;
constexpr std::size_t basis_line = 16;
constexpr std::size_t fan_coil_line = 17;
constexpr std::size_t fee_line = 21;
constexpr std::size_t line_count = 23;

template <std::size_t N>
std::array<std::string, N> texts_from(const std::vector<std::string>& lines, std::size_t first) {
  std::array<std::string, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = lines[first + i];
  return texts;
}

CostTexts cost_texts(const std::vector<std::string>& lines) {
  CostTexts t;
  std::string* const fields[cost_lines] = {
      &t.cooling_pump_kw,   &t.chilled_pump_kw,   &t.cooling_tower_kw, &t.chiller_input_kw,
      &t.power_price,       &t.staff_wages,       &t.work_days,        &t.operating_profit,
      &t.makeup_water,      &t.water_price,       &t.depreciation,     &t.maintenance_fund,
      &t.management_profit, &t.chiller_output_kw, &t.served_area,      &t.metered_percent};
  for (std::size_t i = 0; i < cost_lines; ++i) *fields[i] = lines[i];
  t.base_fee_mode = lines[basis_line] == "area" ? BaseFeeMode::ByArea : BaseFeeMode::ByEnergy;
  return t;
}

bool cost_pages_accept(const std::vector<std::string>& lines, BaseFeeMode mode) {
  return check_d_dj(texts_from<5>(lines, 0)).accepted &&
         check_r_dj(texts_from<3>(lines, 5)).accepted &&
         check_s_dj(texts_from<2>(lines, 8)).accepted &&
         check_qt_dj(texts_from<3>(lines, 10)).accepted &&
         check_n_dj(texts_from<3>(lines, 13), mode).accepted;
}

bool same_double(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void require_carried(double x) {
  require(std::isfinite(x));
  require(same_double(leading_number(number_text(x)), x));
}

void require_shown(double x) {
  require(std::isfinite(x));
  require(is_number(format_price(x)));
}

// `given`: how many lines the input holds, before the missing ones were added empty.
void check_fan_coil(const std::vector<std::string>& lines, std::size_t given,
                    const UnitPrices& prices, BaseFeeMode mode) {
  if (!check_fpcs(texts_from<4>(lines, fan_coil_line)).accepted) return;
  const FanCoilTexts texts{lines[fan_coil_line], lines[fan_coil_line + 1], lines[fan_coil_line + 2],
                           lines[fan_coil_line + 3]};
  const std::string usage_fee_text =
      given > fee_line ? lines[fee_line] : format_price(prices.usage_fee);
  const std::string base_fee_text =
      given > fee_line + 1 ? lines[fee_line + 1] : format_price(prices.base_fee);
  const auto result =
      compute_fan_coil_prices(fan_coil_inputs_from_texts(texts), leading_number(usage_fee_text),
                              leading_number(base_fee_text), mode);
  if (const auto* reason = std::get_if<NoResult>(&result)) {
    require(*reason == NoResult::out_of_range);
    return;
  }
  const auto& p = std::get<FanCoilPrices>(result);
  for (const double price :
       {p.high_time_price, p.middle_time_price, p.low_time_price, p.monthly_base_fee}) {
    require_shown(price);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto lines = acfee::fuzz::split(acfee::fuzz::as_text(data, size), '\n');
  const std::size_t given = lines.size();
  if (given < line_count) lines.resize(line_count);
  const CostTexts texts = cost_texts(lines);
  if (!cost_pages_accept(lines, texts.base_fee_mode)) return 0;

  const CostInputs inputs = cost_inputs_from_texts(texts);
  const auto steps = compute_unit_price_steps(inputs);
  if (const auto* reason = std::get_if<NoResult>(&steps)) {
    require(*reason == NoResult::out_of_range);
    return 0;
  }
  const auto& s = std::get<UnitPriceSteps>(steps);
  for (const double step :
       {s.total_input_kw, s.power_cost_per_hour, s.labour_cost_per_hour,
        s.power_labour_cost_per_hour, s.water_cost_per_hour, s.running_cost_per_hour,
        s.monthly_accruals, s.monthly_fixed_cost, s.unmetered_cost_per_hour,
        s.unmetered_cost_per_month, s.monthly_base_total, s.base_fee, s.metered_share_per_kw,
        s.usage_fee}) {
    require_carried(step);
  }
  const UnitPrices prices = unit_prices_of(s, texts.base_fee_mode);
  require(same_double(prices.usage_fee, s.usage_fee) && same_double(prices.base_fee, s.base_fee));
  require(prices.base_fee_unit == base_fee_unit(texts.base_fee_mode));
  require_shown(prices.usage_fee);
  require_shown(prices.base_fee);

  if (given > fan_coil_line) check_fan_coil(lines, given, prices, texts.base_fee_mode);
  return 0;
}
