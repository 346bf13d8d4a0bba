#include "bill/capitals.h"

#include <gtest/gtest.h>

namespace acfee {
namespace {

struct CapitalsCase {
  Int128 fen;
  const char* capitals;
};

// Where a 零 may be written or left out, it is written.
const CapitalsCase capitals_cases[] = {
    {140950, "壹仟肆佰零玖元伍角"},
    {600714, "陆仟零柒元壹角肆分"},
    {168032, "壹仟陆佰捌拾元零叁角贰分"},
    {10700053, "壹拾万零柒仟元零伍角叁分"},
    {1640902, "壹万陆仟肆佰零玖元零贰分"},
    {32504, "叁佰贰拾伍元零肆分"},
    {5, "伍分"},
    {static_cast<Int128>(100000000) * 100, "壹亿元整"},
    {0, "零元整"},
    {50, "伍角"},
    {55, "伍角伍分"},
    {105, "壹元零伍分"},
    {1000, "壹拾元整"},
    {1050, "壹拾元零伍角"},
    {100001, "壹仟元零壹分"},
    {100500, "壹仟零伍元整"},
    {1000000, "壹万元整"},
    {10000010, "壹拾万元零壹角"},
    {static_cast<Int128>(100005000) * 100, "壹亿零伍仟元整"},
    {static_cast<Int128>(100010000) * 100, "壹亿零壹万元整"},
    {static_cast<Int128>(100000001) * 100, "壹亿零壹元整"},
    {static_cast<Int128>(1'0000'0000'0000) * 100, "壹万亿元整"},
    {static_cast<Int128>(1'0001'0000'0000) * 100, "壹万零壹亿元整"},
    {static_cast<Int128>(1'0000'0000'0005) * 100, "壹万亿零伍元整"},
    {static_cast<Int128>(12'3456'7890'1234) * 100 + 56,
     "壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万零壹仟贰佰叁拾肆元伍角陆分"},
    {max_capitals_fen, "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
};

TEST(Capitals, FollowTheRulesForBills) {
  for (const auto& [fen, capitals] : capitals_cases) {
    EXPECT_EQ(amount_in_capitals(fen), capitals) << yuan_text(fen);
  }
}

TEST(Capitals, NeverUseTheOlderCharactersOrOmitTheLeadingOne) {
  for (const Int128 fen : {Int128{1000}, Int128{1500}, Int128{1000000}, Int128{101000}}) {
    const std::string capitals = amount_in_capitals(fen);
    EXPECT_EQ(capitals.find("圆"), std::string::npos) << capitals;
    EXPECT_EQ(capitals.find("正"), std::string::npos) << capitals;
    EXPECT_EQ(capitals.find("零零"), std::string::npos) << capitals;
    EXPECT_TRUE(capitals.starts_with("壹")) << capitals;
  }
}

}  // namespace
}  // namespace acfee
