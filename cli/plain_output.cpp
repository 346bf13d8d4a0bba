#include <string_view>

#include "cli/field_options.h"
#include "cli/output.h"
#include "model/numbers.h"

namespace acfee {
namespace {

// The captions of the result page's labels and of the fan-coil price page's labels.
constexpr std::string_view usage_fee_label = "使用费：";
constexpr std::string_view base_fee_label = "基本费：";
constexpr std::string_view usage_fee_unit = "元/KWh";
constexpr std::string_view high_time_price_label = "高档时间单价：";
constexpr std::string_view middle_time_price_label = "中档时间单价：";
constexpr std::string_view low_time_price_label = "低档时间单价：";
constexpr std::string_view monthly_base_fee_label = "月基本费单价：";
constexpr std::string_view time_price_unit = "元/小时";
constexpr std::string_view monthly_base_fee_unit = "元/月";

void print_line(std::ostream& out, std::string_view label, double figure, std::string_view unit) {
  out << label << format_price(figure) << ' ' << unit << '\n';
}

std::string_view hint(NoResult reason) {
  switch (reason) {
    case NoResult::work_days_zero:
      return "the working days are 0";
    case NoResult::chiller_output_zero:
      return "the chiller output is 0";
    case NoResult::served_area_zero:
      return "the served area is 0 while the base fee is charged by area";
    case NoResult::out_of_range:
      break;
  }
  return "a value is beyond the range of a double";
}

}  // namespace

void print_figures(const Calculation& calculation, std::ostream& out) {
  print_line(out, usage_fee_label, calculation.prices.usage_fee, usage_fee_unit);
  print_line(out, base_fee_label, calculation.prices.base_fee, calculation.prices.base_fee_unit);
  if (!calculation.fan_coil) return;
  const FanCoilPrices& prices = calculation.fan_coil->prices;
  out << calculation.fan_coil->caption << '\n';
  print_line(out, high_time_price_label, prices.high_time_price, time_price_unit);
  print_line(out, middle_time_price_label, prices.middle_time_price, time_price_unit);
  print_line(out, low_time_price_label, prices.low_time_price, time_price_unit);
  print_line(out, monthly_base_fee_label, prices.monthly_base_fee, monthly_base_fee_unit);
}

void print_sweep(std::span<const ShareFigures> sweep, std::string_view base_fee_unit,
                 std::ostream& out) {
  for (const ShareFigures& share : sweep) {
    out << share.metered_percent_text << "%  " << usage_fee_label
        << format_price(share.prices.usage_fee) << ' ' << usage_fee_unit << "  " << base_fee_label
        << format_price(share.prices.base_fee) << ' ' << base_fee_unit << '\n';
  }
}

void print_rejection(const Rejection& rejection, std::ostream& err) {
  err << rejection.message << '\n'
      << "acfee-calc: --" << rejection.option << " was rejected by page " << rejection.page
      << " (field " << field_array_name(rejection.page) << '(' << rejection.focus_index << "))\n";
}

void print_no_result(NoResult reason, std::ostream& err) {
  err << no_result_message(reason) << '\n'
      << "acfee-calc: the calculation has no result: " << hint(reason) << '\n';
}

}  // namespace acfee
