/*
 * Runs tables of typed texts through the input checks of six pages and through the number test
 * is_non_negative_number, and compares each answer with the one written in the table. A row holds
 * a name, the field texts in the order the check takes them and the expected CheckResult, and
 * gtest makes a separate test of it. An expected rejection pairs a message with the index of the
 * field to focus, so a row with several bad fields also fixes which rule must speak first. The
 * tests share nothing but constants and can run in any order.
 */
#include "checks/page_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.h"

namespace acfee {

// Shows a failed comparison as the message and the field instead of raw bytes.
void PrintTo(const CheckResult& result, std::ostream* os) {
  // gtest finds PrintTo through the namespace of its argument, so this overload has to stay in
  // acfee itself. Moved into the unnamed namespace below, it would no longer be picked up.
  if (result.accepted) {
    *os << "accepted";
  } else {
    *os << "rejected \"" << result.message << "\" focus " << result.focus_index;
  }
}

namespace {

// The page messages, as the user sees them.
constexpr std::string_view kCoolingPump = "冷却水泵输入总功率请填写数值";
// Differs from the message above in a single character, 冻 for 却, so a mix-up of the two pumps is
// easy to overlook.
constexpr std::string_view kChilledPump = "冷冻水泵输入总功率请填写数值";
constexpr std::string_view kCoolingTower = "冷却水塔输入总功率请填写数值";
constexpr std::string_view kChillerInput = "制冷主机输入总功率请填写数值";
constexpr std::string_view kPowerPrice = "电力单价请填写数值";
constexpr std::string_view kStaffWages = "运行人员工资请填写数值";
// The number of working days has three messages: this one for a text that is not a non-negative
// number, the next for more than 31 days, and the last for zero.
constexpr std::string_view kWorkDays = "每月上班时间天数请填写数值";
constexpr std::string_view kWorkDaysWrong = "每月上班时间天数错误！";
constexpr std::string_view kWorkDaysZero = "每月上班时间天数不能为零！";
constexpr std::string_view kOperatingProfit = "中央空调运行管理每月利润请填写数值";
constexpr std::string_view kMakeupWater = "月补充水总量请填写数值";
constexpr std::string_view kWaterPrice = "补充水单价请填写数值";
// This message and the next two end in a full-width exclamation mark, which the messages above
// that ask for a number do not. The mark is part of the expected text.
constexpr std::string_view kDepreciation = "每月计提设备折旧请填写数值！";
constexpr std::string_view kMaintenanceFund = "每月计提维修基金请填写数值！";
constexpr std::string_view kManagementProfit = "每月计提管理利润请填写数值！";
constexpr std::string_view kChillerOutput = "制冷主机输出冷量请填写数值";
constexpr std::string_view kChillerOutputZero = "制冷主机输出冷量不能为零！";
constexpr std::string_view kServedArea = "中央空调负荷总建筑面积请填写数值";
constexpr std::string_view kServedAreaZero = "中央空调负荷总建筑面积不能为零！";
constexpr std::string_view kShare = "中央空调按量收费的比例请填写数值";
// The blanks around 60% belong to the expected text. The message for a share above 100 has neither
// blanks nor a closing mark.
constexpr std::string_view kShareBelow60 = "中央空调按量收费的比例不荐小于 60% ！";
constexpr std::string_view kShareAbove100 = "中央空调按量收费的比例不能大于100%";
constexpr std::string_view kModelName = "请填写风机盘管型号！";
constexpr std::string_view kHighPower = "风机盘管高档热功率请填写数值！";
constexpr std::string_view kMiddlePower = "风机盘管中档热功率请填写数值！";
constexpr std::string_view kLowPower = "风机盘管低档热功率请填写数值！";
// The two comparison messages concern neighbouring speeds: middle against high, then low against
// middle. They apply once the three powers have passed as numbers.
constexpr std::string_view kMiddleAboveHigh = "风机盘管中档热功率不能大于高档热功率！";
constexpr std::string_view kLowAboveMiddle = "风机盘管低档热功率不能大于中档热功率！";

const CheckResult kAccepted = CheckResult::accept();

// `focus` counts from zero in the order of the row's texts, which need not be the order on the
// page.
CheckResult rejected(std::string_view message, int focus) {
  return CheckResult::reject(message, focus);
}

// Far beyond the range of a double: not a number for any field.
const std::string kHuge = "1" + std::string(400, '0');

// The smallest double above 100, written with enough digits to read back as itself.
std::string just_above_100() {
  char buffer[32];
  // Seventeen significant digits restore any double. Here they give 100.00000000000001, which is
  // nearer to the double at about 100 + 1.42e-14 than to 100 itself; with fifteen digits the text
  // would be just 100. Its 18 characters and the ending zero fit the buffer.
  std::snprintf(buffer, sizeof buffer, "%.17g", std::nextafter(100.0, 200.0));
  return buffer;
}

// One row for a page with N text fields. A row that lists too many texts does not compile, but one
// that lists too few does, and the remaining texts are then empty strings.
template <std::size_t N>
struct Case {
  // Becomes part of the gtest name through case_name, so it must be unique within its table and
  // hold only letters, digits and underscores: the row for 31.5 days is called days_31_5.
  std::string name;
  std::array<std::string, N> texts;
  CheckResult expected;
};

// Stands in the same unnamed namespace as Case, where gtest's lookup by argument finds it. Without
// it a failure would show the row as raw bytes.
template <std::size_t N>
void PrintTo(const Case<N>& c, std::ostream* os) {
  *os << c.name;
}

// Names each row after its case, so a failure says which one.
constexpr auto case_name = [](const auto& info) { return info.param.name; };

// --- the common field test ---

struct NumberCase {
  std::string name;
  std::string text;
  bool expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.name;
}

class NonNegativeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(NonNegativeNumber, JudgesTheWholeText) {
  // The quotes make blanks visible in the failure message, which matters for rows such as " 12 "
  // and the one made of blanks alone.
  EXPECT_EQ(is_non_negative_number(GetParam().text), GetParam().expected)
      << "text \"" << GetParam().text << "\"";
}

// Blanks may surround the number but not split it, and nothing else may follow it. The sign is
// judged by value: "-0" passes because it is not below zero, while "-0.001" fails. A point may
// begin or end the number, but a lone point has no digit. kHuge is 1e400 written out, above the
// largest double of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Texts, NonNegativeNumber,
                         testing::ValuesIn(std::vector<NumberCase>{
                             {"plain", "12", true},
                             {"blanks_around", " 12 ", true},
                             {"blank_after", "12 ", true},
                             {"plus_sign", "+3", true},
                             {"zero", "0", true},
                             {"negative_zero", "-0", true},
                             {"negative_zero_point", "-0.0", true},
                             {"point_at_end", "5.", true},
                             {"point_at_start", ".5", true},
                             {"fraction", "0.6523", true},
                             {"empty", "", false},
                             {"blanks_only", "  ", false},
                             {"word", "abc", false},
                             {"number_then_letters", "12abc", false},
                             {"number_then_unit", "0.7元", false},
                             {"negative", "-3", false},
                             {"small_negative", "-0.001", false},
                             {"two_points", "1.5.2", false},
                             {"blank_inside", "1 2", false},
                             {"lone_point", ".", false},
                             {"lone_minus", "-", false},
                             {"beyond_double", kHuge, false},
                         }),
                         case_name);

// --- Frm_d_dj ---

class DDj : public testing::TestWithParam<Case<5>> {};

TEST_P(DDj, GivesTheFirstFailingRule) {
  EXPECT_EQ(check_d_dj(GetParam().texts), GetParam().expected);
}

// The texts are cooling pump, chilled pump, cooling tower, chiller input and price. In
// second_and_fourth_wrong both "x" at index 1 and "-1" at index 3 are bad, and the answer must be
// the chilled pump with focus 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, DDj,
    testing::ValuesIn(std::vector<Case<5>>{
        {"valid", {"15", "22", "7.5", "180", "0.6"}, kAccepted},
        {"zeros_and_negative_zero", {"0", "-0", "0.0", "0", "0"}, kAccepted},
        {"blanks_around", {" 12 ", " 12 ", " 12 ", " 12 ", " 12 "}, kAccepted},
        // The price stands first on the page but is tested last.
        {"all_empty", {"", "", "", "", ""}, rejected(kCoolingPump, 0)},
        {"only_price_empty", {"15", "22", "7.5", "180", ""}, rejected(kPowerPrice, 4)},
        {"cooling_pump_word", {"abc", "22", "7.5", "180", "0.6"}, rejected(kCoolingPump, 0)},
        {"chilled_pump_negative", {"15", "-3", "7.5", "180", "0.6"}, rejected(kChilledPump, 1)},
        {"cooling_tower_letters_after",
         {"15", "22", "12abc", "180", "0.6"},
         rejected(kCoolingTower, 2)},
        {"chiller_input_huge", {"15", "22", "7.5", kHuge, "0.6"}, rejected(kChillerInput, 3)},
        {"price_with_unit", {"15", "22", "7.5", "180", "0.6元"}, rejected(kPowerPrice, 4)},
        {"second_and_fourth_wrong", {"15", "x", "7.5", "-1", "0.6"}, rejected(kChilledPump, 1)},
    }),
    case_name);

