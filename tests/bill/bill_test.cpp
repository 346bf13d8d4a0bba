#include "bill/bill.h"

#include <gtest/gtest.h>

#include "bill/bill_table.h"
#include "tests/bill/bill_fixture.h"

namespace acfee {
namespace {

using testing::row;
using U = UsageColumn;

class Bills : public ::testing::Test {
 protected:
  BillFees energy = testing::fees("0.681", "4.25");
  PriceList list = testing::models(energy, testing::example_models());

  std::vector<Bill> bills_of(const std::vector<UsageRow>& rows, bool keep_lines = true) {
    BillAssembly assembly(list, energy, keep_lines);
    for (const UsageRow& usage : rows) assembly.add(usage);
    return std::move(assembly).finish();
  }
};

TEST_F(Bills, PriceAFanCoilItemFromTheModelsPriceTexts) {
  const auto bills = bills_of({row(2, {{U::user, "101"},
                                       {U::fan_coil_model, "FP-68"},
                                       {U::units, "2"},
                                       {U::high_hours, "10.5"},
                                       {U::middle_hours, "20"},
                                       {U::low_hours, "3.25"}})});
  ASSERT_EQ(bills.size(), 1u);
  const Bill& bill = bills[0];
  EXPECT_TRUE(bill.issued());
  // 2 × (10.5 × 2.86 + 20 × 2.247 + 3.25 × 1.634) = 160.561; 2 × 14.025 = 28.05.
  EXPECT_EQ(yuan_text(bill.usage_fen), "160.56");
  EXPECT_EQ(yuan_text(bill.base_fen), "28.05");
  EXPECT_EQ(yuan_text(bill.total_fen()), "188.61");
  // 2 × (10.5 × 4.2 + 20 × 3.3 + 3.25 × 2.4) kWh.
  EXPECT_EQ(fixed_text(bill.kwh_billionths, kwh_equivalent_scale), "235.800000000");
  ASSERT_EQ(bill.lines.size(), 1u);
  EXPECT_EQ(bill.lines[0].model->name, "FP-68");
}

TEST_F(Bills, RoundEachAmountHalfUpAndAddTheRoundedAmounts) {
  // One unit of FP-68 not run: the base fee 14.025 is a tie and goes up; twice it is 28.06, not
  // the 28.05 of the unrounded sum.
  const auto bills = bills_of({row(2, {{U::user, "A"}, {U::fan_coil_model, "FP-68"}}),
                               row(3, {{U::user, "A"}, {U::fan_coil_model, "FP-68"}})});
  EXPECT_EQ(yuan_text(bills[0].base_fen), "28.06");
  EXPECT_EQ(yuan_text(bills[0].usage_fen), "0.00");
  EXPECT_EQ(bills[0].items, 2u);
}

TEST_F(Bills, PriceAMeteredItemOnTheQuantityOfTheBasis) {
  const UsageRow metered = row(
      2,
      {{U::user, "shop"}, {U::metered_kwh, "1234.567"}, {U::installed_kw, "10"}, {U::area, "250"}});
  const auto by_energy = bills_of({metered});
  EXPECT_EQ(yuan_text(by_energy[0].usage_fen), "840.74");  // 1234.567 × 0.681 = 840.740127
  EXPECT_EQ(yuan_text(by_energy[0].base_fen), "42.50");

  const BillFees area = testing::fees("0.681", "1.205", BaseFeeMode::ByArea);
  BillAssembly assembly(list, area, false);
  assembly.add(metered);
  const auto by_area = std::move(assembly).finish();
  EXPECT_EQ(yuan_text(by_area[0].base_fen), "301.25");  // 250 × 1.205
  EXPECT_EQ(fixed_text(by_area[0].kwh_billionths, 9), "1234.567000000");
}

TEST_F(Bills, BillAUserOnceInTheOrderOfFirstAppearance) {
  const auto bills = bills_of({
      row(2, {{U::user, "B"}, {U::metered_kwh, "100"}, {U::installed_kw, "1"}}),
      row(3, {{U::user, "A"}, {U::metered_kwh, "10"}, {U::installed_kw, "1"}}),
      row(4, {{U::user, " B "}, {U::metered_kwh, "200"}, {U::installed_kw, "2"}}),
      row(5, {{U::user, "C"}, {U::metered_kwh, "1"}, {U::installed_kw, "0"}}),
      row(6, {{U::user, "A"}, {U::metered_kwh, "20"}, {U::installed_kw, "0"}}),
  });
  ASSERT_EQ(bills.size(), 3u);
  EXPECT_EQ(bills[0].user, "B");
  EXPECT_EQ(bills[1].user, "A");
  EXPECT_EQ(bills[2].user, "C");
  EXPECT_EQ(bills[0].items, 2u);
  EXPECT_EQ(yuan_text(bills[0].total_fen()), "217.05");  // 68.10 + 4.25 + 136.20 + 8.50
  EXPECT_EQ(bills[1].lines.size(), 2u);
  EXPECT_EQ(bills[1].lines[1].line, 6u);
}

struct BadRow {
  UsageRow usage;
  const char* english;  // under a header of names
  const char* chinese;  // under a header of captions
};

UsageRow malformed_row(std::size_t line, RowFault fault) {
  UsageRow usage = row(line, {{U::user, "101"}, {U::metered_kwh, "5"}});
  usage.malformed = std::move(fault);
  return usage;
}

RowFault beyond_header() {
  RowFault fault;
  fault.kind = RowFaultKind::beyond_header;
  fault.count = 1;
  fault.limit = 3;
  return fault;
}

RowFault unsaved_formula() {
  RowFault fault;
  fault.kind = RowFaultKind::record_incomplete;
  fault.detail = "the formula of metered-kwh has no saved value";
  fault.detail_chinese = "用冷量的公式没有保存的值";
  return fault;
}

// Every kind of bad row, as the bills table, standard error and the notices word it.
TEST_F(Bills, KeepTheBillOfAUserWithABadRowFromBeingIssued) {
  const std::string long_label(1001, 'x');
  const BadRow bad_rows[] = {
      {malformed_row(2, beyond_header()),
       "line 2: the row has 1 cell with text beyond the header's 3 columns",
       "第 2 行：该行有 1 个单元格在表头的 3 列之外填有内容"},
      {malformed_row(2, unsaved_formula()), "line 2: the formula of metered-kwh has no saved value",
       "第 2 行：用冷量的公式没有保存的值"},
      {row(3, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::metered_kwh, "5"}}),
       "line 3: the row is both a fan-coil item (fan-coil-model) and a metered item "
       "(metered-kwh)",
       "第 3 行：该行既是风机盘管项（风机盘管型号）又是计量项（用冷量）"},
      {row(4, {{U::user, "101"}, {U::item, "客厅"}}),
       "line 4: the row is neither a fan-coil item (fan-coil-model) nor a metered item "
       "(metered-kwh)",
       "第 4 行：该行既不是风机盘管项（风机盘管型号），也不是计量项（用冷量或读数）"},
      {row(5, {{U::user, "101"}, {U::fan_coil_model, "FP-99"}}),
       "line 5: fan-coil model \"FP-99\" is not in the models table",
       "第 5 行：风机盘管型号\"FP-99\"不在型号表中"},
      {row(6, {{U::user, "101"}, {U::fan_coil_model, "FP-BAD"}}),
       "line 6: fan-coil model \"FP-BAD\" is rejected (models table line 3): "
       "风机盘管中档热功率不能大于高档热功率！",
       "第 6 行：风机盘管型号\"FP-BAD\"未通过（型号表第 3 "
       "行）：风机盘管中档热功率不能大于高档热功率！"},
      {row(7, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::high_hours, "-5"}}),
       "line 7: high-hours \"-5\" is negative", "第 7 行：高档时间\"-5\"为负数"},
      {row(8, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::low_hours, "1.0001"}}),
       "line 8: low-hours \"1.0001\" has more than 3 decimals",
       "第 8 行：低档时间\"1.0001\"的小数超过 3 位"},
      {row(9, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::units, "1.5"}}),
       "line 9: units \"1.5\" is not a whole number", "第 9 行：台数\"1.5\"不是整数"},
      {row(10, {{U::user, "101"}, {U::middle_hours, "3"}}),
       "line 10: a fan-coil item without a fan-coil-model", "第 10 行：风机盘管项未填风机盘管型号"},
      {row(11, {{U::user, "101"}, {U::metered_kwh, "5"}, {U::area, "20"}}),
       "line 11: a metered item without installed-kw, which the base fee is charged on by "
       "energy",
       "第 11 行：计量项未填装机容量，本月按能量取基本费"},
      {row(12, {{U::user, "101"}, {U::installed_kw, "5"}}),
       "line 12: a metered item without metered-kwh",
       "第 12 行：计量项未填用冷量，也未填上月读数和本月读数"},
      {row(13, {{U::user, "101"}, {U::metered_kwh, "5"}, {U::installed_kw, "1"}, {U::area, "x"}}),
       "line 13: area \"x\" is not a number", "第 13 行：面积\"x\"不是数字"},
      {row(14, {{U::user, "101"}, {U::metered_kwh, "五"}, {U::installed_kw, "1"}}),
       "line 14: metered-kwh \"五\" is not a number", "第 14 行：用冷量\"五\"不是数字"},
      {row(15, {{U::user, "101"},
                {U::fan_coil_model, "FP-68"},
                {U::units, "999999999999"},
                {U::high_hours, "999999999999"}}),
       "line 15: the usage amount is beyond 9999999999999.99 yuan",
       "第 15 行：使用费金额超过 9999999999999.99 元"},
      {row(16, {{U::user, "101"}, {U::metered_kwh, "１２．５"}, {U::installed_kw, "1"}}),
       "line 16: metered-kwh \"１２．５\" is not a number: it has full-width digits, type \"12.5\"",
       "第 16 行：用冷量\"１２．５\"含全角数字，请用半角数字输入：\"12.5\""},
      {row(17, {{U::user, "101"}, {U::metered_kwh, "18,765.432"}, {U::installed_kw, "1"}}),
       "line 17: metered-kwh \"18,765.432\" is not a number: it has thousands separators, type "
       "\"18765.432\"",
       "第 17 行：用冷量\"18,765.432\"含千位分隔符，请去掉逗号输入：\"18765.432\""},
      {row(18, {{U::user, "101"}, {U::item, long_label.c_str()}, {U::fan_coil_model, "FP-68"}}),
       "line 18: item is too long: 1001 characters, more than 1000",
       "第 18 行：房间/编号过长：1001 个字符，最多 1000 个"},
      {row(19, {{U::user, "101"},
                {U::previous_reading, "200"},
                {U::current_reading, "150"},
                {U::installed_kw, "1"}}),
       "line 19: current-reading \"150\" is below previous-reading \"200\"",
       "第 19 行：本月读数小于上月读数：本月读数\"150\"，上月读数\"200\""},
      {row(21, {{U::user, "101"}, {U::previous_reading, "200"}, {U::installed_kw, "1"}}),
       "line 21: previous-reading is given without current-reading",
       "第 21 行：填了上月读数，未填本月读数"},
      {row(22, {{U::user, "101"},
                {U::metered_kwh, "60"},
                {U::previous_reading, "100"},
                {U::current_reading, "150"},
                {U::installed_kw, "1"}}),
       "line 22: metered-kwh \"60\" is not the readings' energy 50",
       "第 22 行：用冷量\"60\"与读数算得的 50 不符"},
      {row(23, {{U::user, "101"},
                {U::previous_reading, "100.001"},
                {U::current_reading, "100.002"},
                {U::multiplier, "0.5"},
                {U::installed_kw, "1"}}),
       "line 23: the readings' energy 0.0005 has more than 3 decimals",
       "第 23 行：读数之差乘倍率得 0.0005，小数超过 3 位"},
      {row(24, {{U::user, "101"}, {U::fan_coil_model, "FP\x1b[31m\n"}}),
       "line 24: fan-coil model \"FP\\x1b[31m\\n\" is not in the models table",
       "第 24 行：风机盘管型号\"FP\\x1b[31m\\n\"不在型号表中"},
  };
  const UsageRow good = row(20, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}});
  for (const auto& [usage, english, chinese] : bad_rows) {
    const auto bills = bills_of({good, usage});
    ASSERT_EQ(bills.size(), 1u) << english;
    EXPECT_FALSE(bills[0].issued()) << english;
    EXPECT_EQ(bills[0].items, 2u);
    ASSERT_EQ(bills[0].faults.size(), 1u) << english;
    EXPECT_EQ(row_fault_text(bills[0].faults[0], TableLanguage::english), english);
    EXPECT_EQ(row_fault_text(bills[0].faults[0], TableLanguage::chinese), chinese);
    ASSERT_EQ(bills[0].lines.size(), 2u);
    EXPECT_TRUE(bills[0].lines[1].fault.has_value());
  }
}

