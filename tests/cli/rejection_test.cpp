// Texts the wizard's pages turn away: acfee-calc stops at the first one in the wizard's order,
// with the page's message and the option that filled the field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "checks/page_checks.h"
#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

// One command line and the rejection it must cause. `page` and `option` say where the wizard
// stops, `focus_index` is the field's position on that page, counted from 0 and starting again on
// each page, and `message` is the page's exact text. `name` becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct RejectionCase {
  const char* name;
  std::vector<std::string> args;
  std::string page;
  std::string option;
  int focus_index;
  std::string message;
};

// Lets GoogleTest name the case in its messages rather than dump the structure.
void PrintTo(const RejectionCase& c, std::ostream* os) {
  *os << c.name;
}

const Plant worked = Plant::worked_example();
// Built from `worked`, so it has to stay below it: constants in one file are initialised in the
// order they are written.
const Plant fan_coil = worked.with_fan_coil_example();
// 1 followed by 400 zeros is beyond the largest double, about 1.8e308, so the field itself is
// turned away as not being a number.
const std::string too_large = "1" + std::string(400, '0');

std::vector<RejectionCase> rejection_cases() {
  return {
      // Every field option left out (with no argument at all, the program shows its usage).
      {"every_option_left_out",
       {"--basis", "energy"},
       "Frm_d_dj",
       "cooling-pump-kw",
       0,
       "冷却水泵输入总功率请填写数值"},
      // One word in each field, each named back by its own option.
      {"cooling_pump_word", worked.with("cooling-pump-kw", "abc").args(), "Frm_d_dj",
       "cooling-pump-kw", 0, "冷却水泵输入总功率请填写数值"},
      {"chilled_pump_word", worked.with("chilled-pump-kw", "abc").args(), "Frm_d_dj",
       "chilled-pump-kw", 1, "冷冻水泵输入总功率请填写数值"},
      {"cooling_tower_word", worked.with("cooling-tower-kw", "abc").args(), "Frm_d_dj",
       "cooling-tower-kw", 2, "冷却水塔输入总功率请填写数值"},
      {"chiller_input_word", worked.with("chiller-input-kw", "abc").args(), "Frm_d_dj",
       "chiller-input-kw", 3, "制冷主机输入总功率请填写数值"},
      {"power_price_word", worked.with("power-price", "abc").args(), "Frm_d_dj", "power-price", 4,
       "电力单价请填写数值"},
      {"staff_wages_word", worked.with("staff-wages", "abc").args(), "Frm_r_dj", "staff-wages", 0,
       "运行人员工资请填写数值"},
      {"work_days_word", worked.with("work-days", "abc").args(), "Frm_r_dj", "work-days", 1,
       "每月上班时间天数请填写数值"},
      {"operating_profit_word", worked.with("operating-profit", "abc").args(), "Frm_r_dj",
       "operating-profit", 2, "中央空调运行管理每月利润请填写数值"},
      {"makeup_water_word", worked.with("makeup-water", "abc").args(), "Frm_s_dj", "makeup-water",
       0, "月补充水总量请填写数值"},
      {"water_price_word", worked.with("water-price", "abc").args(), "Frm_s_dj", "water-price", 1,
       "补充水单价请填写数值"},
      {"depreciation_word", worked.with("depreciation", "abc").args(), "Frm_qt_dj", "depreciation",
       0, "每月计提设备折旧请填写数值！"},
      {"maintenance_fund_word", worked.with("maintenance-fund", "abc").args(), "Frm_qt_dj",
       "maintenance-fund", 1, "每月计提维修基金请填写数值！"},
      {"management_profit_word", worked.with("management-profit", "abc").args(), "Frm_qt_dj",
       "management-profit", 2, "每月计提管理利润请填写数值！"},
      {"chiller_output_word", worked.with("chiller-output-kw", "abc").args(), "Frm_n_dj",
       "chiller-output-kw", 0, "制冷主机输出冷量请填写数值"},
      {"served_area_word_by_area", worked.with("served-area", "abc").args({"--basis", "area"}),
       "Frm_n_dj", "served-area", 1, "中央空调负荷总建筑面积请填写数值"},
      {"metered_percent_word", worked.with("metered-percent", "abc").args(), "Frm_n_dj",
       "metered-percent", 2, "中央空调按量收费的比例请填写数值"},
      {"fan_coil_model_blank", fan_coil.with("fan-coil-model", "   ").args(), "Frm_fpcs",
       "fan-coil-model", 0, "请填写风机盘管型号！"},
      {"high_power_word", fan_coil.with("high-power-kw", "abc").args(), "Frm_fpcs", "high-power-kw",
       1, "风机盘管高档热功率请填写数值！"},
      {"middle_power_word", fan_coil.with("middle-power-kw", "abc").args(), "Frm_fpcs",
       "middle-power-kw", 2, "风机盘管中档热功率请填写数值！"},
      {"low_power_word", fan_coil.with("low-power-kw", "abc").args(), "Frm_fpcs", "low-power-kw", 3,
       "风机盘管低档热功率请填写数值！"},

      // A negative figure reaches the check as typed, in either option form.
      {"work_days_negative_equals", worked.without("work-days").args({"--work-days=-3"}),
       "Frm_r_dj", "work-days", 1, "每月上班时间天数请填写数值"},
      {"work_days_negative_separate", worked.without("work-days").args({"--work-days", "-3"}),
       "Frm_r_dj", "work-days", 1, "每月上班时间天数请填写数值"},
      {"work_days_above_31", worked.with("work-days", "31.5").args(), "Frm_r_dj", "work-days", 1,
       "每月上班时间天数错误！"},
      {"metered_below_60", worked.with("metered-percent", "59.99").args(), "Frm_n_dj",
       "metered-percent", 2, "中央空调按量收费的比例不荐小于 60% ！"},
      {"metered_above_100", worked.with("metered-percent", "100.01").args(), "Frm_n_dj",
       "metered-percent", 2, "中央空调按量收费的比例不能大于100%"},
      {"number_followed_by_letters", worked.with("water-price", "3abc").args(), "Frm_s_dj",
       "water-price", 1, "补充水单价请填写数值"},
      {"beyond_a_double", worked.with("cooling-tower-kw", too_large).args(), "Frm_d_dj",
       "cooling-tower-kw", 2, "冷却水塔输入总功率请填写数值"},
      {"fan_coil_power_beyond_a_double", fan_coil.with("low-power-kw", too_large).args(),
       "Frm_fpcs", "low-power-kw", 3, "风机盘管低档热功率请填写数值！"},
      // "--served-area=" is an empty field; it must not take "--basis" for its text.
      {"empty_equals_form_keeps_the_next_option",
       worked.without("served-area").args({"--served-area=", "--basis", "area"}), "Frm_n_dj",
       "served-area", 1, "中央空调负荷总建筑面积请填写数值"},
      {"fan_coil_model_only", worked.args({"--fan-coil-model", "FP-68"}), "Frm_fpcs",
       "high-power-kw", 1, "风机盘管高档热功率请填写数值！"},
      {"middle_above_high", fan_coil.with("high-power-kw", "2").with("low-power-kw", "1").args(),
       "Frm_fpcs", "middle-power-kw", 2, "风机盘管中档热功率不能大于高档热功率！"},
      {"low_above_middle",
       fan_coil.with("high-power-kw", "3")
           .with("middle-power-kw", "3")
           .with("low-power-kw", "4")
           .args(),
       "Frm_fpcs", "low-power-kw", 3, check_fpcs({"FP-68", "3", "3", "4"}).message},

      // The first failure in the wizard's order: pages in turn, and fields by index within one.
      {"electricity_before_staff", worked.with("power-price", "").with("work-days", "abc").args(),
       "Frm_d_dj", "power-price", 4, "电力单价请填写数值"},
      {"power_price_judged_last_on_its_page",
       worked.with("power-price", "").with("chilled-pump-kw", "").args(), "Frm_d_dj",
       "chilled-pump-kw", 1, "冷冻水泵输入总功率请填写数值"},
      {"accruals_before_output",
       worked.with("chiller-output-kw", "x").with("management-profit", "").args(), "Frm_qt_dj",
       "management-profit", 2, "每月计提管理利润请填写数值！"},
      {"cost_pages_before_fan_coil",
       fan_coil.with("fan-coil-model", "").with("work-days", "32").args(), "Frm_r_dj", "work-days",
       1, "每月上班时间天数错误！"},
  };
}