// --- Frm_r_dj ---

class RDj : public testing::TestWithParam<Case<3>> {};

TEST_P(RDj, GivesTheFirstFailingRule) {
  EXPECT_EQ(check_r_dj(GetParam().texts), GetParam().expected);
}

// The day limits apply to the value with its fraction: 31 passes and 31.5 does not, and 0.5 is not
// taken for zero. The days are judged completely before the profit, so "32" with an empty profit
// gives the days message with focus 1. Bad wages come before both.
INSTANTIATE_TEST_SUITE_P(
    Pages, RDj,
    testing::ValuesIn(std::vector<Case<3>>{
        {"valid", {"24000", "22", "3000"}, kAccepted},
        {"days_31", {"24000", "31", "3000"}, kAccepted},
        {"days_fraction", {"24000", "21.5", "3000"}, kAccepted},
        {"days_small_fraction", {"24000", "0.5", "3000"}, kAccepted},
        {"no_wages_no_profit", {"0", "22", "0"}, kAccepted},
        {"days_31_5", {"24000", "31.5", "3000"}, rejected(kWorkDaysWrong, 1)},
        {"days_32", {"24000", "32", "3000"}, rejected(kWorkDaysWrong, 1)},
        // Not a number comes before too many days.
        {"days_word", {"24000", "abc", "3000"}, rejected(kWorkDays, 1)},
        {"days_huge", {"24000", kHuge, "3000"}, rejected(kWorkDays, 1)},
        {"days_negative", {"24000", "-5", "3000"}, rejected(kWorkDays, 1)},
        {"days_zero", {"24000", "0", "3000"}, rejected(kWorkDaysZero, 1)},
        {"days_negative_zero", {"24000", "-0", "3000"}, rejected(kWorkDaysZero, 1)},
        {"days_zero_with_blanks", {"24000", " 0.0 ", "3000"}, rejected(kWorkDaysZero, 1)},
        {"wages_word", {"abc", "22", "3000"}, rejected(kStaffWages, 0)},
        {"wages_and_days_wrong", {"-1", "32", "3000"}, rejected(kStaffWages, 0)},
        {"profit_empty", {"24000", "22", ""}, rejected(kOperatingProfit, 2)},
        {"days_32_and_profit_empty", {"24000", "32", ""}, rejected(kWorkDaysWrong, 1)},
        {"days_zero_and_profit_empty", {"24000", "0", ""}, rejected(kWorkDaysZero, 1)},
    }),
    case_name);

