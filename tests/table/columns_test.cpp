// Header cells matched to columns by option name or caption, and the charging basis of a cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/columns.h"

namespace acfee {
namespace {

// Passes rows of header cells to match_header and reads back either the matched columns, compared
// by their option names, or the error text for a row that is refused. The accepted rows go through
// this helper, while the refused ones call match_header directly; basis_of_cell is checked on its
// own at the end.
std::vector<std::string_view> names_of(const std::vector<std::string>& cells) {
  const HeaderMatch match = match_header(cells);
  EXPECT_TRUE(match.header) << match.error;
  std::vector<std::string_view> names;
  // EXPECT_TRUE does not stop the function, so a refused header must be kept from the dereference
  // below; the caller then compares an empty list.
  if (match.header) {
    // The views are used after match is gone, so a column's name must not be stored inside the
    // match.
    for (const TableColumn* column : match.header->columns) names.push_back(column->name);
  }
  return names;
}

TEST(MatchHeader, TakesOptionNamesAndCaptionsMixed) {
  // Blanks at the ends and a closing "：" make no difference; empty cells at the end are dropped.
  EXPECT_EQ(names_of({"名称", "power-price", " 制冷主机输出能量总功率：", "选择取基本方式",
                      "风机盘管型号", "使用费", "base-fee", "", " "}),
            (std::vector<std::string_view>{"plant", "power-price", "chiller-output-kw", "basis",
                                           "fan-coil-model", "usage-fee", "base-fee"}));
}

TEST(MatchHeader, EveryColumnByEitherName) {
  for (const TableColumn& column : table_columns) {
    EXPECT_EQ(names_of({std::string(column.name)}), std::vector{column.name});
    EXPECT_EQ(names_of({std::string(column.caption)}), std::vector{column.name});
    EXPECT_EQ(names_of({std::string(column.caption) + "："}), std::vector{column.name});
  }
}

struct BadHeader {
  std::vector<std::string> cells;
  std::string error;
};

TEST(MatchHeader, RefusesUnknownRepeatedAndNamelessColumns) {
  const BadHeader cases[] = {
      {{"plant", "power price"},
       "column 2: unknown column \"power price\" (nearest: \"power-price\")"},
      {{"plant", "colour"}, "column 2: unknown column \"colour\""},
      {{"名称", "电力单家"}, "第 2 列：未知的列\"电力单家\"（最接近的是\"电力单价\"）"},
      {{"2026年7月冷站", "", "x"},
       "第 1 列：未知的列\"2026年7月冷站\"；第 1 行没有一个单元格是列名：第 1 行必须是表头，"
       "表头上面不要有标题行"},
      {{"plant", "a\nb"}, "column 2: unknown column \"a\\nb\""},
      {{"power-price", "电力单价"}, "column 2: column \"电力单价\" repeats power-price"},
      {{"plant", "名称"}, "column 2: column \"名称\" repeats plant"},
      {{"plant", "", "power-price"}, "column 2 has no name"},
      {{"", " "}, "the table has no header row"},
      {{"电力单价：："},
       "第 1 列：未知的列\"电力单价：：\"；第 1 行没有一个单元格是列名：第 1 行必须是表头，"
       "表头上面不要有标题行"},
  };
  for (const auto& [cells, error] : cases) {
    const HeaderMatch match = match_header(cells);
    EXPECT_FALSE(match.header);
    EXPECT_EQ(match.error, error);
  }
}

TEST(MatchHeader, TheLanguageIsThatOfMostColumns) {
  using enum TableLanguage;
  const struct {
    std::vector<std::string> cells;
    TableLanguage language;
  } cases[] = {
      {{"名称", "电力单价", "选择取基本方式"}, chinese},
      {{"plant", "power-price", "basis"}, english},
      {{"名称", "power-price", "basis"}, english},
      {{"名称", "电力单价：", "basis"}, chinese},  // a caption with its "：" is a caption
      {{"名称", "电力单价", "basis", "work-days"}, english},  // a tie: the scripts' form
      {{"plant", "电力单价", "运行人员每月上班时间天数", "选择取基本方式", "", ""}, chinese},
  };
  for (const auto& [cells, language] : cases) {
    const HeaderMatch match = match_header(cells);
    ASSERT_TRUE(match.header) << match.error;
    EXPECT_EQ(match.header->language, language) << cells.front() << " " << cells.at(1);
  }
}

TEST(BasisOfCell, NamesOrCaptionsBlanksIgnored) {
  EXPECT_EQ(basis_of_cell(""), BaseFeeMode::ByEnergy);
  EXPECT_EQ(basis_of_cell(" energy "), BaseFeeMode::ByEnergy);
  EXPECT_EQ(basis_of_cell("按能量取基本费"), BaseFeeMode::ByEnergy);
  EXPECT_EQ(basis_of_cell("area"), BaseFeeMode::ByArea);
  EXPECT_EQ(basis_of_cell(" 按面积取基本费"), BaseFeeMode::ByArea);
  EXPECT_EQ(basis_of_cell(" 能量"), BaseFeeMode::ByEnergy);
  EXPECT_EQ(basis_of_cell("面积 "), BaseFeeMode::ByArea);
  for (const char* other : {"Area", "volume", "1", "按面积", "体积"}) {
    EXPECT_FALSE(basis_of_cell(other)) << other;
  }
}

}  // namespace
}  // namespace acfee
