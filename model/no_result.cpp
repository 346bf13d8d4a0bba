#include "model/no_result.h"

namespace acfee {

std::string_view no_result_message(NoResult reason) {
  switch (reason) {
    case NoResult::work_days_zero:
      return "每月上班时间天数不能为零！";
    case NoResult::chiller_output_zero:
      return "制冷主机输出冷量不能为零！";
    case NoResult::served_area_zero:
      return "中央空调负荷总建筑面积不能为零！";
    case NoResult::out_of_range:
      return "计算结果超出数值范围，请检查输入的数值！";
  }
  return "计算结果超出数值范围，请检查输入的数值！";  // not reached: the switch covers every reason
}

}  // namespace acfee