// --- Frm_s_dj ---

class SDj : public testing::TestWithParam<Case<2>> {};

TEST_P(SDj, GivesTheFirstFailingRule) {
  EXPECT_EQ(check_s_dj(GetParam().texts), GetParam().expected);
}

// Zero is a valid amount and a valid price here, unlike the zero days of the table above.
INSTANTIATE_TEST_SUITE_P(Pages, SDj,
                         testing::ValuesIn(std::vector<Case<2>>{
                             {"valid", {"300", "3.5"}, kAccepted},
                             {"zeros", {"0", "-0"}, kAccepted},
                             {"both_empty", {"", ""}, rejected(kMakeupWater, 0)},
                             {"water_letters_after", {"12abc", "3.5"}, rejected(kMakeupWater, 0)},
                             {"price_negative", {"300", "-3"}, rejected(kWaterPrice, 1)},
                             {"price_blank_inside", {"300", "3 5"}, rejected(kWaterPrice, 1)},
                         }),
                         case_name);

// --- Frm_qt_dj ---

class QtDj : public testing::TestWithParam<Case<3>> {};

TEST_P(QtDj, GivesTheFirstFailingRule) {
  EXPECT_EQ(check_qt_dj(GetParam().texts), GetParam().expected);
}

// The fields are tested from left to right, so three empty texts give the depreciation message
// with focus 0.
INSTANTIATE_TEST_SUITE_P(
    Pages, QtDj,
    testing::ValuesIn(std::vector<Case<3>>{
        {"valid", {"20000", "5000", "8000"}, kAccepted},
        {"zeros", {"0", "0", "0"}, kAccepted},
        {"depreciation_word", {"abc", "5000", "8000"}, rejected(kDepreciation, 0)},
        {"maintenance_two_points", {"20000", "1.5.2", "8000"}, rejected(kMaintenanceFund, 1)},
        {"management_profit_empty", {"20000", "5000", ""}, rejected(kManagementProfit, 2)},
        {"all_empty", {"", "", ""}, rejected(kDepreciation, 0)},
    }),
    case_name);

