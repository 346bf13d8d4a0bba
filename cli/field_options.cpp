/*
 * Maps each command-line option to one field of one wizard page, and maps a page and field index
 * back to the option's name. Each entry also carries a member pointer to the text it fills, so the
 * parser can bind options by looping over the tables. The lookups only read these constant tables,
 * and the page name together with the index is the key.
 */
#include "cli/field_options.h"

namespace acfee {

// In wizard order: page by page, and on each page by field index.
const std::array<CostFieldOption, 16> cost_field_options{{
    {"cooling-pump-kw", "Frm_d_dj", 0, &CostTexts::cooling_pump_kw,
     "input power of all cooling-water pumps together, kW"},
    {"chilled-pump-kw", "Frm_d_dj", 1, &CostTexts::chilled_pump_kw,
     "input power of all chilled-water pumps together, kW"},
    {"cooling-tower-kw", "Frm_d_dj", 2, &CostTexts::cooling_tower_kw,
     "input power of all cooling-tower motors together, kW"},
    {"chiller-input-kw", "Frm_d_dj", 3, &CostTexts::chiller_input_kw,
     "input power of all chillers together, kW"},
    {"power-price", "Frm_d_dj", 4, &CostTexts::power_price, "electricity price, yuan per kWh"},
    {"staff-wages", "Frm_r_dj", 0, &CostTexts::staff_wages,
     "monthly wages of the operating staff, yuan"},
    {"work-days", "Frm_r_dj", 1, &CostTexts::work_days, "working days of the staff in a month"},
    {"operating-profit", "Frm_r_dj", 2, &CostTexts::operating_profit,
     "monthly profit of operating management, yuan"},
    {"makeup-water", "Frm_s_dj", 0, &CostTexts::makeup_water,
     "make-up water used in a month, tonnes"},
    {"water-price", "Frm_s_dj", 1, &CostTexts::water_price, "make-up water price, yuan per tonne"},
    {"depreciation", "Frm_qt_dj", 0, &CostTexts::depreciation,
     "monthly accrual for equipment depreciation, yuan"},
    {"maintenance-fund", "Frm_qt_dj", 1, &CostTexts::maintenance_fund,
     "monthly accrual to the maintenance fund, yuan"},
    {"management-profit", "Frm_qt_dj", 2, &CostTexts::management_profit,
     "monthly accrual of management profit, yuan"},
    {"chiller-output-kw", "Frm_n_dj", 0, &CostTexts::chiller_output_kw,
     "cooling output of all chillers together, kW"},
    {"served-area", "Frm_n_dj", 1, &CostTexts::served_area,
     "building area served, square metres (judged and used only with --basis area)"},
    {"metered-percent", "Frm_n_dj", 2, &CostTexts::metered_percent,
     "share of the running cost charged by metered usage, percent (60 to 100)"},
}};

// Giving even one of these four options makes the parser add a fan-coil part to the request.
const std::array<FanCoilFieldOption, 4> fan_coil_field_options{{
    {"fan-coil-model", "Frm_fpcs", 0, &FanCoilTexts::model_name, "fan-coil model designation"},
    {"high-power-kw", "Frm_fpcs", 1, &FanCoilTexts::high_power_kw,
     "heat-exchange power at the high fan setting, kW"},
    {"middle-power-kw", "Frm_fpcs", 2, &FanCoilTexts::middle_power_kw,
     "heat-exchange power at the middle fan setting, kW"},
    {"low-power-kw", "Frm_fpcs", 3, &FanCoilTexts::low_power_kw,
     "heat-exchange power at the low fan setting, kW"},
}};

namespace {

// A template because the two tables hold different FieldOption types, though only page, index and
// name are read here.
template <typename Options>
std::string_view find_option(const Options& options, std::string_view page, int index) {
  for (const auto& option : options) {
    // The index alone is not enough, since numbering starts again at 0 on each page.
    if (option.page == page && option.index == index) return option.name;
  }
  // An empty name can stand for "not found" because no entry in either table has one.
  return {};
}

}  // namespace

// The fan-coil table is searched only when the cost table has no match: ("Frm_s_dj", 1) gives
// "water-price" at once, while ("Frm_fpcs", 3) falls through to "low-power-kw". The view points at
// a string literal, so it stays valid for the whole run.
std::string_view option_for_field(std::string_view page, int index) {
  std::string_view name = find_option(cost_field_options, page, index);
  return name.empty() ? find_option(fan_coil_field_options, page, index) : name;
}

// Any name other than Frm_fpcs, even an unknown one, gets "Txt1".
std::string_view field_array_name(std::string_view page) {
  return page == "Frm_fpcs" ? "Txt" : "Txt1";
}

}  // namespace acfee
