// Any texts in the fields of the six input pages, under either charging basis: every check gives
// an acceptance or exactly one of its own page's rejections, with the focus on the field that
// rejection names (a field that is visible: the area field only when charging by area), and the
// same answer again for the same texts. An accepted page holds a non-negative number in every
// figure field it judges.
//
// The input is the fields' texts one per line, the same lines for every page: a single-line
// text box never holds a line break.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/page_checks.h"
#include "fuzz/fuzz_input.h"
#include "model/no_result.h"

namespace {

using acfee::BaseFeeMode;
using acfee::CheckResult;
using acfee::no_result_message;
using acfee::NoResult;
using acfee::fuzz::require;

enum class When { always, by_area };

// A rejection a page may give: its message and the field it puts the focus into.
struct OwnRejection {
  std::string_view message;
  int field;
  When when = When::always;
};

struct Page {
  std::vector<OwnRejection> rejections;
  // The figure fields an accepted page must hold non-negative numbers in: always, and also
  // when charging by area.
  std::vector<int> judged_figures;
  std::vector<int> judged_by_area = {};
};

// clang-format off
const Page d_dj{{
    {"冷却水泵输入总功率请填写数值", 0},
    {"冷冻水泵输入总功率请填写数值", 1},
    {"冷却水塔输入总功率请填写数值", 2},
    {"制冷主机输入总功率请填写数值", 3},
    {"电力单价请填写数值", 4},
}, {0, 1, 2, 3, 4}};

const Page r_dj{{
    {"运行人员工资请填写数值", 0},
    {"每月上班时间天数请填写数值", 1},
    {"每月上班时间天数错误！", 1},
    {"中央空调运行管理每月利润请填写数值", 2},
    {no_result_message(NoResult::work_days_zero), 1},
}, {0, 1, 2}};

const Page s_dj{{
    {"月补充水总量请填写数值", 0},
    {"补充水单价请填写数值", 1},
}, {0, 1}};

const Page qt_dj{{
    {"每月计提设备折旧请填写数值！", 0},
    {"每月计提维修基金请填写数值！", 1},
    {"每月计提管理利润请填写数值！", 2},
}, {0, 1, 2}};

const Page n_dj{{
    {"制冷主机输出冷量请填写数值", 0},
    {"中央空调负荷总建筑面积请填写数值", 1, When::by_area},
    {"中央空调按量收费的比例请填写数值", 2},
    {"中央空调按量收费的比例不荐小于 60% ！", 2},
    {"中央空调按量收费的比例不能大于100%", 2},
    {no_result_message(NoResult::chiller_output_zero), 0},
    {no_result_message(NoResult::served_area_zero), 1, When::by_area},
}, {0, 2}, {1}};

const Page fpcs{{
    {"请填写风机盘管型号！", 0},
    {"风机盘管高档热功率请填写数值！", 1},
    {"风机盘管中档热功率请填写数值！", 2},
    {"风机盘管低档热功率请填写数值！", 3},
    {"风机盘管中档热功率不能大于高档热功率！", 2},
    {"风机盘管低档热功率不能大于中档热功率！", 3},
}, {1, 2, 3}};
// clang-format on

bool is_own_rejection(const Page& page, const CheckResult& result, BaseFeeMode mode) {
  return std::any_of(page.rejections.begin(), page.rejections.end(), [&](const OwnRejection& own) {
    return own.message == result.message && own.field == result.focus_index &&
           (own.when == When::always || mode == BaseFeeMode::ByArea);
  });
}

template <std::size_t N, typename Check>
void check_page(const Page& page, const std::vector<std::string>& lines, Check check,
                BaseFeeMode mode = BaseFeeMode::ByEnergy) {
  std::array<std::string, N> texts;
  std::copy_n(lines.begin(), N, texts.begin());
  const CheckResult result = check(texts);
  require(check(texts) == result);
  if (!result.accepted) {
    require(is_own_rejection(page, result, mode));
    return;
  }
  require(result.message.empty());
  std::vector<int> judged = page.judged_figures;
  if (mode == BaseFeeMode::ByArea) {
    judged.insert(judged.end(), page.judged_by_area.begin(), page.judged_by_area.end());
  }
  for (const int field : judged) {
    require(acfee::is_non_negative_number(texts[static_cast<std::size_t>(field)]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto lines = acfee::fuzz::split(acfee::fuzz::as_text(data, size), '\n', 5);
  check_page<5>(d_dj, lines, acfee::check_d_dj);
  check_page<3>(r_dj, lines, acfee::check_r_dj);
  check_page<2>(s_dj, lines, acfee::check_s_dj);
  check_page<3>(qt_dj, lines, acfee::check_qt_dj);
  for (const BaseFeeMode mode : {BaseFeeMode::ByEnergy, BaseFeeMode::ByArea}) {
    check_page<3>(
        n_dj, lines, [mode](const auto& texts) { return acfee::check_n_dj(texts, mode); }, mode);
  }
  check_page<4>(fpcs, lines, acfee::check_fpcs);
  return 0;
}