// --- Frm_n_dj ---

struct NDjCase {
  std::string name;
  // Decides whether texts[1], the area, counts: an empty area is accepted under kEnergy and
  // rejected with focus 1 under kArea.
  BaseFeeMode mode;
  std::array<std::string, 3> texts;
  CheckResult expected;
};

void PrintTo(const NDjCase& c, std::ostream* os) {
  *os << c.name;
}

class NDj : public testing::TestWithParam<NDjCase> {};

TEST_P(NDj, GivesTheFirstFailingRule) {
  EXPECT_EQ(check_n_dj(GetParam().texts, GetParam().mode), GetParam().expected);
}

TEST(NDjShare, SmallestDoubleAbove100ReadsBackAsItself) {
  // Guards the table row below: the text must not round back to 100.
  EXPECT_EQ(leading_number(just_above_100()), std::nextafter(100.0, 200.0));
  // The row share_just_above_100 expects the message for a share that is too large. The text can
  // only get that far if it first passes as a number; otherwise the answer would be kShare.
  EXPECT_TRUE(is_non_negative_number(just_above_100()));
}

constexpr BaseFeeMode kEnergy = BaseFeeMode::ByEnergy;
constexpr BaseFeeMode kArea = BaseFeeMode::ByArea;

// The rows fix the order output, area (under kArea), share, with each field finished before the
// next: an output of "0" is reported before an empty area. For the share the number test precedes
// the limits, so "-5" gives kShare and not kShareBelow60. Both limits are inclusive: 60 and 100
// pass, 59.99 and 100.01 do not.
std::vector<NDjCase> n_dj_cases() {
  return {
      {"energy_valid", kEnergy, {"500", "12000", "80"}, kAccepted},
      {"area_valid", kArea, {"500", "12000", "80"}, kAccepted},
      // The area field is hidden under ByEnergy and may hold anything.
      {"energy_area_empty", kEnergy, {"500", "", "80"}, kAccepted},
      {"energy_area_word", kEnergy, {"500", "abc", "80"}, kAccepted},
      {"energy_area_zero", kEnergy, {"500", "0", "80"}, kAccepted},
      {"area_area_empty", kArea, {"500", "", "80"}, rejected(kServedArea, 1)},
      {"area_area_negative", kArea, {"500", "-1", "80"}, rejected(kServedArea, 1)},
      {"area_area_huge", kArea, {"500", kHuge, "80"}, rejected(kServedArea, 1)},
      {"area_area_zero", kArea, {"500", "0", "80"}, rejected(kServedAreaZero, 1)},
      {"area_area_negative_zero", kArea, {"500", "-0", "80"}, rejected(kServedAreaZero, 1)},
      {"area_area_empty_and_share_wrong", kArea, {"500", "", "50"}, rejected(kServedArea, 1)},
      {"area_area_zero_and_share_wrong", kArea, {"500", "0", ""}, rejected(kServedAreaZero, 1)},
      {"output_word", kEnergy, {"abc", "", "80"}, rejected(kChillerOutput, 0)},
      {"output_negative", kArea, {"-500", "12000", "80"}, rejected(kChillerOutput, 0)},
      {"output_zero", kEnergy, {"0", "", "80"}, rejected(kChillerOutputZero, 0)},
      {"output_negative_zero", kEnergy, {"-0", "", "80"}, rejected(kChillerOutputZero, 0)},
      {"output_and_share_wrong", kEnergy, {"", "", "50"}, rejected(kChillerOutput, 0)},
      {"output_and_area_wrong", kArea, {"x", "", "80"}, rejected(kChillerOutput, 0)},
      {"output_zero_and_area_empty", kArea, {"0", "", "80"}, rejected(kChillerOutputZero, 0)},
      {"share_60", kEnergy, {"500", "", "60"}, kAccepted},
      {"share_60_point", kEnergy, {"500", "", "60."}, kAccepted},
      {"share_100", kEnergy, {"500", "", "100"}, kAccepted},
      {"share_100_with_blanks", kArea, {"500", "12000", " 100.000 "}, kAccepted},
      {"share_59_99", kEnergy, {"500", "", "59.99"}, rejected(kShareBelow60, 2)},
      {"share_zero", kEnergy, {"500", "", "0"}, rejected(kShareBelow60, 2)},
      {"share_100_01", kEnergy, {"500", "", "100.01"}, rejected(kShareAbove100, 2)},
      {"share_just_above_100", kEnergy, {"500", "", just_above_100()}, rejected(kShareAbove100, 2)},
      {"share_huge", kEnergy, {"500", "", kHuge}, rejected(kShare, 2)},
      {"share_negative", kEnergy, {"500", "", "-5"}, rejected(kShare, 2)},
      {"share_empty", kArea, {"500", "12000", ""}, rejected(kShare, 2)},
      {"share_percent_sign", kEnergy, {"500", "", "80%"}, rejected(kShare, 2)},
  };
}

