#pragma once

#include <string_view>

namespace acfee {

// Why a calculation has no result. The page checks keep the zero divisors away from the wizard,
// but the calculations guard against them themselves.
enum class NoResult {
  work_days_zero,
  chiller_output_zero,
  served_area_zero,
  out_of_range,  // an intermediate or final value beyond the range of a double
};

// The text the wizard shows and acfee-calc prints for it.
//   work_days_zero      "每月上班时间天数不能为零！"
//   chiller_output_zero "制冷主机输出冷量不能为零！"
//   served_area_zero    "中央空调负荷总建筑面积不能为零！"
//   out_of_range        "计算结果超出数值范围，请检查输入的数值！"
std::string_view no_result_message(NoResult reason);

}  // namespace acfee
