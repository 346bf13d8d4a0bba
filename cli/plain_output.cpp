#include <string_view>

#include "cli/output.h"
#include "model/field_catalogue.h"
#include "model/numbers.h"
#include "model/page_captions.h"

namespace acfee {
namespace {

// Nothing is written between label and figure, so any colon or space there has to be part of the
// label.
void print_line(std::ostream& out, std::string_view label, double figure, std::string_view unit) {
  out << label << format_price(figure) << ' ' << unit << '\n';
}

// The switch has no default, so compilers that check enum switches can warn when a new reason
// lacks a case. out_of_range breaks out to the final return.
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
  print_line(out, captions::usage_fee, calculation.prices.usage_fee, captions::usage_fee_unit);
  // The unit comes from the calculation and not from the captions, because the base fee may be
  // charged per kW or per square metre.
  print_line(out, captions::base_fee, calculation.prices.base_fee,
             calculation.prices.base_fee_unit);
  if (!calculation.fan_coil) return;
  const FanCoilPrices& prices = calculation.fan_coil->prices;
  out << calculation.fan_coil->caption << '\n';
  print_line(out, captions::high_time_price, prices.high_time_price, captions::time_price_unit);
  print_line(out, captions::middle_time_price, prices.middle_time_price, captions::time_price_unit);
  print_line(out, captions::low_time_price, prices.low_time_price, captions::time_price_unit);
  print_line(out, captions::monthly_base_fee, prices.monthly_base_fee,
             captions::monthly_base_fee_unit);
}

// Each share is printed as its original text, not as a reformatted number. One unit serves all
// lines, since the charging basis is the same at each share.
void print_sweep(std::span<const ShareFigures> sweep, std::string_view base_fee_unit,
                 std::ostream& out) {
  for (const ShareFigures& share : sweep) {
    out << share.metered_percent_text << "%  " << captions::usage_fee
        << format_price(share.prices.usage_fee) << ' ' << captions::usage_fee_unit << "  "
        << captions::base_fee << format_price(share.prices.base_fee) << ' ' << base_fee_unit
        << '\n';
  }
}

void print_rejection(const Rejection& rejection, TableLanguage language, std::ostream& err) {
  const std::string field = std::string(field_array_name(rejection.page)) + '(' +
                            std::to_string(rejection.focus_index) + ')';
  err << rejection.message << '\n';
  if (language != TableLanguage::chinese) {
    err << "acfee-calc: --" << rejection.option << " was rejected by page " << rejection.page
        << " (field " << field << ")\n";
    return;
  }
  // The page and the field as the wizard shows them.
  std::string_view page_caption = rejection.page;
  std::string_view caption = rejection.option;
  const auto name_caption = [&](const auto& catalogue) {
    for (const auto& entry : catalogue) {
      if (entry.name != rejection.option) continue;
      page_caption = entry.page_caption;
      caption = entry.caption;
      if (caption.ends_with("：")) caption.remove_suffix(std::string_view("：").size());
    }
  };
  name_caption(cost_field_catalogue);
  name_caption(fan_coil_field_catalogue);
  err << "acfee-calc：“" << page_caption << "”页面不接受" << caption << "（--" << rejection.option
      << "，字段 " << field << "）\n";
}

void print_no_result(NoResult reason, std::ostream& err) {
  err << no_result_message(reason) << '\n'
      << "acfee-calc: the calculation has no result: " << hint(reason) << '\n';
}

}  // namespace acfee
