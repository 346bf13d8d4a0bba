/*
 * Judges the field texts of the input pages against one constexpr rule table per page. A text
 * check turns its fields into NumberReading values with readings_of and hands them to the matching
 * readings check, which gives them to run together with the page's table. run asks fails_on about
 * one rule after another and turns the first failure into a rejection. The order of the rows
 * therefore decides which message the user sees when several rules fail.
 */
#include "checks/page_checks.h"

#include <cstddef>
#include <span>

#include "model/numbers.h"

namespace acfee {

namespace {

// What makes a rule fail. Every value compared is leading_number of the field's text.
enum class Fails {
  not_non_negative_number,  // !is_non_negative_number
  blank,                    // nothing but spaces
  zero,                     // == 0, so also -0
  above_31,                 // > 31
  below_60,                 // < 60
  share_above_100,          // / 100 > 1
  above_other_field,        // > the value of `other`
};

// Rules that only apply when the base fee is charged by area: the area field is hidden otherwise.
enum class When { always, by_area };

// field and other index the page's readings without a range check, so both must stay below the
// number of fields that page's check takes.
struct Rule {
  int field;
  Fails fails;
  std::string_view message;
  int other = 0;  // the field compared with, for above_other_field
  When when = When::always;
};

using enum Fails;

// clang-format off
constexpr Rule d_dj_rules[] = {
    {0, not_non_negative_number, "冷却水泵输入总功率请填写数值"},
    {1, not_non_negative_number, "冷冻水泵输入总功率请填写数值"},
    {2, not_non_negative_number, "冷却水塔输入总功率请填写数值"},
    {3, not_non_negative_number, "制冷主机输入总功率请填写数值"},
    {4, not_non_negative_number, "电力单价请填写数值"},
};

// The number rule comes before the range rules for the same field, so those judge only texts
// already accepted as numbers. For the days, 31 passes, 32 stops at above_31 and 0 gets as far as
// the zero rule; each of these failures puts the focus on field 1.
constexpr Rule r_dj_rules[] = {
    {0, not_non_negative_number, "运行人员工资请填写数值"},
    {1, not_non_negative_number, "每月上班时间天数请填写数值"},
    {1, above_31,                "每月上班时间天数错误！"},
    {1, zero,                    "每月上班时间天数不能为零！"},
    {2, not_non_negative_number, "中央空调运行管理每月利润请填写数值"},
};

constexpr Rule s_dj_rules[] = {
    {0, not_non_negative_number, "月补充水总量请填写数值"},
    {1, not_non_negative_number, "补充水单价请填写数值"},
};

constexpr Rule qt_dj_rules[] = {
    {0, not_non_negative_number, "每月计提设备折旧请填写数值！"},
    {1, not_non_negative_number, "每月计提维修基金请填写数值！"},
    {2, not_non_negative_number, "每月计提管理利润请填写数值！"},
};

// The two by_area rows are skipped in the other mode, so a blank area does not reject the page
// there. For the share, 60 and 100 both pass, 59.9 fails below_60, and 100.5 fails because 100.5 /
// 100 = 1.005 is above 1.
constexpr Rule n_dj_rules[] = {
    {0, not_non_negative_number, "制冷主机输出冷量请填写数值"},
    {0, zero,                    "制冷主机输出冷量不能为零！"},
    {1, not_non_negative_number, "中央空调负荷总建筑面积请填写数值", 0, When::by_area},
    {1, zero,                    "中央空调负荷总建筑面积不能为零！", 0, When::by_area},
    {2, not_non_negative_number, "中央空调按量收费的比例请填写数值"},
    {2, below_60,                "中央空调按量收费的比例不荐小于 60% ！"},
    {2, share_above_100,         "中央空调按量收费的比例不能大于100%"},
};

// Field 0 is a name and is tested only for being blank. The comparisons stand last, so all three
// powers are known to be numbers by then. 4.2, 3.3, 2.4 pass, and equal neighbours pass too; 4.2,
// 4.5, 2.4 is rejected with the focus on field 2, the smaller-stage field, not on the one it is
// compared with.
constexpr Rule fpcs_rules[] = {
    {0, blank,                   "请填写风机盘管型号！"},
    {1, not_non_negative_number, "风机盘管高档热功率请填写数值！"},
    {2, not_non_negative_number, "风机盘管中档热功率请填写数值！"},
    {3, not_non_negative_number, "风机盘管低档热功率请填写数值！"},
    {2, above_other_field,       "风机盘管中档热功率不能大于高档热功率！", 1},
    {3, above_other_field,       "风机盘管低档热功率不能大于中档热功率！", 2},
};
// clang-format on

bool fails_on(const Rule& rule, std::span<const NumberReading> readings) {
  const NumberReading& reading = readings[static_cast<std::size_t>(rule.field)];
  switch (rule.fails) {
    case not_non_negative_number:
      return !is_non_negative_number(reading);
    case blank:
      return reading.blank;
    case zero:
      return reading.leading == 0;
    case above_31:
      return reading.leading > 31;
    case below_60:
      return reading.leading < 60;
    case share_above_100:
      return reading.leading / 100 > 1;
    case above_other_field:
      return reading.leading > readings[static_cast<std::size_t>(rule.other)].leading;
  }
  // Not reached for the enumerators above, since each case returns.
  return false;
}

// The default mode matters only to tables with by_area rows. n_dj_rules is the one that has them,
// so its check must pass the page's real mode or the area would go unchecked.
CheckResult run(std::span<const Rule> rules, std::span<const NumberReading> readings,
                BaseFeeMode mode = BaseFeeMode::ByEnergy) {
  for (const Rule& rule : rules) {
    if (rule.when == When::by_area && mode != BaseFeeMode::ByArea) continue;
    if (fails_on(rule, readings)) return CheckResult::reject(rule.message, rule.field);
  }
  return CheckResult::accept();
}

// Reads all N fields before any rule runs, because a rule may compare two fields. N follows from
// the array type, so each page keeps its own field count.
template <std::size_t N>
std::array<NumberReading, N> readings_of(const std::array<std::string, N>& texts) {
  std::array<NumberReading, N> readings;
  for (std::size_t i = 0; i < N; ++i) readings[i] = read_number(texts[i]);
  return readings;
}

}  // namespace

bool is_non_negative_number(std::string_view text) {
  return is_non_negative_number(read_number(text));
}

// The number flag is tested first, so the leading value of a text that is not a number does not
// count.
bool is_non_negative_number(const NumberReading& reading) {
  return reading.number && !(reading.leading < 0);
}

CheckResult check_d_dj(const std::array<std::string, 5>& texts) {
  return check_d_dj_readings(readings_of(texts));
}

CheckResult check_r_dj(const std::array<std::string, 3>& texts) {
  return check_r_dj_readings(readings_of(texts));
}

CheckResult check_s_dj(const std::array<std::string, 2>& texts) {
  return check_s_dj_readings(readings_of(texts));
}

CheckResult check_qt_dj(const std::array<std::string, 3>& texts) {
  return check_qt_dj_readings(readings_of(texts));
}

CheckResult check_n_dj(const std::array<std::string, 3>& texts, BaseFeeMode mode) {
  return check_n_dj_readings(readings_of(texts), mode);
}

CheckResult check_fpcs(const std::array<std::string, 4>& texts) {
  return check_fpcs_readings(readings_of(texts));
}

CheckResult check_d_dj_readings(const std::array<NumberReading, 5>& readings) {
  return run(d_dj_rules, readings);
}

CheckResult check_r_dj_readings(const std::array<NumberReading, 3>& readings) {
  return run(r_dj_rules, readings);
}

CheckResult check_s_dj_readings(const std::array<NumberReading, 2>& readings) {
  return run(s_dj_rules, readings);
}

CheckResult check_qt_dj_readings(const std::array<NumberReading, 3>& readings) {
  return run(qt_dj_rules, readings);
}

CheckResult check_n_dj_readings(const std::array<NumberReading, 3>& readings, BaseFeeMode mode) {
  return run(n_dj_rules, readings, mode);
}

CheckResult check_fpcs_readings(const std::array<NumberReading, 4>& readings) {
  return run(fpcs_rules, readings);
}

}  // namespace acfee
