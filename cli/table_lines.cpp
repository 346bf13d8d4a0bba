#include "cli/table_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace acfee {

namespace {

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
