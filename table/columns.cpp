/*
 * Matches the header cells of a plant table to entries of one fixed column list, and reads the
 * text of a basis cell. match_header looks the cells up from left to right and stops at the first
 * one it cannot use. The header it returns holds pointers into table_columns, so two equal
 * pointers mean the same column, whichever spelling the cells used.
 */
#include "table/columns.h"

#include <algorithm>

namespace acfee {

// The order of the wizard: its pages, and on each page its fields by index.
const std::array<TableColumn, 24> table_columns{{
    {"cooling-pump-kw", "冷却水泵输入总功率", ColumnKind::cost_field},
    {"chilled-pump-kw", "冷冻水泵输入总功率", ColumnKind::cost_field},
    {"cooling-tower-kw", "冷却水塔输入总功率", ColumnKind::cost_field},
    {"chiller-input-kw", "制冷主机输入总功率", ColumnKind::cost_field},
    {"power-price", "电力单价", ColumnKind::cost_field},
    {"staff-wages", "中央空调运行人员月总工资", ColumnKind::cost_field},
    {"work-days", "运行人员每月上班时间天数", ColumnKind::cost_field},
    {"operating-profit", "中央空调运行管理计提利润", ColumnKind::cost_field},
    {"makeup-water", "月补充水总量", ColumnKind::cost_field},
    {"water-price", "补充水单价", ColumnKind::cost_field},
    {"depreciation", "每月计提设备折旧", ColumnKind::cost_field},
    {"maintenance-fund", "每月计提维修基金", ColumnKind::cost_field},
    {"management-profit", "每月计提管理利润", ColumnKind::cost_field},
    {"chiller-output-kw", "制冷主机输出能量总功率", ColumnKind::cost_field},
    {"served-area", "中央空调负荷总建筑面积", ColumnKind::cost_field},
    {"metered-percent", "中央空调按量收费的比例", ColumnKind::cost_field},
    {"basis", "选择取基本方式", ColumnKind::basis},
    {"fan-coil-model", "风机盘管型号", ColumnKind::fan_coil_field},
    {"high-power-kw", "高档换热功率", ColumnKind::fan_coil_field},
    {"middle-power-kw", "中档换热功率", ColumnKind::fan_coil_field},
    {"low-power-kw", "低档换热功率", ColumnKind::fan_coil_field},
    {"usage-fee", "使用费", ColumnKind::usage_fee},
    {"base-fee", "基本费", ColumnKind::base_fee},
    {"plant", "名称", ColumnKind::plant},
}};

namespace {

// Full-width colon, several bytes long in UTF-8, so it is removed by its size and not as one char.
// An ASCII ":" does not match it.
constexpr std::string_view closing_colon = "：";

// Trims only the ASCII space; tabs and full-width spaces stay. For "  basis " the first and last
// kept positions are 2 and 6, giving a length of 5.
std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An all-blank text has to leave here, as substr would throw with npos as its start.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Comparison is exact and case-sensitive. Returns null for an unknown name.
const TableColumn* column_named(std::string_view cell) {
  std::string_view name = trim_blanks(cell);
  for (const TableColumn& column : table_columns) {
    if (name == column.name || name == column.caption) return &column;
  }
  // Only captions may carry the colon: "电力单价：" is found, "power-price：" is not. A blank before the
  // colon also prevents a match, since trimming is already done.
  if (name.ends_with(closing_colon)) {
    name.remove_suffix(closing_colon.size());
    for (const TableColumn& column : table_columns) {
      if (name == column.caption) return &column;
    }
  }
  return nullptr;
}

}  // namespace

bool TableHeader::has(ColumnKind kind) const {
  return std::any_of(columns.begin(), columns.end(),
                     [kind](const TableColumn* column) { return column->kind == kind; });
}

HeaderMatch match_header(std::span<const std::string> cells) {
  // Empty cells are dropped from the end only: "plant", "basis", "", " " counts as 2.
  std::size_t count = cells.size();
  while (count > 0 && trim_blanks(cells[count - 1]).empty()) --count;
  if (count == 0) return {std::nullopt, "the table has no header row"};

  TableHeader header;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& cell = cells[i];
    const std::string where = "column " + std::to_string(i + 1);
    // An empty cell between named ones is refused, because skipping it would shift the later
    // columns against their data.
    if (trim_blanks(cell).empty()) return {std::nullopt, where + " has no name"};
    const TableColumn* column = column_named(cell);
    if (column == nullptr) return {std::nullopt, where + ": unknown column \"" + cell + "\""};
    // Comparing pointers also catches a column given once by name and once by caption: "basis"
    // followed by "选择取基本方式" is a repeat.
    if (std::find(header.columns.begin(), header.columns.end(), column) != header.columns.end()) {
      return {std::nullopt,
              where + ": column \"" + cell + "\" repeats " + std::string(column->name)};
    }
    header.columns.push_back(column);
  }
  return {std::move(header), {}};
}

std::optional<BaseFeeMode> basis_of_cell(std::string_view cell) {
  const std::string_view text = trim_blanks(cell);
  // Unlike header captions, these texts are not accepted with a closing colon, and "Area" with a
  // capital gives nothing.
  if (text.empty() || text == "energy" || text == by_energy_caption) return BaseFeeMode::ByEnergy;
  if (text == "area" || text == by_area_caption) return BaseFeeMode::ByArea;
  return std::nullopt;
}

}  // namespace acfee
