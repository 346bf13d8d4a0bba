#pragma once
// The bills table: one row per user (or, asked for, one row per item), its columns under fixed
// English names or under Chinese captions, as the usage table's header was written. Amounts are
// decimal texts with exactly two decimals; the writer stores the number columns as numbers.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bill/bill.h"
#include "model/table_language.h"

namespace acfee {

// What a column's cells are: texts, or numbers of one kind (or empty).
enum class CellKind { text, count, quantity, amount, price };

struct OutputColumn {
  std::string_view name;
  std::string_view caption;
  CellKind kind = CellKind::text;
};

inline constexpr std::array<OutputColumn, 8> bill_columns{{
    {"user", "用户"},
    {"items", "项数", CellKind::count},
    {"base_amount", "基本费金额", CellKind::amount},
    {"usage_amount", "使用费金额", CellKind::amount},
    {"total", "合计", CellKind::amount},
    {"total_in_words", "合计大写"},
    {"status", "状态"},
    {"messages", "说明"},
}};

inline constexpr std::array<OutputColumn, 22> bill_line_columns{{
    {"user", "用户"},
    {"line", "行号", CellKind::count},
    {"item", "房间/编号"},
    {"kind", "类别"},
    {"fan-coil-model", "风机盘管型号"},
    {"units", "台数", CellKind::count},
    {"high-hours", "高档时间", CellKind::quantity},
    {"middle-hours", "中档时间", CellKind::quantity},
    {"low-hours", "低档时间", CellKind::quantity},
    {"metered-kwh", "用冷量", CellKind::quantity},
    {"base_quantity", "基本费计费量", CellKind::quantity},
    {"high_time_price", "高档时间单价", CellKind::price},
    {"middle_time_price", "中档时间单价", CellKind::price},
    {"low_time_price", "低档时间单价", CellKind::price},
    {"usage_fee", "使用费单价", CellKind::price},
    {"base_fee", "基本费单价", CellKind::price},
    {"base_amount", "基本费金额", CellKind::amount},
    {"usage_amount", "使用费金额", CellKind::amount},
    {"amount", "金额", CellKind::amount},
    {"note", "备注"},
    {"status", "状态"},
    {"messages", "说明"},
}};

// Between the messages of one bill in a single cell.
inline constexpr std::string_view message_separator = "; ";

// The words of the status and kind cells, in the header's language. The English ones are fixed
// for scripts and billing systems; JSON Lines always use them.
struct BillWords {
  std::string_view issued;
  std::string_view not_issued;
  std::string_view fan_coil;
  std::string_view metered;
};
inline constexpr BillWords english_bill_words{"issued", "not_issued", "fan_coil", "metered"};
inline constexpr BillWords chinese_bill_words{"已开具", "未开具", "风机盘管", "计量"};

constexpr const BillWords& bill_words(TableLanguage language) {
  return language == TableLanguage::chinese ? chinese_bill_words : english_bill_words;
}

template <std::size_t n>
std::vector<std::string> header_of(const std::array<OutputColumn, n>& columns,
                                   TableLanguage language) {
  std::vector<std::string> names;
  for (const OutputColumn& column : columns) {
    names.emplace_back(language == TableLanguage::english ? column.name : column.caption);
  }
  return names;
}

using BillCells = std::array<std::string, bill_columns.size()>;
using BillLineCells = std::array<std::string, bill_line_columns.size()>;

// The cells of a bill's row, into `cells` (reused from row to row). A bill not issued has no
// amounts and no capitals, only its messages.
void bill_cells(const Bill& bill, TableLanguage language, BillCells& cells);

// The cells of one item's row.
void bill_line_cells(const Bill& bill, const BillLine& line, const BillFees& fees,
                     TableLanguage language, BillLineCells& cells);

// A bill's messages in one cell, in the usage table's language.
std::string joined_messages(const Bill& bill, TableLanguage language);

// A bill's messages one by one.
std::vector<std::string> bill_messages(const Bill& bill, TableLanguage language);

}  // namespace acfee