// Both tests below run for every row, so each rejection is checked in the plain form and in the
// JSON form.
class Rejections : public ::testing::TestWithParam<RejectionCase> {};

// In the plain form the rejection goes to the error stream and nothing to the output: first the
// page's message alone on its line, then the option and the page.
TEST_P(Rejections, PlainNamesThePagesMessageAndTheOption) {
  const RejectionCase& c = GetParam();
  const CalculatorRun result = run(c.args);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  const auto first_line_end = result.err.find('\n');
  // Has to stop the test: without a newline the position is `npos`, and adding 1 below would wrap
  // to 0 and take the whole text as the second line.
  ASSERT_NE(first_line_end, std::string::npos) << result.err;
  EXPECT_EQ(result.err.substr(0, first_line_end), c.message);
  const std::string second_line = result.err.substr(first_line_end + 1);
  // The blank after the name makes the match end with the option, so a longer option that begins
  // with the same letters does not pass for it.
  EXPECT_NE(second_line.find("--" + c.option + " "), std::string::npos) << second_line;
  // Only the presence of the page's name is checked, so the wording around it may change freely.
  EXPECT_NE(second_line.find(c.page), std::string::npos) << second_line;
}

// With --json the same rejection moves to the output and the error stream stays empty, while the
// status remains 2.
TEST_P(Rejections, JsonHoldsExactlyTheRejection) {
  const RejectionCase& c = GetParam();
  // Copied because the test parameter is constant and the flag has to be added.
  std::vector<std::string> args = c.args;
  args.push_back("--json");
  const CalculatorRun result = run(args);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "");
  const auto json = nlohmann::json::parse(result.out);
  std::set<std::string> keys;
  for (const auto& item : json.items()) keys.insert(item.key());
  // The whole key set is compared, so a rejection that also carried fees or an "error" key would
  // fail.
  EXPECT_EQ(keys, (std::set<std::string>{"accepted", "page", "option", "focus_index", "message"}));
  EXPECT_EQ(json["accepted"], false);
  EXPECT_EQ(json["page"], c.page);
  EXPECT_EQ(json["option"], c.option);
  EXPECT_EQ(json["focus_index"], c.focus_index);
  EXPECT_EQ(json["message"], c.message);
}

// `rejection_cases` reads the constants above, so they must stay defined in this file before this
// point. The row's name serves as the suffix of the test's name, which lets a single case be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(FirstFailure, Rejections, ::testing::ValuesIn(rejection_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace acfee::testing
