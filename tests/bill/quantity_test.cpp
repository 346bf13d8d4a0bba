#include "bill/quantity.h"

#include <gtest/gtest.h>

namespace acfee {
namespace {

struct QuantityCase {
  const char* cell;
  const char* expected;  // the value, or the message under a header of names
  const char* chinese;   // the value, or the message under a header of captions
};

const QuantityCase quantity_cases[] = {
    {"12", "12", "12"},
    {" 7.5 ", "7.5", "7.5"},
    {"0.125", "0.125", "0.125"},
    {"1.2500", "1.25", "1.25"},
    {"0", "0", "0"},
    {"-0", "0", "0"},
    {".5", "0.5", "0.5"},
    {"999999999999.999", "999999999999.999", "999999999999.999"},
    {"1000000000000", "high-hours \"1000000000000\" is beyond 999999999999.999",
     "高档时间\"1000000000000\"超过 999999999999.999"},
    {"1.2345", "high-hours \"1.2345\" has more than 3 decimals",
     "高档时间\"1.2345\"的小数超过 3 位"},
    {"0.00000000000000000000000000000000000000001",
     "high-hours \"0.00000000000000000000000000000000000000001\" has more than 3 decimals",
     "高档时间\"0.00000000000000000000000000000000000000001\"的小数超过 3 位"},
    {"123456789012345678901234567890123456789012",
     "high-hours \"123456789012345678901234567890123456789012\" is beyond 999999999999.999",
     "高档时间\"123456789012345678901234567890123456789012\"超过 999999999999.999"},
    {"-2", "high-hours \"-2\" is negative", "高档时间\"-2\"为负数"},
    {"-0.001", "high-hours \"-0.001\" is negative", "高档时间\"-0.001\"为负数"},
    {"abc", "high-hours \"abc\" is not a number", "高档时间\"abc\"不是数字"},
    {"12h", "high-hours \"12h\" is not a number", "高档时间\"12h\"不是数字"},
    {"1.5.2", "high-hours \"1.5.2\" is not a number", "高档时间\"1.5.2\"不是数字"},
    {"1e3", "high-hours \"1e3\" is not a number", "高档时间\"1e3\"不是数字"},
    {"1,000", "high-hours \"1,000\" is not a number: it has thousands separators, type \"1000\"",
     "高档时间\"1,000\"含千位分隔符，请去掉逗号输入：\"1000\""},
    {"18,765.432",
     "high-hours \"18,765.432\" is not a number: it has thousands separators, type \"18765.432\"",
     "高档时间\"18,765.432\"含千位分隔符，请去掉逗号输入：\"18765.432\""},
    {"1,,000", "high-hours \"1,,000\" is not a number", "高档时间\"1,,000\"不是数字"},
    {"１２", "high-hours \"１２\" is not a number: it has full-width digits, type \"12\"",
     "高档时间\"１２\"含全角数字，请用半角数字输入：\"12\""},
    {"１２．５", "high-hours \"１２．５\" is not a number: it has full-width digits, type \"12.5\"",
     "高档时间\"１２．５\"含全角数字，请用半角数字输入：\"12.5\""},
    {".", "high-hours \".\" is not a number", "高档时间\".\"不是数字"},
    {"1\x1b[2J", "high-hours \"1\\x1b[2J\" is not a number", "高档时间\"1\\x1b[2J\"不是数字"},
    {"1\n2", "high-hours \"1\\n2\" is not a number", "高档时间\"1\\n2\"不是数字"},
    {"1\xC2\x9B"
     "2J",
     "high-hours \"1\\u009b2J\" is not a number", "高档时间\"1\\u009b2J\"不是数字"},
    {"C:\\x", "high-hours \"C:\\\\x\" is not a number", "高档时间\"C:\\\\x\"不是数字"},
    {"\"1\"", "high-hours \"\\\"1\\\"\" is not a number", "高档时间\"\\\"1\\\"\"不是数字"},
};

std::string outcome(const std::variant<Decimal, RowFault>& reading, TableLanguage language) {
  if (const auto* value = std::get_if<Decimal>(&reading)) return decimal_text(*value);
  return row_fault_text(std::get<RowFault>(reading), language);
}

TEST(Quantity, IsAPlainNonNegativeDecimalWithAtMostThreeDecimals) {
  for (const auto& [cell, expected, chinese] : quantity_cases) {
    const auto reading = read_quantity(cell, UsageColumn::high_hours);
    EXPECT_EQ(outcome(reading, TableLanguage::english), expected) << '"' << cell << '"';
    EXPECT_EQ(outcome(reading, TableLanguage::chinese), chinese) << '"' << cell << '"';
  }
}

TEST(Quantity, UnitsAreWhole) {
  const auto english = [](const char* cell) {
    return outcome(read_whole_quantity(cell, UsageColumn::units), TableLanguage::english);
  };
  EXPECT_EQ(english("3"), "3");
  EXPECT_EQ(english("3.000"), "3");
  EXPECT_EQ(english("2.5"), "units \"2.5\" is not a whole number");
  EXPECT_EQ(english("-1"), "units \"-1\" is negative");
  EXPECT_EQ(outcome(read_whole_quantity("2.5", UsageColumn::units), TableLanguage::chinese),
            "台数\"2.5\"不是整数");
}

}  // namespace
}  // namespace acfee
