// The summary line a table run ends with, counted by the run and worded by acfee-calc, in both
// languages.

#include <gtest/gtest.h>

#include <string>

#include "cli/table_lines.h"
#include "run/table_summary.h"

namespace acfee {
namespace {

TableSummary summary_of(std::initializer_list<std::pair<RowResult, std::size_t>> rows) {
  TableSummary summary;
  for (const auto& [result, line] : rows) summary.add(result, line);
  return summary;
}

TEST(TableSummary, CountsEachResultAndNamesTheFirstLinesWithoutFigures) {
  using enum RowResult;
  const struct {
    TableSummary summary;
    std::string english, chinese;
  } cases[] = {
      {summary_of({}), "acfee-calc: 0 rows: 0 priced, 0 rejected, 0 without a result, 0 malformed",
       "acfee-calc: 共 0 行：通过 0 行，未通过 0 行，无结果 0 行，格式错误 0 行"},
      {summary_of({{accepted, 2}}),
       "acfee-calc: 1 row: 1 priced, 0 rejected, 0 without a result, 0 malformed",
       "acfee-calc: 共 1 行：通过 1 行，未通过 0 行，无结果 0 行，格式错误 0 行"},
      {summary_of({{accepted, 2}, {rejected, 3}, {accepted, 5}}),
       "acfee-calc: 3 rows: 2 priced, 1 rejected, 0 without a result, 0 malformed; rows without "
       "figures: line 3",
       "acfee-calc: 共 3 行：通过 2 行，未通过 1 行，无结果 0 行，格式错误 0 "
       "行；未得出单价的行：第 "
       "3 行"},
      {summary_of({{rejected, 2},
                   {no_result, 3},
                   {malformed, 4},
                   {accepted, 5},
                   {rejected, 7},
                   {rejected, 9},
                   {malformed, 10},
                   {no_result, 12}}),
       "acfee-calc: 8 rows: 1 priced, 3 rejected, 2 without a result, 2 malformed; rows without "
       "figures: lines 2, 3, 4, 7, 9 and 2 more",
       "acfee-calc: 共 8 行：通过 1 行，未通过 3 行，无结果 2 行，格式错误 2 "
       "行；未得出单价的行：第 "
       "2、3、4、7、9 行，另有 2 行"},
  };
  for (const auto& [summary, english, chinese] : cases) {
    EXPECT_EQ(summary_line_of(summary, TableLanguage::english), english);
    EXPECT_EQ(summary_line_of(summary, TableLanguage::chinese), chinese);
    EXPECT_EQ(summary.all_priced(), english.find("without figures") == std::string::npos);
  }
}

}  // namespace
}  // namespace acfee
