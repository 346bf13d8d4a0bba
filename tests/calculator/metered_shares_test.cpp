// The metered-share ranges: exact decimal shares, the range's last share, and every malformed or
// out-of-bounds range turned away with a reason.

#include "calculator/metered_shares.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace acfee {
namespace {

using Texts = std::vector<std::string>;

struct RangeCase {
  const char* name;
  const char* range;
  Texts shares;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.range;
}

class ShareRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ShareRanges, GiveTheSharesAsTyped) {
  const auto texts = metered_share_texts(GetParam().range);
  ASSERT_TRUE(std::holds_alternative<Texts>(texts)) << std::get<std::string>(texts);
  EXPECT_EQ(std::get<Texts>(texts), GetParam().shares);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ShareRanges,
    ::testing::Values(
        RangeCase{
            "whole_steps", "60:100:5", {"60", "65", "70", "75", "80", "85", "90", "95", "100"}},
        RangeCase{"half_steps", "60:65:2.5", {"60", "62.5", "65"}},
        // Adding 0.1 as a double three times gives 60.300000000000004.
        RangeCase{"tenths_without_drift", "60:60.3:0.1", {"60", "60.1", "60.2", "60.3"}},
        RangeCase{"one_share", "70:70:5", {"70"}},
        RangeCase{"step_not_dividing_the_range", "60:71:5", {"60", "65", "70"}},
        RangeCase{"step_beyond_the_range", "60:100:1000", {"60"}},
        RangeCase{"decimals_mixed", "60.25:61:0.5", {"60.25", "60.75"}},
        RangeCase{"leading_zeros_and_points", "060.:100.0:20", {"60", "80", "100"}},
        RangeCase{"smallest_step",
                  "99.99999:100:0.000001",
                  {"99.99999", "99.999991", "99.999992", "99.999993", "99.999994", "99.999995",
                   "99.999996", "99.999997", "99.999998", "99.999999", "100"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShareRanges, TenthsAllTheWayAreExact) {
  const auto texts = std::get<Texts>(metered_share_texts("60:100:0.1"));
  ASSERT_EQ(texts.size(), 401u);
  EXPECT_EQ(texts[3], "60.3");
  EXPECT_EQ(texts[123], "72.3");
  EXPECT_EQ(texts.back(), "100");
}

class BadShareRanges : public ::testing::TestWithParam<const char*> {};

TEST_P(BadShareRanges, AreTurnedAwayWithAReason) {
  const auto texts = metered_share_texts(GetParam());
  ASSERT_TRUE(std::holds_alternative<std::string>(texts));
  EXPECT_FALSE(std::get<std::string>(texts).empty());
}

INSTANTIATE_TEST_SUITE_P(Ranges, BadShareRanges,
                         ::testing::Values("", "60", "60:100", "60:100:5:1", "60::5", ":100:5",
                                           "60:100:", "a:b:c", "60:100:five", "+60:100:5",
                                           "-60:100:5", "60:100:-5", " 60:100:5", "60 :100:5",
                                           "60:100:5 ", "6e1:100:5", "60,5:100:5", "60:100:0",
                                           "60:100:0.000", "60:100:.", "60:100:0.0000001",
                                           "59.999999:100:5", "60:100.000001:5", "59:100:5",
                                           "60:101:5", "100:60:5", "70:65:5", "60:100:0.0001",
                                           "60:100:1234567890"),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

}  // namespace
}  // namespace acfee
