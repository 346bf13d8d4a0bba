#include "messages/messages.h"

#include <array>
#include <string_view>
#include <utility>

#include "model/quoted_text.h"

namespace acfee {

namespace {

// {file}, {other}, {role}, {other_role}, {line}, {column}, {caption}, {page}, {found},
// {found_quoted}, {reason}, {names} stand for the problem's parts; {: reason} for ": " and the
// reason when there is one ("：" in Chinese).
struct Wording {
  ProblemKind kind;
  std::string_view english;
  std::string_view chinese;
};

constexpr std::array<Wording, 30> catalogue{{
    {ProblemKind::input_unreadable, "acfee-calc: cannot read {file}{: reason}",
     "acfee-calc：无法读取 {file}{: reason}"},
    {ProblemKind::output_is_folder, "acfee-calc: cannot write {file}: it is a folder",
     "acfee-calc：无法写入 {file}：它是一个文件夹"},
    {ProblemKind::output_cannot_be_made, "acfee-calc: cannot write {file}{: reason}",
     "acfee-calc：无法写入 {file}{: reason}"},
    {ProblemKind::output_is_input, "acfee-calc: cannot write {file}: it is the input table {other}",
     "acfee-calc：无法写入 {file}：它是输入表 {other}"},
    {ProblemKind::outputs_clash, "acfee-calc: {role} and {other_role} name the same file {file}",
     "acfee-calc：{role} 与 {other_role} 指向同一个文件 {file}"},
    {ProblemKind::output_exists,
     "acfee-calc: {file} exists: a template does not replace a file (--force replaces it)",
     "acfee-calc：{file} 已存在：模板不覆盖已有的文件（确要替换请加 --force）"},
    {ProblemKind::output_not_written, "acfee-calc: {reason}", "acfee-calc：{reason}"},
    {ProblemKind::input_open_elsewhere,
     "acfee-calc: warning: {file} is open in a spreadsheet program ({other} is beside it): what "
     "is read is its last saved state",
     "acfee-calc：注意：{file} 正在电子表格程序中打开（旁边有 {other}）：读取的是它最后一次保存的"
     "内容"},
    {ProblemKind::table_unreadable, "acfee-calc: {file}: {reason}", "acfee-calc：{file}：{reason}"},
    {ProblemKind::bills_output_format,
     "acfee-calc: --output {file}: the bills table is written as .csv, .xlsx or .jsonl",
     "acfee-calc：--output {file}：账单表应写成 .csv、.xlsx 或 .jsonl 文件"},
    {ProblemKind::template_format, "acfee-calc: a template is written as .csv or .xlsx: {file}",
     "acfee-calc：模板应写成 .csv 或 .xlsx 文件：{file}"},
    {ProblemKind::month_not_a_month, "acfee-calc: --month \"{found}\" is not a month YYYY-MM",
     "acfee-calc：--month {found_quoted} 不是 YYYY-MM 形式的月份"},
    {ProblemKind::period_not_dates,
     "acfee-calc: --period {found_quoted} is not a period YYYY-MM-DD:YYYY-MM-DD",
     "acfee-calc：--period {found_quoted} 不是 YYYY-MM-DD:YYYY-MM-DD 形式的计费期间"},
    {ProblemKind::due_date_not_a_date,
     "acfee-calc: --due-date {found_quoted} is not a date YYYY-MM-DD",
     "acfee-calc：--due-date {found_quoted} 不是 YYYY-MM-DD 形式的日期"},
    {ProblemKind::both_standard_input,
     "acfee-calc: --bills and --fan-coil-models cannot both read standard input",
     "acfee-calc：--bills 与 --fan-coil-models 不能都读标准输入"},
    {ProblemKind::plant_rejected,
     "{reason}\nacfee-calc: --{column} was rejected by page {page}: no bill can be priced",
     "{reason}\nacfee-calc：{page}页面不接受{caption}（--{column}）：无法计算账单"},
    {ProblemKind::plant_without_result,
     "{reason}\nacfee-calc: the fees have no result: no bill can be priced",
     "{reason}\nacfee-calc：收费单价没有计算结果：无法计算账单"},
    {ProblemKind::fees_unusable, "acfee-calc: {reason}", "acfee-calc：{reason}"},
    {ProblemKind::models_unpriced, "acfee-calc: {file}: {reason}", "acfee-calc：{file}：{reason}"},
    {ProblemKind::model_rejected,
     "acfee-calc: {file}: line {line}: fan-coil model {found_quoted} is rejected: {reason}",
     "acfee-calc：{file}：第 {line} 行：风机盘管型号{found_quoted}未通过：{reason}"},
    {ProblemKind::bill_not_issued,
     "acfee-calc: {file}: the bill of {found_quoted} is not issued: {reason}",
     "acfee-calc：{file}：用户{found_quoted}的账单未开具：{reason}"},
    {ProblemKind::models_table_missing,
     "acfee-calc: {file}: line {line}: a fan-coil item (model {found_quoted}) and no models "
     "table: give --fan-coil-models FILE",
     "acfee-calc：{file}：第 {line} 行是风机盘管项（型号{found_quoted}），但未给出风机盘管型号"
     "表：请加 --fan-coil-models 文件"},
    {ProblemKind::plant_unknown,
     "acfee-calc: {file}: no plant is named {found_quoted}; the plants are: {names}",
     "acfee-calc：{file}：没有名称为{found_quoted}的机组；表中的机组有：{names}"},
    {ProblemKind::plant_repeated,
     "acfee-calc: {file}: the plant {found_quoted} is named on lines {names}",
     "acfee-calc：{file}：机组{found_quoted}出现在第 {names} 行"},
    {ProblemKind::plant_row_rejected,
     "{reason}\nacfee-calc: {file}: line {line}: plant {found_quoted}: column {column} was "
     "rejected by page {page}",
     "{reason}\nacfee-calc：{file}：第 {line} "
     "行：机组{found_quoted}的{caption}未通过“{other}”页面的"
     "检查"},
    {ProblemKind::plant_option_overrides,
     "acfee-calc: --{column} overrides column {column} of {file}, line {line} ({found_quoted})",
     "acfee-calc：--{column} 代替了 {file} 第 {line} 行的{caption}（{found_quoted}）"},
    {ProblemKind::notices_format, "acfee-calc: --notices {file}: this build writes no PDF",
     "acfee-calc：--notices {file}：此版本不能写 PDF"},
    {ProblemKind::cancelled, "acfee-calc: the run was stopped", "acfee-calc：运行已停止"},
    {ProblemKind::notices_without_plant_name,
     "acfee-calc: warning: the notices name no plant: give --plant-name NAME",
     "acfee-calc：注意：缴费通知单上没有机组名称，请用 --plant-name 给出"},
    {ProblemKind::sheet_not_written,
     "acfee-calc: cannot write the calculation sheet {file}: {reason}",
     "acfee-calc：无法写入计算书 {file}：{reason}"},
}};

// The same in the words of the bills window, which speaks to a clerk: no program name, the
// files by what they are.
constexpr std::array<std::pair<ProblemKind, std::string_view>, 30> window_catalogue{{
    {ProblemKind::input_unreadable, "无法读取{role}“{file}”{: reason}"},
    {ProblemKind::output_is_folder, "无法写入“{file}”：这是一个文件夹"},
    {ProblemKind::output_cannot_be_made, "无法写入“{file}”{: reason}"},
    {ProblemKind::output_is_input, "无法写入“{file}”：它就是{other_role}“{other}”"},
    {ProblemKind::outputs_clash, "{role}和{other_role}不能是同一个文件“{file}”"},
    {ProblemKind::output_exists, "“{file}”已存在，模板不覆盖已有的文件"},
    {ProblemKind::output_not_written, "写入失败：{reason}"},
    {ProblemKind::input_open_elsewhere,
     "注意：“{file}”正在电子表格程序中打开（旁边有“{other}”）：读取的是它最后一次保存的内容"},
    {ProblemKind::table_unreadable, "无法读取“{file}”：{reason}"},
    {ProblemKind::bills_output_format, "账单表“{file}”须保存为 .csv、.xlsx 或 .jsonl 文件"},
    {ProblemKind::template_format, "模板须保存为 .csv 或 .xlsx 文件：{file}"},
    {ProblemKind::month_not_a_month, "月份{found_quoted}不是“年-月”（YYYY-MM）"},
    {ProblemKind::period_not_dates, "计费期间{found_quoted}不是 YYYY-MM-DD:YYYY-MM-DD"},
    {ProblemKind::due_date_not_a_date, "缴费截止日期{found_quoted}不是 YYYY-MM-DD"},
    {ProblemKind::both_standard_input, "用量表和风机盘管型号表不能都从标准输入读取"},
    {ProblemKind::plant_rejected, "{reason}\n{page}未通过检查，无法计算账单"},
    {ProblemKind::plant_without_result, "{reason}\n收费单价无结果，无法计算账单"},
    {ProblemKind::fees_unusable, "收费单价无法用于计费：{reason}"},
    {ProblemKind::models_unpriced, "风机盘管型号表“{file}”：{reason}"},
    {ProblemKind::model_rejected,
     "风机盘管型号表第 {line} 行：型号{found_quoted}未通过检查：{reason}"},
    {ProblemKind::bill_not_issued, "用户{found_quoted}的账单未开具：{reason}"},
    {ProblemKind::models_table_missing,
     "用量表第 {line} 行是风机盘管项（型号{found_quoted}），请选择风机盘管型号表"},
    {ProblemKind::plant_unknown, "“{file}”中没有名称为{found_quoted}的机组；表中的机组有：{names}"},
    {ProblemKind::plant_repeated, "“{file}”中机组{found_quoted}出现在第 {names} 行"},
    {ProblemKind::plant_row_rejected,
     "{reason}\n“{file}”第 {line} 行：机组{found_quoted}的{caption}未通过“{other}”页面的检查"},
    {ProblemKind::plant_option_overrides, "{caption}代替了“{file}”第 {line} 行的{found_quoted}"},
    {ProblemKind::notices_without_plant_name, "注意：缴费通知单上没有机组名称"},
    {ProblemKind::notices_format, "此版本不能将缴费通知单保存为 PDF：{file}"},
    {ProblemKind::cancelled, "已取消"},
    {ProblemKind::sheet_not_written, "无法写入核算单“{file}”：{reason}"},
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

std::string_view wording_of(ProblemKind kind, TableLanguage language) {
  for (const Wording& wording : catalogue) {
    if (wording.kind == kind) {
      return language == TableLanguage::chinese ? wording.chinese : wording.english;
    }
  }
  return {};
}

template <typename Key, std::size_t size>
std::string_view look_up(const std::array<std::pair<Key, std::string_view>, size>& table, Key key) {
  for (const auto& [entry, text] : table) {
    if (entry == key) return text;
  }
  return {};
}

std::string joined_names(const Problem& problem, TableLanguage language) {
  std::string names;
  for (const std::string& name : problem.names) {
    if (!names.empty()) names += language == TableLanguage::chinese ? "、" : ", ";
    names += name;
  }
  return names;
}

std::string part(const Problem& problem, std::string_view name, TableLanguage language,
                 const RoleWords& roles) {
  if (name == "file") return problem.file;
  if (name == "other") return problem.other;
  if (name == "role") return std::string(look_up(roles, problem.role));
  if (name == "other_role") return std::string(look_up(roles, problem.other_role));
  if (name == "line") return std::to_string(problem.line);
  if (name == "column") return problem.column_name;
  if (name == "caption") return problem.column_caption;
  if (name == "page") return problem.page;
  if (name == "found") return escaped_for_message(problem.found);
  if (name == "found_quoted") return quoted_text(problem.found);
  if (name == "names") return joined_names(problem, language);
  const std::string reason = reason_of(problem, language);
  if (name == "reason") return reason;
  if (name == ": reason") {
    if (reason.empty()) return "";
    return (language == TableLanguage::chinese ? "：" : ": ") + reason;
  }
  return {};
}

// The form with each {part} replaced by the problem's.
std::string filled(std::string_view form, const Problem& problem, TableLanguage language,
                   const RoleWords& roles) {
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
    text += part(problem, form.substr(open + 1, close - open - 1), language, roles);
    at = close + 1;
  }
  return text;
}

}  // namespace

std::string reason_of(const Problem& problem, TableLanguage language) {
  if (problem.row_fault) return row_fault_text(*problem.row_fault, language);
  if (problem.header_fault) return header_fault_text(*problem.header_fault, language);
  if (language == TableLanguage::chinese && !problem.reason_chinese.empty()) {
    return problem.reason_chinese;
  }
  return problem.reason;
}

std::string message_of(const Problem& problem, TableLanguage language) {
  const TableLanguage spoken = problem.language.value_or(language);
  return filled(wording_of(problem.kind, spoken), problem, spoken, role_options);
}

std::string chinese_message_of(const Problem& problem) {
  return filled(look_up(window_catalogue, problem.kind), problem, TableLanguage::chinese,
                role_names);
}

}  // namespace acfee
