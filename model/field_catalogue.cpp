#include "model/field_catalogue.h"
#include "model/page_id.h"

namespace acfee {

namespace {

constexpr std::string_view d_dj = "单价核算----电力成本核算";
constexpr std::string_view r_dj = "单价核算——人力资料成本核算";
constexpr std::string_view s_dj = "单价核算----水资源成本核算";
constexpr std::string_view qt_dj = "计提成本";
constexpr std::string_view n_dj = "单价核算----制冷主机输出能量";
constexpr std::string_view fpcs = "风机盘管参数";

}  // namespace

// The electricity page shows its price at the top, above the four powers, though it is field 4.
const std::array<CostCatalogueField, 16> cost_field_catalogue{{
    {"cooling-pump-kw", page_name(PageId::Frm_d_dj), d_dj, 0, 1, "冷却水泵输入总功率：", "KW/h",
     "input power of all cooling-water pumps together, kW", &CostTexts::cooling_pump_kw},
    {"chilled-pump-kw", page_name(PageId::Frm_d_dj), d_dj, 1, 2, "冷冻水泵输入总功率：", "KW/h",
     "input power of all chilled-water pumps together, kW", &CostTexts::chilled_pump_kw},
    {"cooling-tower-kw", page_name(PageId::Frm_d_dj), d_dj, 2, 3, "冷却水塔输入总功率：", "KW/h",
     "input power of all cooling-tower motors together, kW", &CostTexts::cooling_tower_kw},
    {"chiller-input-kw", page_name(PageId::Frm_d_dj), d_dj, 3, 4, "制冷主机输入总功率：", "KW/h",
     "input power of all chillers together, kW", &CostTexts::chiller_input_kw},
    {"power-price", page_name(PageId::Frm_d_dj), d_dj, 4, 0, "电力单价：", "元/KW",
     "electricity price, yuan per kWh", &CostTexts::power_price},
    {"staff-wages", page_name(PageId::Frm_r_dj), r_dj, 0, 0, "中央空调运行人员月总工资：", "元/月",
     "monthly wages of the operating staff, yuan", &CostTexts::staff_wages},
    {"work-days", page_name(PageId::Frm_r_dj), r_dj, 1, 1, "运行人员每月上班时间天数：", "天/月",
     "working days of the staff in a month", &CostTexts::work_days},
    {"operating-profit", page_name(PageId::Frm_r_dj), r_dj, 2, 2, "中央空调运行管理计提利润：",
     "元/月", "monthly profit of operating management, yuan", &CostTexts::operating_profit},
    {"makeup-water", page_name(PageId::Frm_s_dj), s_dj, 0, 0, "月补充水总量：", "吨/月",
     "make-up water used in a month, tonnes", &CostTexts::makeup_water},
    {"water-price", page_name(PageId::Frm_s_dj), s_dj, 1, 1, "补充水单价：", "元/吨",
     "make-up water price, yuan per tonne", &CostTexts::water_price},
    {"depreciation", page_name(PageId::Frm_qt_dj), qt_dj, 0, 0, "每月计提设备折旧：", "元/月",
     "monthly accrual for equipment depreciation, yuan", &CostTexts::depreciation},
    {"maintenance-fund", page_name(PageId::Frm_qt_dj), qt_dj, 1, 1, "每月计提维修基金：", "元/月",
     "monthly accrual to the maintenance fund, yuan", &CostTexts::maintenance_fund},
    {"management-profit", page_name(PageId::Frm_qt_dj), qt_dj, 2, 2, "每月计提管理利润：", "元/月",
     "monthly accrual of management profit, yuan", &CostTexts::management_profit},
    {"chiller-output-kw", page_name(PageId::Frm_n_dj), n_dj, 0, 0, "制冷主机输出能量总功率：",
     "KW/h", "cooling output of all chillers together, kW", &CostTexts::chiller_output_kw},
    {"served-area", page_name(PageId::Frm_n_dj), n_dj, 1, 1, "中央空调负荷总建筑面积：", "平方米",
     "building area served, square metres (judged and used only with --basis area)",
     &CostTexts::served_area},
    {"metered-percent", page_name(PageId::Frm_n_dj), n_dj, 2, 2, "中央空调按量收费的比例：", "%",
     "share of the running cost charged by metered usage, percent (60 to 100)",
     &CostTexts::metered_percent},
}};

const std::array<FanCoilCatalogueField, 4> fan_coil_field_catalogue{{
    {"fan-coil-model", page_name(PageId::Frm_fpcs), fpcs, 0, 0, "风机盘管型号：", "",
     "fan-coil model designation", &FanCoilTexts::model_name},
    {"high-power-kw", page_name(PageId::Frm_fpcs), fpcs, 1, 1, "高档换热功率：", "Kw",
     "heat-exchange power at the high fan setting, kW", &FanCoilTexts::high_power_kw},
    {"middle-power-kw", page_name(PageId::Frm_fpcs), fpcs, 2, 2, "中档换热功率：", "Kw",
     "heat-exchange power at the middle fan setting, kW", &FanCoilTexts::middle_power_kw},
    {"low-power-kw", page_name(PageId::Frm_fpcs), fpcs, 3, 3, "低档换热功率：", "Kw",
     "heat-exchange power at the low fan setting, kW", &FanCoilTexts::low_power_kw},
}};

namespace {

template <typename Fields>
std::string_view find_option(const Fields& fields, std::string_view page, int index) {
  for (const auto& field : fields) {
    if (field.page == page && field.index == index) return field.name;
  }
  return {};
}

}  // namespace

std::string_view option_for_field(std::string_view page, int index) {
  std::string_view name = find_option(cost_field_catalogue, page, index);
  return name.empty() ? find_option(fan_coil_field_catalogue, page, index) : name;
}

std::string_view field_array_name(std::string_view page) {
  return page == page_name(PageId::Frm_fpcs) ? "Txt" : "Txt1";
}

}  // namespace acfee
