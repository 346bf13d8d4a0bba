#include "bill/decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace acfee {
namespace {

std::string text_of(std::optional<Decimal> value) {
  return value ? decimal_text(*value) + "@" + std::to_string(value->scale) : "none";
}

struct ParseCase {
  const char* text;
  const char* expected;  // the value's text and its scale, or "none"
};

const ParseCase parse_cases[] = {
    {"12", "12@0"},
    {"-0.5", "-0.5@1"},
    {".5", "0.5@1"},
    {"3.", "3@0"},
    {"+7.25", "7.25@2"},
    {"1.2500", "1.25@2"},
    {"007.010", "7.01@2"},
    {"-0", "0@0"},
    {"0.000", "0@0"},
    {"0.05", "0.05@2"},
    {"100", "100@0"},
    {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678@0"},
    {"0.00000000000000000000000000000000000001", "0.00000000000000000000000000000000000001@38"},
    {"123456789012345678901234567890123456789", "none"},    // 39 digits
    {"0.000000000000000000000000000000000000001", "none"},  // 39 decimals
    {"", "none"},
    {".", "none"},
    {"-", "none"},
    {"1.5.2", "none"},
    {"12abc", "none"},
    {" 12", "none"},
    {"1e5", "none"},
    {"1,5", "none"},
};

TEST(Decimal, ParsesWholePlainNumbersExactly) {
  for (const auto& [text, expected] : parse_cases) {
    EXPECT_EQ(text_of(parse_decimal(text)), expected) << '"' << text << '"';
  }
}

TEST(Decimal, LeadingDecimalReadsWhatLeadingNumberReads) {
  const ParseCase cases[] = {
      {"  0.681", "0.681@3"}, {"0.7元", "0.7@1"}, {"1.5.2", "1.5@1"},
      {"abc", "0@0"},         {"", "0@0"},        {"-", "0@0"},
      {".", "0@0"},           {"12.", "12@0"},    {"-2x", "-2@0"},
      {"1e5", "1@0"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(text_of(leading_decimal(text)), expected) << '"' << text << '"';
  }
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  struct Case {
    const char* value;
    int decimals;
    const char* rounded;
  };
  const Case cases[] = {
      {"0.005", 2, "0.01"},         {"0.004999", 2, "0.00"}, {"-0.005", 2, "-0.01"},
      {"2.345", 2, "2.35"},         {"2.355", 2, "2.36"},    {"1409.5", 2, "1409.50"},
      {"0.0000005", 6, "0.000001"}, {"12", 3, "12.000"},     {"99.995", 2, "100.00"},
      {"-1.0049", 2, "-1.00"},      {"7.5", 0, "8"},         {"-7.5", 0, "-8"},
  };
  for (const auto& [value, decimals, expected] : cases) {
    const auto units = rounded(*parse_decimal(value), decimals);
    ASSERT_TRUE(units) << value;
    EXPECT_EQ(fixed_text(*units, decimals), expected) << value;
  }
}

TEST(Decimal, ArithmeticIsExactOrSaysItDoesNotFit) {
  const Decimal hours = *parse_decimal("123.456");
  const Decimal price = *parse_decimal("2.247");
  EXPECT_EQ(decimal_text(*multiply(hours, price)), "277.405632");
  EXPECT_EQ(decimal_text(*add(hours, price)), "125.703");
  EXPECT_EQ(decimal_text(*add(*parse_decimal("0.1"), *parse_decimal("0.2"))), "0.3");

  const Decimal big = *parse_decimal("99999999999999999999");  // 20 digits
  EXPECT_FALSE(multiply(big, big));                            // 40 digits
  EXPECT_FALSE(multiply(*parse_decimal("0.0000000000000000001"),
                        *parse_decimal("0.00000000000000000001")));  // 39 decimals
  EXPECT_FALSE(add(big, *parse_decimal("0.0000000000000000001")));   // 39 digits in all
  EXPECT_FALSE(rounded(big, 20));
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(compare(*parse_decimal("1.5"), Decimal{150, 2}), 0);
  EXPECT_EQ(compare(*parse_decimal("-2"), *parse_decimal("1")), -1);
  EXPECT_EQ(
      compare(*parse_decimal("99999999999999999999"), *parse_decimal("0.0000000000000000001")), 1);
  EXPECT_EQ(
      compare(*parse_decimal("-99999999999999999999"), *parse_decimal("0.0000000000000000001")),
      -1);
}

TEST(Decimal, DividesWithRoundingHalfAwayFromZero) {
  EXPECT_EQ(divide_rounded(5, 2), 3);
  EXPECT_EQ(divide_rounded(-5, 2), -3);
  EXPECT_EQ(divide_rounded(5, -2), -3);
  EXPECT_EQ(divide_rounded(4, 3), 1);
  EXPECT_EQ(divide_rounded(-4, 3), -1);
  EXPECT_EQ(divide_rounded(int128_max, int128_max), 1);
  EXPECT_EQ(divide_rounded(int128_max, 2), int128_max / 2 + 1);
}

TEST(Decimal, WritesFixedTextsWithoutAnExponent) {
  EXPECT_EQ(fixed_text(0, 2), "0.00");
  EXPECT_EQ(fixed_text(5, 2), "0.05");
  EXPECT_EQ(fixed_text(-5, 3), "-0.005");
  EXPECT_EQ(fixed_text(140950, 2), "1409.50");
  EXPECT_EQ(fixed_text(int128_max, 0), "170141183460469231731687303715884105727");
  EXPECT_EQ(fixed_text(-int128_max - 1, 2), "-1701411834604692317316873037158841057.28");
  EXPECT_EQ(fixed_text(7, 0), "7");
}

// A fee may be any value of 38 digits; padding it to two decimals must not overflow its units.
TEST(Decimal, WritesPricesWithAtLeastTwoDecimals) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.6", "0.60"},
      {"0.681", "0.681"},
      {"62.118000", "62.118"},
      {"7", "7.00"},
      {"-1.5", "-1.50"},
      {"0", "0.00"},
      {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999.00"},
      {"9999999999999999999999999999999999999.9", "9999999999999999999999999999999999999.90"},
      {"0.00000000000000000000000000000000000001", "0.00000000000000000000000000000000000001"},
  };
  for (const auto& [text, price] : cases) {
    EXPECT_EQ(price_text(*parse_decimal(text)), price) << text;
  }
}

}  // namespace
}  // namespace acfee
