/*
 * Keeps the wizard's labels in one table that ties each caption and unit to the CostTexts member
 * it describes, so a caller can walk the pages and read each typed value through the member
 * pointer. The charging basis is not a text member and therefore gets its caption from a function
 * of its own.
 */
#include "sheet/input_captions.h"

namespace acfee {

// The table is built on the first call and then kept until the program ends, so the returned span
// stays valid for callers.
std::span<const CostPageCaptions> cost_page_captions() {
  // The electricity page shows the price at the top, above the four powers.
  static const std::vector<CostPageCaptions> pages{
      {"Frm_d_dj",
       "单价核算----电力成本核算",
       {{
           {&CostTexts::power_price, "电力单价：", "元/KW"},
           {&CostTexts::cooling_pump_kw, "冷却水泵输入总功率：", "KW/h"},
           {&CostTexts::chilled_pump_kw, "冷冻水泵输入总功率：", "KW/h"},
           {&CostTexts::cooling_tower_kw, "冷却水塔输入总功率：", "KW/h"},
           {&CostTexts::chiller_input_kw, "制冷主机输入总功率：", "KW/h"},
       }}},
      {"Frm_r_dj",
       "单价核算——人力资料成本核算",
       {{
           {&CostTexts::staff_wages, "中央空调运行人员月总工资：", "元/月"},
           {&CostTexts::work_days, "运行人员每月上班时间天数：", "天/月"},
           {&CostTexts::operating_profit, "中央空调运行管理计提利润：", "元/月"},
       }}},
      {"Frm_s_dj",
       "单价核算----水资源成本核算",
       {{
           {&CostTexts::makeup_water, "月补充水总量：", "吨/月"},
           {&CostTexts::water_price, "补充水单价：", "元/吨"},
       }}},
      {"Frm_qt_dj",
       "计提成本",
       {{
           {&CostTexts::depreciation, "每月计提设备折旧：", "元/月"},
           {&CostTexts::maintenance_fund, "每月计提维修基金：", "元/月"},
           {&CostTexts::management_profit, "每月计提管理利润：", "元/月"},
       }}},
      {"Frm_n_dj",
       "单价核算----制冷主机输出能量",
       {{
           {&CostTexts::chiller_output_kw, "制冷主机输出能量总功率：", "KW/h"},
           {&CostTexts::served_area, "中央空调负荷总建筑面积：", "平方米"},
           {&CostTexts::metered_percent, "中央空调按量收费的比例：", "%"},
       }}},
  };
  return pages;
}

// Any mode other than ByArea gets the energy caption.
std::string_view basis_option_caption(BaseFeeMode mode) {
  return mode == BaseFeeMode::ByArea ? "按面积取基本费" : "按能量取基本费";
}

}  // namespace acfee
