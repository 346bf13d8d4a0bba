#include "cli/messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace acfee {

namespace {

// {file}, {other}, {role}, {other_role}, {line}, {column}, {page}, {found}, {reason} stand for
// the problem's parts; {: reason} for ": " and the reason when there is one.
constexpr std::array<std::pair<ProblemKind, std::string_view>, 19> catalogue{{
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
    {ProblemKind::sheet_not_written,
     "acfee-calc: cannot write the calculation sheet {file}: {reason}"},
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

template <typename Key, std::size_t size>
std::string_view look_up(const std::array<std::pair<Key, std::string_view>, size>& table, Key key) {
  for (const auto& [entry, text] : table) {
    if (entry == key) return text;
  }
  return {};
}

std::string part(const Problem& problem, std::string_view name) {
  if (name == "file") return problem.file;
  if (name == "other") return problem.other;
  if (name == "role") return std::string(look_up(role_options, problem.role));
  if (name == "other_role") return std::string(look_up(role_options, problem.other_role));
  if (name == "line") return std::to_string(problem.line);
  if (name == "column") return problem.column_name;
  if (name == "page") return problem.page;
  if (name == "found") return problem.found;
  if (name == "reason") return problem.reason;
  if (name == ": reason") return problem.reason.empty() ? "" : ": " + problem.reason;
  return {};
}

std::string joined(std::span<const std::size_t> lines, std::string_view separator) {
  std::string text;
  for (const std::size_t line : lines) {
    if (!text.empty()) text += separator;
    text += std::to_string(line);
  }
  return text;
}

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

}  // namespace

std::string message_of(const Problem& problem) {
  const std::string_view form = look_up(catalogue, problem.kind);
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
    text += part(problem, form.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return text;
}

std::string summary_line_of(const TableSummary& summary, TableLanguage language) {
  const auto n = [&summary](RowResult result) { return std::to_string(summary.count(result)); };
  const std::size_t rows = summary.rows();
  const std::size_t without = rows - summary.count(RowResult::accepted);
  const std::size_t more = summary.lines_not_named();
  if (language == TableLanguage::chinese) {
    std::string text = "acfee-calc: 共 " + std::to_string(rows) + " 行：通过 " +
                       n(RowResult::accepted) + " 行，未通过 " + n(RowResult::rejected) +
                       " 行，无结果 " + n(RowResult::no_result) + " 行，格式错误 " +
                       n(RowResult::malformed) + " 行";
    if (without == 0) return text;
    text += "；未得出单价的行：第 " + joined(summary.first_lines(), "、") + " 行";
    if (more > 0) text += "，另有 " + std::to_string(more) + " 行";
    return text;
  }
  std::string text = "acfee-calc: " + std::to_string(rows) + (rows == 1 ? " row: " : " rows: ") +
                     n(RowResult::accepted) + " priced, " + n(RowResult::rejected) + " rejected, " +
                     n(RowResult::no_result) + " without a result, " + n(RowResult::malformed) +
                     " malformed";
  if (without == 0) return text;
  text += std::string("; rows without figures: ") + (without == 1 ? "line " : "lines ") +
          joined(summary.first_lines(), ", ");
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

std::string progress_line_of(const TableProgressState& state) {
  const double seconds = state.elapsed.count();
  const std::string per_second = std::to_string(
      seconds > 0 ? static_cast<std::uintmax_t>(std::llround(state.rows / seconds)) : 0);
  const std::string share =
      state.size > 0
          ? std::to_string(std::min<std::uintmax_t>(state.read, state.size) * 100 / state.size) +
                "%"
          : "";
  if (state.language == TableLanguage::chinese) {
    std::string line = "acfee-calc: 已处理 " + std::to_string(state.rows) + " 行，每秒 " +
                       per_second + " 行，已用 " + seconds_text(seconds) + " 秒";
    if (!share.empty()) line += "，已读 " + share;
    return line;
  }
  std::string line = "acfee-calc: " + std::to_string(state.rows) + " rows, " + per_second +
                     " rows/s, " + seconds_text(seconds) + " s";
  if (!share.empty()) line += ", " + share + " read";
  return line;
}

}  // namespace acfee
