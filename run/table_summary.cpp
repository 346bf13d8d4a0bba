#include "run/table_summary.h"

#include <numeric>

namespace acfee {

namespace {

std::string joined(const std::vector<std::size_t>& lines, std::string_view separator) {
  std::string text;
  for (const std::size_t line : lines) {
    if (!text.empty()) text += separator;
    text += std::to_string(line);
  }
  return text;
}

}  // namespace

std::size_t TableSummary::rows() const {
  return std::accumulate(counts_.begin(), counts_.end(), std::size_t{0});
}

bool TableSummary::all_priced() const {
  return count(RowResult::accepted) == rows();
}

std::size_t TableSummary::count(RowResult result) const {
  return counts_.at(static_cast<std::size_t>(result));
}

std::string TableSummary::line(TableLanguage language) const {
  const auto n = [this](RowResult result) { return std::to_string(count(result)); };
  const std::size_t without = rows() - count(RowResult::accepted);
  const std::size_t more = without - first_lines_.size();
  if (language == TableLanguage::chinese) {
    std::string text = "acfee-calc: 共 " + std::to_string(rows()) + " 行：通过 " +
                       n(RowResult::accepted) + " 行，未通过 " + n(RowResult::rejected) +
                       " 行，无结果 " + n(RowResult::no_result) + " 行，格式错误 " +
                       n(RowResult::malformed) + " 行";
    if (without == 0) return text;
    text += "；未得出单价的行：第 " + joined(first_lines_, "、") + " 行";
    if (more > 0) text += "，另有 " + std::to_string(more) + " 行";
    return text;
  }
  std::string text = "acfee-calc: " + std::to_string(rows()) +
                     (rows() == 1 ? " row: " : " rows: ") + n(RowResult::accepted) + " priced, " +
                     n(RowResult::rejected) + " rejected, " + n(RowResult::no_result) +
                     " without a result, " + n(RowResult::malformed) + " malformed";
  if (without == 0) return text;
  text += std::string("; rows without figures: ") + (without == 1 ? "line " : "lines ") +
          joined(first_lines_, ", ");
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

}  // namespace acfee
