#include "bill/price_list.h"

#include <gtest/gtest.h>

#include "bill/settlement.h"
#include "tests/bill/bill_fixture.h"

namespace acfee {
namespace {

using testing::example_models;

TEST(PriceList, PricesAModelAsItsPricePageShowsIt) {
  const BillFees energy = testing::fees("0.681", "4.25");
  const PriceList list = testing::models(energy, example_models());
  const ModelPrices* fp68 = list.find("FP-68");
  ASSERT_NE(fp68, nullptr);
  EXPECT_TRUE(fp68->priced());
  EXPECT_EQ(fp68->name, "FP-68");
  EXPECT_EQ(fp68->price_texts, (std::array<std::string, 4>{"2.86", "2.247", "1.634", "14.025"}));
  EXPECT_EQ(decimal_text(fp68->prices[0]), "2.86");
  EXPECT_EQ(decimal_text(fp68->powers_kw[1]), "3.3");
  EXPECT_EQ(list.find("  FP-68"), fp68);

  const BillFees area = testing::fees("0.681", "1.20", BaseFeeMode::ByArea);
  const PriceList by_area = testing::models(area, example_models());
  EXPECT_EQ(by_area.find("FP-68")->price_texts[monthly_base_fee_index], "39.60");
}

TEST(PriceList, KeepsTheMessageOfARejectedModel) {
  const PriceList list = testing::models(testing::fees("0.681", "4.25"), example_models());
  const ModelPrices* bad = list.find("FP-BAD");
  ASSERT_NE(bad, nullptr);
  EXPECT_FALSE(bad->priced());
  EXPECT_EQ(bad->rejection, "风机盘管中档热功率不能大于高档热功率！");
  EXPECT_EQ(list.find("FP-99"), nullptr);

  const BillFees fees = testing::fees("0.681", "4.25");
  const std::vector<ModelRow> rows{{2, {"   ", "1", "1", "1"}, {}, {}},
                                   {3, {"FP-X", "abc", "1", "1"}, {}, {}},
                                   {4, {"FP-Y", "1.0000001", "1", "1"}, {}, {}},
                                   {5, {"FP-Z", "1", "1", "1"}, "the row has 1 cell beyond", ""}};
  const PriceList odd = testing::models(fees, rows);
  EXPECT_EQ(odd.models()[0].rejection, "请填写风机盘管型号！");
  EXPECT_EQ(odd.models()[1].rejection, "风机盘管高档热功率请填写数值！");
  EXPECT_EQ(odd.models()[2].rejection, "high-power-kw \"1.0000001\" has more than 6 decimals");
  EXPECT_EQ(odd.models()[3].rejection, "the row has 1 cell beyond");
}

TEST(PriceList, RefusesAModelNamedTwice) {
  const std::vector<ModelRow> rows{{2, {"FP-68", "4.2", "3.3", "2.4"}, {}, {}},
                                   {5, {" FP-68", "4.2", "3.3", "2.4"}, {}, {}}};
  const auto list = price_models(rows, testing::fees("0.681", "4.25"));
  ASSERT_TRUE(std::holds_alternative<MonthReason>(list));
  EXPECT_EQ(std::get<MonthReason>(list).english,
            "fan-coil model \"FP-68\" is named on lines 2 and 5 of the models table");
}

TEST(BillFees, AreTheFeeTextsExactValues) {
  const BillFees typed = testing::fees("0.7元", "  62.118");
  EXPECT_EQ(decimal_text(typed.usage_fee), "0.7");
  EXPECT_EQ(decimal_text(typed.base_fee), "62.118");
  EXPECT_EQ(decimal_text(testing::fees("abc", "").usage_fee), "0");
  EXPECT_EQ(decimal_text(testing::fees("-0", "0.6523").usage_fee), "0");
}

// Why a month cannot be billed, in either language, as the bills' core words it.
TEST(MonthReasons, AreWordedInEnglishAndChinese) {
  const std::vector<ModelRow> twice{{2, {"FP-68", "4.2", "3.3", "2.4"}, {}, {}},
                                    {5, {" FP-68", "4.2", "3.3", "2.4"}, {}, {}}};
  const std::vector<ModelRow> one{{2, {"FP-68", "4.2", "3.3", "2.4"}, {}, {}}};
  // Fees a bill refuses never reach the models; fees typed as their texts alone can.
  BillFees negative_base = testing::fees("0.681", "4.25");
  negative_base.base_fee_text = "-500";
  struct Case {
    const char* name;
    std::variant<MonthReason, bool> reason;
    const char* english;
    const char* chinese;
  };
  const auto why = [](const auto& result) -> std::variant<MonthReason, bool> {
    if (const auto* reason = std::get_if<MonthReason>(&result)) return *reason;
    return false;
  };
  const Case cases[] = {
      {"negative usage fee", why(bill_fees("-0.5", "4.25", BaseFeeMode::ByEnergy)),
       "the usage fee \"-0.5\" is negative: a bill cannot charge less than nothing",
       "使用费\"-0.5\"为负数：账单不能收取负的金额"},
      {"negative base fee", why(bill_fees("0.5", "-0.01", BaseFeeMode::ByEnergy)),
       "the base fee \"-0.01\" is negative: a bill cannot charge less than nothing",
       "基本费\"-0.01\"为负数：账单不能收取负的金额"},
      {"fee too precise", why(bill_fees("0.6813701", "4.25", BaseFeeMode::ByEnergy)),
       "the usage fee \"0.6813701\" has more than 6 decimals",
       "使用费\"0.6813701\"的小数超过 6 位"},
      {"model named twice", why(price_models(twice, testing::fees("0.681", "4.25"))),
       "fan-coil model \"FP-68\" is named on lines 2 and 5 of the models table",
       "风机盘管型号\"FP-68\"在型号表的第 2 行和第 5 行重复出现"},
      {"negative model price", why(price_models(one, negative_base)),
       "fan-coil model \"FP-68\" would have the negative price -1650.00: a bill cannot charge "
       "less than nothing",
       "风机盘管型号\"FP-68\"的单价将为负数 -1650.00：账单不能收取负的金额"},
      {"cost beyond", why(plant_cost_fen({"10000000000000000000000", "0", "0"})),
       "the plant's cost for the month is beyond 9999999999999999999999.99 yuan",
       "机组本月的成本超过 9999999999999999999999.99 元"},
  };
  for (const Case& c : cases) {
    const auto* reason = std::get_if<MonthReason>(&c.reason);
    ASSERT_NE(reason, nullptr) << c.name;
    EXPECT_EQ(reason->english, c.english) << c.name;
    EXPECT_EQ(reason->chinese, c.chinese) << c.name;
  }
}

}  // namespace
}  // namespace acfee
