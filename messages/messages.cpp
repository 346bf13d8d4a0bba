#include "messages/messages.h"

#include <array>
#include <string_view>
#include <utility>

namespace acfee {

namespace {

// {file}, {other}, {role}, {other_role}, {line}, {column}, {page}, {found}, {reason} stand for
// the problem's parts; {: reason} for ": " and the reason when there is one ({：reason} for
// the full-width colon and the reason).
constexpr std::array<std::pair<ProblemKind, std::string_view>, 21> catalogue{{
    {ProblemKind::input_unreadable, "acfee-calc: cannot read {file}{: reason}"},
    {ProblemKind::output_is_folder, "acfee-calc: cannot write {file}: it is a folder"},
    {ProblemKind::output_cannot_be_made, "acfee-calc: cannot write {file}{: reason}"},
    {ProblemKind::output_is_input,
     "acfee-calc: cannot write {file}: it is the input table {other}"},
    {ProblemKind::outputs_clash, "acfee-calc: {role} and {other_role} name the same file {file}"},
    {ProblemKind::output_not_written, "acfee-calc: {reason}"},
    {ProblemKind::table_unreadable, "acfee-calc: {file}: {reason}"},
    {ProblemKind::bills_output_format,
     "acfee-calc: --output {file}: the bills table is written as .csv, .xlsx or .jsonl"},
    {ProblemKind::template_format, "acfee-calc: a template is written as .csv or .xlsx: {file}"},
    {ProblemKind::month_not_a_month, "acfee-calc: --month \"{found}\" is not a month YYYY-MM"},
    {ProblemKind::both_standard_input,
     "acfee-calc: --bills and --fan-coil-models cannot both read standard input"},
    {ProblemKind::plant_rejected,
     "{reason}\nacfee-calc: --{column} was rejected by page {page}: no bill can be priced"},
    {ProblemKind::plant_without_result,
     "{reason}\nacfee-calc: the fees have no result: no bill can be priced"},
    {ProblemKind::fees_unusable, "acfee-calc: {reason}"},
    {ProblemKind::bill_table_unreadable, "acfee-calc: {reason}"},
    {ProblemKind::models_unpriced, "acfee-calc: {file}: {reason}"},
    {ProblemKind::model_rejected,
     "acfee-calc: {file}: line {line}: fan-coil model \"{found}\" is rejected: {reason}"},
    {ProblemKind::bill_not_issued,
     "acfee-calc: {file}: the bill of \"{found}\" is not issued: {reason}"},
    {ProblemKind::notices_format, "acfee-calc: --notices {file}: this build writes no PDF"},
    {ProblemKind::cancelled, "acfee-calc: the run was stopped"},
    {ProblemKind::sheet_not_written,
     "acfee-calc: cannot write the calculation sheet {file}: {reason}"},
}};

// The same in the words of the bills window, which speaks to a clerk: no program name, the
// files by what they are, the reasons as the layer below gave them.
constexpr std::array<std::pair<ProblemKind, std::string_view>, 21> chinese_catalogue{{
    {ProblemKind::input_unreadable, "无法读取{role}“{file}”{：reason}"},
    {ProblemKind::output_is_folder, "无法写入“{file}”：这是一个文件夹"},
    {ProblemKind::output_cannot_be_made, "无法写入“{file}”{：reason}"},
    {ProblemKind::output_is_input, "无法写入“{file}”：它就是{other_role}“{other}”"},
    {ProblemKind::outputs_clash, "{role}和{other_role}不能是同一个文件“{file}”"},
    {ProblemKind::output_not_written, "写入失败：{reason}"},
    {ProblemKind::table_unreadable, "无法读取“{file}”：{reason}"},
    {ProblemKind::bills_output_format, "账单表“{file}”须保存为 .csv、.xlsx 或 .jsonl 文件"},
    {ProblemKind::template_format, "模板须保存为 .csv 或 .xlsx 文件：{file}"},
    {ProblemKind::month_not_a_month, "月份“{found}”不是“年-月”（YYYY-MM）"},
    {ProblemKind::both_standard_input, "用量表和风机盘管型号表不能都从标准输入读取"},
    {ProblemKind::plant_rejected, "{reason}\n{page}未通过检查，无法计算账单"},
    {ProblemKind::plant_without_result, "{reason}\n收费单价无结果，无法计算账单"},
    {ProblemKind::fees_unusable, "收费单价无法用于计费：{reason}"},
    {ProblemKind::bill_table_unreadable, "无法读取表格：{reason}"},
    {ProblemKind::models_unpriced, "风机盘管型号表“{file}”：{reason}"},
    {ProblemKind::model_rejected, "风机盘管型号“{found}”未通过检查：{reason}"},
    {ProblemKind::bill_not_issued, "用户“{found}”的账单未开具：{reason}"},
    {ProblemKind::notices_format, "此版本不能将缴费通知单保存为 PDF：{file}"},
    {ProblemKind::cancelled, "已取消"},
    {ProblemKind::sheet_not_written, "无法写入核算单“{file}”：{reason}"},
}};

// The option that names each file.
constexpr std::array<std::pair<FileRole, std::string_view>, 9> role_options{{
    {FileRole::plant_table, "--table"},
    {FileRole::priced_table, "--output"},
    {FileRole::calculation_sheets, "--sheet"},
    {FileRole::calculation_sheet, "--sheet"},
    {FileRole::usage_table, "--bills"},
    {FileRole::models_table, "--fan-coil-models"},
    {FileRole::bills_table, "--output"},
    {FileRole::notices, "--notices"},
    {FileRole::template_table, "--table-template"},
}};

// What each file is, to a clerk.
constexpr std::array<std::pair<FileRole, std::string_view>, 9> role_names{{
    {FileRole::plant_table, "收费核算表"},
    {FileRole::priced_table, "核算结果表"},
    {FileRole::calculation_sheets, "核算单"},
    {FileRole::calculation_sheet, "核算单"},
    {FileRole::usage_table, "用量表"},
    {FileRole::models_table, "风机盘管型号表"},
    {FileRole::bills_table, "账单表"},
    {FileRole::notices, "缴费通知单"},
    {FileRole::template_table, "模板"},
}};

using RoleWords = std::array<std::pair<FileRole, std::string_view>, 9>;

template <typename Key, std::size_t size>
std::string_view look_up(const std::array<std::pair<Key, std::string_view>, size>& table, Key key) {
  for (const auto& [entry, text] : table) {
    if (entry == key) return text;
  }
  return {};
}

std::string part(const Problem& problem, std::string_view name, const RoleWords& roles) {
  if (name == "file") return problem.file;
  if (name == "other") return problem.other;
  if (name == "role") return std::string(look_up(roles, problem.role));
  if (name == "other_role") return std::string(look_up(roles, problem.other_role));
  if (name == "line") return std::to_string(problem.line);
  if (name == "column") return problem.column_name;
  if (name == "page") return problem.page;
  if (name == "found") return problem.found;
  if (name == "reason") return problem.reason;
  if (name == ": reason") return problem.reason.empty() ? "" : ": " + problem.reason;
  if (name == "：reason") return problem.reason.empty() ? "" : "：" + problem.reason;
  return {};
}

// The form with each {part} replaced by the problem's.
std::string filled(std::string_view form, const Problem& problem, const RoleWords& roles) {
  std::string text;
  std::size_t at = 0;
  while (at < form.size()) {
    const std::size_t open = form.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : form.find('}', open);
    if (close == std::string_view::npos) {
      text += form.substr(at);
      break;
    }
    text += form.substr(at, open - at);
    text += part(problem, form.substr(open + 1, close - open - 1), roles);
    at = close + 1;
  }
  return text;
}

}  // namespace

std::string message_of(const Problem& problem) {
  return filled(look_up(catalogue, problem.kind), problem, role_options);
}

std::string chinese_message_of(const Problem& problem) {
  return filled(look_up(chinese_catalogue, problem.kind), problem, role_names);
}

}  // namespace acfee
