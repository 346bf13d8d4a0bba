#include "bill/quantity.h"

#include <gtest/gtest.h>

namespace acfee {
namespace {

struct QuantityCase {
  const char* cell;
  const char* expected;  // the value, or the message
};

const QuantityCase quantity_cases[] = {
    {"12", "12"},
    {" 7.5 ", "7.5"},
    {"0.125", "0.125"},
    {"1.2500", "1.25"},
    {"0", "0"},
    {"-0", "0"},
    {".5", "0.5"},
    {"999999999999.999", "999999999999.999"},
    {"1000000000000", "high-hours \"1000000000000\" is beyond 999999999999.999"},
    {"1.2345", "high-hours \"1.2345\" has more than 3 decimals"},
    {"0.00000000000000000000000000000000000000001",
     "high-hours \"0.00000000000000000000000000000000000000001\" has more than 3 decimals"},
    {"123456789012345678901234567890123456789012",
     "high-hours \"123456789012345678901234567890123456789012\" is beyond 999999999999.999"},
    {"-2", "high-hours \"-2\" is negative"},
    {"-0.001", "high-hours \"-0.001\" is negative"},
    {"abc", "high-hours \"abc\" is not a number"},
    {"12h", "high-hours \"12h\" is not a number"},
    {"1.5.2", "high-hours \"1.5.2\" is not a number"},
    {"1e3", "high-hours \"1e3\" is not a number"},
    {"1,000", "high-hours \"1,000\" is not a number"},
    {"１２", "high-hours \"１２\" is not a number"},
    {".", "high-hours \".\" is not a number"},
};

std::string outcome(const std::variant<Decimal, std::string>& reading) {
  if (const auto* value = std::get_if<Decimal>(&reading)) return decimal_text(*value);
  return std::get<std::string>(reading);
}

TEST(Quantity, IsAPlainNonNegativeDecimalWithAtMostThreeDecimals) {
  for (const auto& [cell, expected] : quantity_cases) {
    EXPECT_EQ(outcome(read_quantity(cell, "high-hours")), expected) << '"' << cell << '"';
  }
}

TEST(Quantity, UnitsAreWhole) {
  EXPECT_EQ(outcome(read_whole_quantity("3", "units")), "3");
  EXPECT_EQ(outcome(read_whole_quantity("3.000", "units")), "3");
  EXPECT_EQ(outcome(read_whole_quantity("2.5", "units")), "units \"2.5\" is not a whole number");
  EXPECT_EQ(outcome(read_whole_quantity("-1", "units")), "units \"-1\" is negative");
}

}  // namespace
}  // namespace acfee
