#include "bill/price_list.h"

#include <gtest/gtest.h>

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
  ASSERT_TRUE(std::holds_alternative<std::string>(list));
  EXPECT_EQ(std::get<std::string>(list),
            "fan-coil model \"FP-68\" is named on lines 2 and 5 of the models table");
}

TEST(BillFees, AreTheFeeTextsExactValues) {
  const BillFees typed = testing::fees("0.7元", "  62.118");
  EXPECT_EQ(decimal_text(typed.usage_fee), "0.7");
  EXPECT_EQ(decimal_text(typed.base_fee), "62.118");
  EXPECT_EQ(decimal_text(testing::fees("abc", "").usage_fee), "0");
  EXPECT_EQ(decimal_text(testing::fees("-0", "0.6523").usage_fee), "0");

  const auto negative = bill_fees("-0.5", "4.25", BaseFeeMode::ByEnergy);
  ASSERT_TRUE(std::holds_alternative<std::string>(negative));
  EXPECT_EQ(std::get<std::string>(negative),
            "the usage fee \"-0.5\" is negative: a bill cannot charge less than nothing");
  const auto negative_base = bill_fees("0.5", "-0.01", BaseFeeMode::ByEnergy);
  EXPECT_EQ(std::get<std::string>(negative_base),
            "the base fee \"-0.01\" is negative: a bill cannot charge less than nothing");
  const auto precise = bill_fees("0.6813701", "4.25", BaseFeeMode::ByEnergy);
  EXPECT_EQ(std::get<std::string>(precise), "the usage fee \"0.6813701\" has more than 6 decimals");
}

}  // namespace
}  // namespace acfee
