#include "bill/bill.h"

#include <gtest/gtest.h>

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
  const char* message;
};

TEST_F(Bills, KeepTheBillOfAUserWithABadRowFromBeingIssued) {
  UsageRow malformed = row(2, {{U::user, "101"}, {U::metered_kwh, "5"}});
  malformed.malformed = "the row has 1 cell with text beyond the header's 3 columns";
  const BadRow bad_rows[] = {
      {malformed, "line 2: the row has 1 cell with text beyond the header's 3 columns"},
      {row(3, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::metered_kwh, "5"}}),
       "line 3: the row is both a fan-coil item (fan-coil-model) and a metered item "
       "(metered-kwh)"},
      {row(4, {{U::user, "101"}, {U::item, "客厅"}}),
       "line 4: the row is neither a fan-coil item (fan-coil-model) nor a metered item "
       "(metered-kwh)"},
      {row(5, {{U::user, "101"}, {U::fan_coil_model, "FP-99"}}),
       "line 5: fan-coil model \"FP-99\" is not in the models table"},
      {row(6, {{U::user, "101"}, {U::fan_coil_model, "FP-BAD"}}),
       "line 6: fan-coil model \"FP-BAD\" is rejected (models table line 3): "
       "风机盘管中档热功率不能大于高档热功率！"},
      {row(7, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::high_hours, "-1"}}),
       "line 7: high-hours \"-1\" is negative"},
      {row(8, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::low_hours, "1.0001"}}),
       "line 8: low-hours \"1.0001\" has more than 3 decimals"},
      {row(9, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::units, "1.5"}}),
       "line 9: units \"1.5\" is not a whole number"},
      {row(10, {{U::user, "101"}, {U::middle_hours, "3"}}),
       "line 10: a fan-coil item without a fan-coil-model"},
      {row(11, {{U::user, "101"}, {U::metered_kwh, "5"}, {U::area, "20"}}),
       "line 11: a metered item without installed-kw, which the base fee is charged on by "
       "energy"},
      {row(12, {{U::user, "101"}, {U::installed_kw, "5"}}),
       "line 12: a metered item without metered-kwh"},
      {row(13, {{U::user, "101"}, {U::metered_kwh, "5"}, {U::installed_kw, "1"}, {U::area, "x"}}),
       "line 13: area \"x\" is not a number"},
      {row(14, {{U::user, "101"}, {U::metered_kwh, "五"}, {U::installed_kw, "1"}}),
       "line 14: metered-kwh \"五\" is not a number"},
      {row(15, {{U::user, "101"},
                {U::fan_coil_model, "FP-68"},
                {U::units, "999999999999"},
                {U::high_hours, "999999999999"}}),
       "line 15: the usage amount is beyond 9999999999999.99 yuan"},
  };
  const UsageRow good = row(20, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}});
  for (const auto& [usage, message] : bad_rows) {
    const auto bills = bills_of({good, usage});
    ASSERT_EQ(bills.size(), 1u) << message;
    EXPECT_FALSE(bills[0].issued()) << message;
    EXPECT_EQ(bills[0].items, 2u);
    EXPECT_EQ(bills[0].messages, std::vector<std::string>{message});
    ASSERT_EQ(bills[0].lines.size(), 2u);
    EXPECT_FALSE(bills[0].lines[1].problem.empty());
  }
}

TEST_F(Bills, ListEveryBadRowAndLeaveTheOtherUsersBillsAlone) {
  const auto bills = bills_of({
      row(2, {{U::user, "101"}, {U::fan_coil_model, "FP-99"}}),
      row(3, {{U::user, "102"}, {U::fan_coil_model, "FP-68"}}),
      row(4, {{U::user, "101"}, {U::fan_coil_model, "FP-68"}, {U::high_hours, "x"}}),
      row(5, {{U::user, "  "}, {U::fan_coil_model, "FP-68"}}),
  });
  ASSERT_EQ(bills.size(), 3u);
  EXPECT_EQ(bills[0].messages.size(), 2u);
  EXPECT_TRUE(bills[1].issued());
  EXPECT_EQ(bills[2].user, "");
  EXPECT_EQ(bills[2].messages, std::vector<std::string>{"line 5: the row names no user"});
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
  EXPECT_EQ(bills[0].messages, std::vector<std::string>{
                                   "the total 18000000000000.00 is beyond 9999999999999.99 yuan"});
}

TEST_F(Bills, KeepOnlyTheSumsWhenAskedTo) {
  const auto bills = bills_of({row(2, {{U::user, "A"}, {U::fan_coil_model, "FP-68"}})}, false);
  EXPECT_TRUE(bills[0].lines.empty());
  EXPECT_EQ(yuan_text(bills[0].base_fen), "14.03");
}

}  // namespace
}  // namespace acfee
