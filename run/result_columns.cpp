#include "run/result_columns.h"

#include <algorithm>

#include "model/field_catalogue.h"
#include "model/page_captions.h"

namespace acfee {

namespace {

constexpr std::string_view closing_colon = "：";

std::string caption(std::string_view text) {
  if (text.ends_with(closing_colon)) text.remove_suffix(closing_colon.size());
  return std::string(text);
}

// The fees as computed, apart from the fee columns of the input, which stand for fees typed over.
std::string recommended(std::string_view fee) {
  return "推荐" + caption(fee);
}

// The unrounded figure beside the one shown in the "0.00#" form.
std::string unrounded(std::string_view shown) {
  return shown.ends_with(closing_colon) ? caption(shown) + "（未舍入）"
                                        : std::string(shown) + "（未舍入）";
}

ResultColumns english_columns() {
  return {{"result", "usage_fee_text", "base_fee_text", "base_fee_unit", "usage_fee", "base_fee"},
          {"fan_coil_caption", "high_time_price_text", "middle_time_price_text",
           "low_time_price_text", "monthly_base_fee_text", "high_time_price", "middle_time_price",
           "low_time_price", "monthly_base_fee"},
          {"page", "option", "message"}};
}

ResultColumns chinese_columns() {
  using namespace captions;
  return {{"结果", recommended(usage_fee), recommended(base_fee), recommended(base_fee) + "单位",
           unrounded(recommended(usage_fee)), unrounded(recommended(base_fee))},
          {caption(fan_coil_price_page), caption(high_time_price), caption(middle_time_price),
           caption(low_time_price), caption(monthly_base_fee), unrounded(high_time_price),
           unrounded(middle_time_price), unrounded(low_time_price), unrounded(monthly_base_fee)},
          {"页面", "字段", "提示"}};
}

template <typename Fields>
const auto* field_of(const Fields& fields, std::string_view page, int index) {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& field) {
    return field.page == page && field.index == index;
  });
  return found == fields.end() ? nullptr : &*found;
}

}  // namespace

const ResultColumns& result_columns(TableLanguage language) {
  static const ResultColumns english = english_columns();
  static const ResultColumns chinese = chinese_columns();
  return language == TableLanguage::chinese ? chinese : english;
}

RejectedField rejected_field(const Rejection& rejection, TableLanguage language) {
  if (language == TableLanguage::english) return {rejection.page, rejection.option};
  // The field's caption as the table's columns name it, without the closing "：".
  const auto column =
      std::find_if(table_columns.begin(), table_columns.end(),
                   [&](const TableColumn& c) { return c.name == rejection.option; });
  const std::string_view field = column == table_columns.end() ? "" : column->caption;
  if (const auto* cost = field_of(cost_field_catalogue, rejection.page, rejection.focus_index)) {
    return {cost->page_caption, field};
  }
  if (const auto* fan = field_of(fan_coil_field_catalogue, rejection.page, rejection.focus_index)) {
    return {fan->page_caption, field};
  }
  return {rejection.page, field};
}

}  // namespace acfee