INSTANTIATE_TEST_SUITE_P(Pages, NDj, testing::ValuesIn(n_dj_cases()), case_name);

// --- Frm_fpcs ---

class Fpcs : public testing::TestWithParam<Case<4>> {};

TEST_P(Fpcs, GivesTheFirstFailingRule) {
  EXPECT_EQ(check_fpcs(GetParam().texts), GetParam().expected);
}

// The model name comes first, and one made of blanks counts as empty. Then the three powers must
// be numbers, and only after that are they compared: "2", "3", "x" gives the low power message
// although middle exceeds high. The comparison is by value and without tolerance, so "2.5" equals
// " 2.50 ", while 3.0000000000000004, which reads as the next double above 3, is already too much.
// With "2", "3", "4" both comparisons fail and middle against high is reported.
INSTANTIATE_TEST_SUITE_P(
    Pages, Fpcs,
    testing::ValuesIn(std::vector<Case<4>>{
        {"valid", {"FP-6.3", "3.2", "2.6", "2"}, kAccepted},
        {"equal_powers", {"FP", "3", "3", "3"}, kAccepted},
        {"equal_powers_written_differently", {"FP", "2.5", " 2.50 ", "2.5"}, kAccepted},
        {"zero_powers", {"FP", "0", "-0", "0"}, kAccepted},
        {"model_letter_in_blanks", {" A ", "3", "2", "1"}, kAccepted},
        {"model_with_inner_blank", {"FP 68", "3", "2", "1"}, kAccepted},
        {"model_empty", {"", "3", "2", "1"}, rejected(kModelName, 0)},
        {"model_three_spaces", {"   ", "3", "2", "1"}, rejected(kModelName, 0)},
        {"model_blank_powers_wrong", {"   ", "abc", "", "-1"}, rejected(kModelName, 0)},
        {"high_word", {"FP", "abc", "2", "1"}, rejected(kHighPower, 1)},
        {"high_huge", {"FP", kHuge, "2", "1"}, rejected(kHighPower, 1)},
        {"middle_negative", {"FP", "3", "-2", "1"}, rejected(kMiddlePower, 2)},
        {"low_empty", {"FP", "3", "2", ""}, rejected(kLowPower, 3)},
        // A power that is not a number is reported before any comparison.
        {"high_word_middle_above", {"FP", "x", "3", "1"}, rejected(kHighPower, 1)},
        {"low_word_middle_above_high", {"FP", "2", "3", "x"}, rejected(kLowPower, 3)},
        {"middle_above_high", {"FP", "2", "3", "1"}, rejected(kMiddleAboveHigh, 2)},
        {"middle_just_above_high",
         {"FP", "3", "3.0000000000000004", "1"},
         rejected(kMiddleAboveHigh, 2)},
        {"low_above_middle", {"FP", "3", "3", "4"}, rejected(kLowAboveMiddle, 3)},
        {"middle_above_high_and_low_above_middle",
         {"FP", "2", "3", "4"},
         rejected(kMiddleAboveHigh, 2)},
    }),
    case_name);

}  // namespace
}  // namespace acfee
