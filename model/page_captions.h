#pragma once
// The captions and units of the result page, the charging-basis frame and the fan-coil price
// page, exactly as those pages show them, for everything that repeats the pages' figures outside
// the wizard: acfee-calc's plain lines, the plant tables and the calculation sheet. The input
// fields' captions and units are in the field catalogue. The pages themselves are built from
// their own tables.

#include <string_view>

namespace acfee::captions {

// frm_dj
constexpr std::string_view result_page = "单价核算——推荐单价";  // the window caption
constexpr std::string_view fees_frame = "推荐收费单价：";
constexpr std::string_view usage_fee = "使用费：";
constexpr std::string_view base_fee = "基本费：";
constexpr std::string_view usage_fee_unit = "元/KWh";
constexpr std::string_view reference_note =
    "   "
    "本推荐单价是按理论参数进行成本核算得出，仅供参考，具体单价与中央空调系统运行综合能效比有关，收"
    "费总原则是物业不赔，用户不亏！由双方在此基础上协商确定。";

// Frm_n_dj: the charging-basis frame and its two options
constexpr std::string_view basis_frame = "选择取基本方式";
constexpr std::string_view by_energy = "按能量取基本费";
constexpr std::string_view by_area = "按面积取基本费";

// Frm_fpdj
constexpr std::string_view fan_coil_price_page = "风机盘管时间单价";  // the window caption
constexpr std::string_view high_time_price = "高档时间单价：";
constexpr std::string_view middle_time_price = "中档时间单价：";
constexpr std::string_view low_time_price = "低档时间单价：";
constexpr std::string_view monthly_base_fee = "月基本费单价：";
constexpr std::string_view time_price_unit = "元/小时";
constexpr std::string_view monthly_base_fee_unit = "元/月";

}  // namespace acfee::captions