TEST_F(Bills, PriceAMeteredItemFromItsReadings) {
  const auto bills = bills_of({
      row(2, {{U::user, "shop"},
              {U::previous_reading, "11111.2"},
              {U::current_reading, "12345.6"},
              {U::installed_kw, "10"},
              {U::note, "抄表日 7月31日"}}),
      row(3, {{U::user, "shop"},
              {U::previous_reading, "100"},
              {U::current_reading, "112.5"},
              {U::multiplier, "40"},
              {U::metered_kwh, "500"},
              {U::installed_kw, "0"}}),
  });
  ASSERT_TRUE(bills[0].issued());
  EXPECT_EQ(decimal_text(bills[0].lines[0].metered_kwh), "1234.4");
  EXPECT_EQ(bills[0].lines[0].note, "抄表日 7月31日");
  EXPECT_EQ(decimal_text(bills[0].lines[1].metered_kwh), "500");  // 12.5 × 40, agreeing
  // (1234.4 + 500) × 0.681 = 1181.1264; 10 × 4.25.
  EXPECT_EQ(yuan_text(bills[0].usage_fen), "1181.13");
  EXPECT_EQ(yuan_text(bills[0].base_fen), "42.50");
}

TEST_F(Bills, ListEveryBadRowAndLeaveTheOtherUsersBillsAlone) {
  const auto bills = bills_of({
      row(2, {{U::user, "101"}, {U::fan_coil_model, "FP-99"}}),
      row(3, {{U::user, "102"}, {U::fan_coil_model, "FP-68"}}),
      row(4, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::high_hours, "x"}}),
      row(5, {{U::user, "  "}, {U::fan_coil_model, "FP-68"}}),
  });
  ASSERT_EQ(bills.size(), 3u);
  EXPECT_EQ(bills[0].faults.size(), 2u);
  EXPECT_TRUE(bills[1].issued());
  EXPECT_EQ(bills[2].user, "");
  EXPECT_EQ(joined_messages(bills[2], TableLanguage::english), "line 5: the row names no user");
  EXPECT_EQ(joined_messages(bills[2], TableLanguage::chinese), "第 5 行：该行未填用户");
}

TEST_F(Bills, RefuseATotalBeyondTheBound) {
  // Two amounts each within the bound whose sum is not.
  const UsageRow large =
      row(2, {{U::user, "big"}, {U::metered_kwh, "900000000000"}, {U::installed_kw, "0"}});
  const BillFees dear = testing::fees("10", "0");
  BillAssembly assembly(list, dear, false);
  assembly.add(large);
  assembly.add(large);
  const auto bills = std::move(assembly).finish();
  EXPECT_EQ(joined_messages(bills[0], TableLanguage::english),
            "the total 18000000000000.00 is beyond 9999999999999.99 yuan");
  EXPECT_EQ(joined_messages(bills[0], TableLanguage::chinese),
            "合计 18000000000000.00 元超过 9999999999999.99 元");
}

TEST_F(Bills, KeepOnlyTheSumsWhenAskedTo) {
  const auto bills = bills_of({row(2, {{U::user, "A"}, {U::fan_coil_model, "FP-68"}})}, false);
  EXPECT_TRUE(bills[0].lines.empty());
  EXPECT_EQ(yuan_text(bills[0].base_fen), "14.03");
}

}  // namespace
}  // namespace acfee
