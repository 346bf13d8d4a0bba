#include "bill/settlement.h"

#include <gtest/gtest.h>

#include "tests/bill/bill_fixture.h"

namespace acfee {
namespace {

Bill issued(Int128 base_fen, Int128 usage_fen, Int128 kwh_billionths) {
  Bill bill;
  bill.base_fen = base_fen;
  bill.usage_fen = usage_fen;
  bill.kwh_billionths = kwh_billionths;
  return bill;
}

TEST(PlantCost, IsTheFixedCostAndTheRunningHoursOfTheMonthInDecimal) {
  // The worked example: 20000 + 326.15 × 30 × 8 = 98276.
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"20000", "326.15", "30"})), 9827600);
  // 0.1 + 0.000625 × 21.5 × 8 = 0.2075, a tie that goes up; a double would not see the tie.
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"0.1", "0.000625", "21.5"})), 21);
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"0.0001", "0.000624999999999999", "21.5"})), 11);
  // The working days are their field's leading number.
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"0", "1", " 21天"})), 16800);
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"999999999999999", "99999999999999.9", "31"})),
            static_cast<Int128>(999999999999999) * 100 +
                static_cast<Int128>(999999999999999) * 31 * 8 * 10);
}

// A cost the settlement's share and break-even fee could not be reckoned from is refused, either
// way from 0; the largest it takes gives both.
TEST(PlantCost, IsRefusedBeyondWhatTheSettlementReckonsWith) {
  const std::string beyond =
      "the plant's cost for the month is beyond 9999999999999999999999.99 yuan";
  for (const PlantCostTexts& texts : std::vector<PlantCostTexts>{
           {"10000000000000000000000", "0", "0"},
           {"-10000000000000000000000", "0", "0"},
           {"9999999999999999999999.995", "0", "0"},
           {"0", "99999999999999999999999999999999999999", "31"},
           {"99999999999999999999999999999999999999", "0", "0"},
       }) {
    EXPECT_EQ(std::get<MonthReason>(plant_cost_fen(texts)).english, beyond)
        << texts.monthly_fixed_cost;
  }
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"9999999999999999999999.99", "0", "0"})),
            max_plant_cost_fen);
  EXPECT_EQ(std::get<Int128>(plant_cost_fen({"-9999999999999999999999.99", "0", "0"})),
            -max_plant_cost_fen);

  // One bill of 0.01 yuan and 0.000000001 kWh against the largest cost either way.
  for (const Int128 cost : {max_plant_cost_fen, -max_plant_cost_fen}) {
    const Settlement s = settle(std::vector<Bill>{issued(1, 0, 1)}, cost);
    EXPECT_EQ(s.difference, 1 - cost);
    EXPECT_EQ(s.difference_percent, -10000);
    EXPECT_EQ(s.break_even_usage_fee, (cost - 1) * power_of_ten(11));
  }
}

TEST(Settlement, SumsTheIssuedBillsAndComparesThemWithTheCost) {
  Bill not_issued = issued(100000, 100000, 1'000'000'000);
  not_issued.faults = {RowFault{}};
  const std::vector<Bill> bills{issued(4250, 16056, 235'800'000'000), not_issued,
                                issued(1403, 0, 0)};
  const Settlement s = settle(bills, 30000);
  EXPECT_EQ(s.bills_issued, 2u);
  EXPECT_EQ(s.bills_not_issued, 1u);
  EXPECT_EQ(s.base_total, 5653);
  EXPECT_EQ(s.usage_total, 16056);
  EXPECT_EQ(s.grand_total, 21709);
  EXPECT_EQ(s.difference, -8291);
  EXPECT_EQ(s.difference_percent, -2764);  // -82.91 ÷ 300 = -27.6366…%
  EXPECT_EQ(s.kwh_equivalent, 235800);
  // (300 - 56.53) ÷ 235.8 = 1.03252756…
  EXPECT_EQ(s.break_even_usage_fee, 10325);
}

TEST(Settlement, HasNoShareWithoutCostAndNoBreakEvenWithoutUsage) {
  const std::vector<Bill> bills{issued(500, 0, 0)};
  const Settlement s = settle(bills, 0);
  EXPECT_EQ(s.difference, 500);
  EXPECT_FALSE(s.difference_percent);
  EXPECT_FALSE(s.break_even_usage_fee);
  EXPECT_EQ(s.kwh_equivalent, 0);
}

TEST(Settlement, RoundsItsShareAndFeeHalfAwayFromZero) {
  // 1 ÷ 8 = 12.5% exactly at 2 decimals; 1 fen over 0.0004 kWh = 25 yuan per kWh ties nowhere;
  // -1 fen over 8 fen: -12.50%.
  EXPECT_EQ(settle(std::vector<Bill>{issued(9, 0, 0)}, 8).difference_percent, 1250);
  EXPECT_EQ(settle(std::vector<Bill>{issued(7, 0, 0)}, 8).difference_percent, -1250);
  // Break-even: (1 - 0) fen ÷ 0.00008 kWh = 125 yuan per kWh; ÷ 0.000160000 = 62.5.
  EXPECT_EQ(settle(std::vector<Bill>{issued(0, 0, 80'000)}, 1).break_even_usage_fee, 1250000);
  // 1 fen ÷ 3 kWh = 0.003333… yuan per kWh: 0.0033.
  EXPECT_EQ(settle(std::vector<Bill>{issued(0, 0, 3'000'000'000)}, 1).break_even_usage_fee, 33);
  // 5 fen ÷ 200 kWh = 0.00025: a tie, away from zero: 0.0003; and -0.0003 when the base is over.
  EXPECT_EQ(settle(std::vector<Bill>{issued(0, 0, 200'000'000'000)}, 5).break_even_usage_fee, 3);
  EXPECT_EQ(settle(std::vector<Bill>{issued(10, 0, 200'000'000'000)}, 5).break_even_usage_fee, -3);
  // kWh-equivalents at three decimals: 0.0005 goes up.
  EXPECT_EQ(settle(std::vector<Bill>{issued(0, 0, 500'000)}, 1).kwh_equivalent, 1);
}

}  // namespace
}  // namespace acfee
