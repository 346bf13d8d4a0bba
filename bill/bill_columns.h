#pragma once
// The columns of the two tables a month's bills are read from, each with its fixed English name
// and its Chinese caption; a header may use either, cell by cell.

#include <array>
#include <cstddef>
#include <string_view>

namespace acfee {

struct BillColumn {
  std::string_view name;
  std::string_view caption;
};

// The usage table: one row per billed item, a fan-coil item or a metered item. A metered item's
// energy is its metered-kwh, or the difference of its two meter readings times the multiplier;
// the note is carried to the item's line and its notice.
enum class UsageColumn : std::size_t {
  user,
  item,
  fan_coil_model,
  units,
  high_hours,
  middle_hours,
  low_hours,
  metered_kwh,
  installed_kw,
  area,
  previous_reading,
  current_reading,
  multiplier,
  note,
};
inline constexpr std::size_t usage_column_count = 14;

inline constexpr std::array<BillColumn, usage_column_count> usage_columns{{
    {"user", "用户"},
    {"item", "房间/编号"},
    {"fan-coil-model", "风机盘管型号"},
    {"units", "台数"},
    {"high-hours", "高档时间"},
    {"middle-hours", "中档时间"},
    {"low-hours", "低档时间"},
    {"metered-kwh", "用冷量"},
    {"installed-kw", "装机容量"},
    {"area", "面积"},
    {"previous-reading", "上月读数"},
    {"current-reading", "本月读数"},
    {"multiplier", "倍率"},
    {"note", "备注"},
}};

inline constexpr std::string_view column_name(UsageColumn column) {
  return usage_columns[static_cast<std::size_t>(column)].name;
}
inline constexpr std::string_view column_caption(UsageColumn column) {
  return usage_columns[static_cast<std::size_t>(column)].caption;
}

// The models table: the fan-coil parameter page's four fields, under the options' names and the
// page's captions.
inline constexpr std::array<BillColumn, 4> model_columns{{
    {"fan-coil-model", "风机盘管型号"},
    {"high-power-kw", "高档换热功率"},
    {"middle-power-kw", "中档换热功率"},
    {"low-power-kw", "低档换热功率"},
}};

}  // namespace acfee
