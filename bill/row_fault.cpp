#include "bill/row_fault.h"

#include "bill/bill.h"
#include "bill/quantity.h"
#include "model/quoted_text.h"

namespace acfee {

namespace {

using K = RowFaultKind;

std::string names_of(const std::vector<UsageColumn>& columns, TableLanguage language) {
  const bool chinese = language == TableLanguage::chinese;
  std::string names;
  for (const UsageColumn column : columns) {
    if (!names.empty()) names += chinese ? "、" : ", ";
    names += chinese ? column_caption(column) : column_name(column);
  }
  return names;
}

std::string figure_name(BillFigure figure, TableLanguage language) {
  const bool chinese = language == TableLanguage::chinese;
  switch (figure) {
    case BillFigure::usage_amount:
      return chinese ? "使用费金额" : "the usage amount";
    case BillFigure::base_amount:
      return chinese ? "基本费金额" : "the base amount";
    case BillFigure::kwh_equivalent:
      return chinese ? "折合用冷量" : "the kWh-equivalent";
  }
  return {};
}

std::string figure_bound(BillFigure figure, TableLanguage language) {
  if (figure == BillFigure::kwh_equivalent) {
    return fixed_text(max_item_kwh_billionths, kwh_equivalent_scale) +
           (language == TableLanguage::chinese ? " KWh" : " kWh");
  }
  return yuan_text(max_amount_fen) + (language == TableLanguage::chinese ? " 元" : " yuan");
}

std::string quantity_bound() {
  return fixed_text(max_quantity_thousandths, quantity_decimals);
}

std::string english(const RowFault& f) {
  const std::string cell = std::string(column_name(f.column)) + " " + quoted_text(f.found);
  switch (f.kind) {
    case K::record_incomplete:
      return f.detail;
    case K::beyond_header:
      return "the row has " + std::to_string(f.count) + " cell" + (f.count > 1 ? "s" : "") +
             " with text beyond the header's " + std::to_string(f.limit) + " columns";
    case K::cell_too_long:
      return std::string(column_name(f.column)) + " is too long: " + std::to_string(f.count) +
             " characters, more than " + std::to_string(f.limit);
    case K::no_user:
      return "the row names no user";
    case K::both_kinds:
      return "the row is both a fan-coil item (" + names_of(f.given, TableLanguage::english) +
             ") and a metered item (" + names_of(f.other_given, TableLanguage::english) + ")";
    case K::neither_kind:
      return "the row is neither a fan-coil item (fan-coil-model) nor a metered item "
             "(metered-kwh)";
    case K::not_a_number:
      return cell + " is not a number";
    case K::full_width_digits:
      return cell + " is not a number: it has full-width digits, type " + quoted_text(f.detail);
    case K::thousands_separator:
      return cell + " is not a number: it has thousands separators, type " + quoted_text(f.detail);
    case K::negative:
      return cell + " is negative";
    case K::too_many_decimals:
      return cell + " has more than " + std::to_string(quantity_decimals) + " decimals";
    case K::beyond_quantity:
      return cell + " is beyond " + quantity_bound();
    case K::not_whole:
      return cell + " is not a whole number";
    case K::model_missing:
      return "a fan-coil item without a fan-coil-model";
    case K::model_unknown:
      return "fan-coil model " + quoted_text(f.found) + " is not in the models table";
    case K::model_rejected:
      return "fan-coil model " + quoted_text(f.found) + " is rejected (models table line " +
             std::to_string(f.count) + "): " + f.detail;
    case K::energy_missing:
      return "a metered item without metered-kwh";
    case K::basis_missing:
      return "a metered item without " + std::string(column_name(f.column)) +
             ", which the base fee is charged on " +
             (f.column == UsageColumn::area ? "by area" : "by energy");
    case K::reading_missing:
      return std::string(column_name(f.column == UsageColumn::current_reading
                                         ? UsageColumn::previous_reading
                                         : UsageColumn::current_reading)) +
             " is given without " + std::string(column_name(f.column));
    case K::reading_decreased:
      return "current-reading " + quoted_text(f.found) + " is below previous-reading " +
             quoted_text(f.detail);
    case K::energy_too_fine:
      return "the readings' energy " + f.found + " has more than " +
             std::to_string(quantity_decimals) + " decimals";
    case K::readings_disagree:
      return "metered-kwh " + quoted_text(f.found) + " is not the readings' energy " + f.detail;
    case K::figure_unreckonable:
      return figure_name(f.figure, TableLanguage::english) + " is beyond what a bill can reckon";
    case K::figure_beyond:
      return figure_name(f.figure, TableLanguage::english) + " is beyond " +
             figure_bound(f.figure, TableLanguage::english);
    case K::total_beyond:
      return "the total " + f.found + " is beyond " +
             figure_bound(BillFigure::usage_amount, TableLanguage::english);
  }
  return {};
}

std::string chinese(const RowFault& f) {
  constexpr TableLanguage zh = TableLanguage::chinese;
  const std::string cell = std::string(column_caption(f.column)) + quoted_text(f.found);
  switch (f.kind) {
    case K::record_incomplete:
      return f.detail_chinese.empty() ? f.detail : f.detail_chinese;
    case K::beyond_header:
      return "该行有 " + std::to_string(f.count) + " 个单元格在表头的 " + std::to_string(f.limit) +
             " 列之外填有内容";
    case K::cell_too_long:
      return std::string(column_caption(f.column)) + "过长：" + std::to_string(f.count) +
             " 个字符，最多 " + std::to_string(f.limit) + " 个";
    case K::no_user:
      return "该行未填用户";
    case K::both_kinds:
      return "该行既是风机盘管项（" + names_of(f.given, zh) + "）又是计量项（" +
             names_of(f.other_given, zh) + "）";
    case K::neither_kind:
      return "该行既不是风机盘管项（风机盘管型号），也不是计量项（用冷量或读数）";
    case K::not_a_number:
      return cell + "不是数字";
    case K::full_width_digits:
      return cell + "含全角数字，请用半角数字输入：" + quoted_text(f.detail);
    case K::thousands_separator:
      return cell + "含千位分隔符，请去掉逗号输入：" + quoted_text(f.detail);
    case K::negative:
      return cell + "为负数";
    case K::too_many_decimals:
      return cell + "的小数超过 " + std::to_string(quantity_decimals) + " 位";
    case K::beyond_quantity:
      return cell + "超过 " + quantity_bound();
    case K::not_whole:
      return cell + "不是整数";
    case K::model_missing:
      return "风机盘管项未填风机盘管型号";
    case K::model_unknown:
      return "风机盘管型号" + quoted_text(f.found) + "不在型号表中";
    case K::model_rejected:
      return "风机盘管型号" + quoted_text(f.found) + "未通过（型号表第 " + std::to_string(f.count) +
             " 行）：" + (f.detail_chinese.empty() ? f.detail : f.detail_chinese);
    case K::energy_missing:
      return "计量项未填用冷量，也未填上月读数和本月读数";
    case K::basis_missing:
      return "计量项未填" + std::string(column_caption(f.column)) + "，本月" +
             (f.column == UsageColumn::area ? "按面积取基本费" : "按能量取基本费");
    case K::reading_missing:
      return "填了" +
             std::string(column_caption(f.column == UsageColumn::current_reading
                                            ? UsageColumn::previous_reading
                                            : UsageColumn::current_reading)) +
             "，未填" + std::string(column_caption(f.column));
    case K::reading_decreased:
      return "本月读数小于上月读数：本月读数" + quoted_text(f.found) + "，上月读数" +
             quoted_text(f.detail);
    case K::energy_too_fine:
      return "读数之差乘倍率得 " + f.found + "，小数超过 " + std::to_string(quantity_decimals) +
             " 位";
    case K::readings_disagree:
      return "用冷量" + quoted_text(f.found) + "与读数算得的 " + f.detail + " 不符";
    case K::figure_unreckonable:
      return figure_name(f.figure, zh) + "超出账单能计算的范围";
    case K::figure_beyond:
      return figure_name(f.figure, zh) + "超过 " + figure_bound(f.figure, zh);
    case K::total_beyond:
      return "合计 " + f.found + " 元超过 " + figure_bound(BillFigure::usage_amount, zh);
  }
  return {};
}

}  // namespace

std::string row_fault_reason(const RowFault& fault, TableLanguage language) {
  return language == TableLanguage::chinese ? chinese(fault) : english(fault);
}

std::string row_fault_text(const RowFault& fault, TableLanguage language) {
  const std::string text = row_fault_reason(fault, language);
  if (fault.line == 0) return text;
  return language == TableLanguage::chinese ? "第 " + std::to_string(fault.line) + " 行：" + text
                                            : "line " + std::to_string(fault.line) + ": " + text;
}

std::string row_faults_text(const std::vector<RowFault>& faults, TableLanguage language,
                            std::string_view separator) {
  std::string joined;
  for (const RowFault& fault : faults) {
    if (!joined.empty()) joined += separator;
    joined += row_fault_text(fault, language);
  }
  return joined;
}

}  // namespace acfee
