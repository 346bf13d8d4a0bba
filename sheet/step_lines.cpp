#include "sheet/step_lines.h"

#include <array>
#include <charconv>
#include <system_error>

#include "model/base_fee_mode.h"
#include "model/numbers.h"
#include "sheet/input_captions.h"

namespace acfee {
namespace {

constexpr std::string_view usage_fee_factor_note =
    "说明：式中的 2 是使用费的固定系数，为本测算方法的定值，不随本项目的数据改变。";

}  // namespace

std::string input_figure(double value) {
  // Negative zero also compares equal to 0, so it prints as "0" rather than "-0".
  if (value == 0) return "0";
  // Plain positional, never an exponent; wide enough for the largest double.
  std::array<char, 400> buffer{};
  // With no precision given, to_chars writes the fewest digits that read back as the same double.
  // Small values need room too: 5e-324 takes 326 characters in fixed form.
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (error != std::errc{}) return number_text(value);
  return std::string(buffer.data(), end);
}

std::vector<StepLine> step_lines(const Calculation& calculation) {
  const CostInputs& in = calculation.inputs;
  const UnitPriceSteps& s = calculation.steps;
  const bool by_area = in.base_fee_mode == BaseFeeMode::ByArea;
  const auto i = [](double value) { return input_figure(value); };
  const auto c = [](double value) { return number_text(value); };
  const std::string hours = "(" + i(in.work_days) + " × 8)";

  return {
      {"total_input_kw", "设备输入总功率：冷却水泵、冷冻水泵、冷却水塔与制冷主机之和",
       "(" + i(in.cooling_pump_kw) + " + " + i(in.chilled_pump_kw) + " + " +
           i(in.cooling_tower_kw) + ") + " + i(in.chiller_input_kw),
       c(s.total_input_kw), "KW"},
      {"power_cost_per_hour", "每运行小时电费：设备输入总功率 × 电力单价",
       c(s.total_input_kw) + " × " + i(in.power_price), c(s.power_cost_per_hour), "元/小时"},
      {"labour_cost_per_hour", "每运行小时人工费：月总工资 ÷ 每月运行小时数（上班天数 × 8）",
       i(in.staff_wages) + " ÷ " + hours, c(s.labour_cost_per_hour), "元/小时"},
      {"power_labour_cost_per_hour", "每运行小时电费与人工费",
       c(s.power_cost_per_hour) + " + " + c(s.labour_cost_per_hour),
       c(s.power_labour_cost_per_hour), "元/小时"},
      {"water_cost_per_hour", "每运行小时补充水费：月补充水总量 × 补充水单价 ÷ 每月运行小时数",
       "(" + i(in.makeup_water) + " × " + i(in.water_price) + ") ÷ " + hours,
       c(s.water_cost_per_hour), "元/小时"},
      {"running_cost_per_hour", "每运行小时运行成本：电费、人工费与补充水费",
       c(s.power_labour_cost_per_hour) + " + " + c(s.water_cost_per_hour),
       c(s.running_cost_per_hour), "元/小时"},
      {"monthly_accruals", "每月计提合计：设备折旧、维修基金与管理利润",
       "(" + i(in.depreciation) + " + " + i(in.maintenance_fund) + ") + " + i(in.management_profit),
       c(s.monthly_accruals), "元/月"},
      {"monthly_fixed_cost", "每月固定成本：运行管理计提利润与每月计提合计",
       i(in.operating_profit) + " + " + c(s.monthly_accruals), c(s.monthly_fixed_cost), "元/月"},
      {"unmetered_cost_per_hour", "每运行小时不按量收取的运行成本：运行成本 × (1 − 按量收费比例)",
       c(s.running_cost_per_hour) + " × (1 − " + i(in.metered_percent) + " ÷ 100)",
       c(s.unmetered_cost_per_hour), "元/小时"},
      {"unmetered_cost_per_month", "每月不按量收取的运行成本：乘以每月运行小时数",
       "(" + c(s.unmetered_cost_per_hour) + " × " + i(in.work_days) + ") × 8",
       c(s.unmetered_cost_per_month), "元/月"},
      {"monthly_base_total", "每月由基本费收取的总额：固定成本与不按量收取的运行成本",
       c(s.monthly_fixed_cost) + " + " + c(s.unmetered_cost_per_month), c(s.monthly_base_total),
       "元/月"},
      {"base_fee",
       by_area ? "基本费：每月基本费总额 ÷ 中央空调负荷总建筑面积"
               : "基本费：每月基本费总额 ÷ 制冷主机输出能量总功率",
       c(s.monthly_base_total) + " ÷ " + i(by_area ? in.served_area : in.chiller_output_kw),
       c(s.base_fee), calculation.prices.base_fee_unit},
      {"metered_share_per_kw",
       "每千瓦输出功率的按量收费比例：按量收费比例 ÷ 制冷主机输出能量总功率",
       "(" + i(in.metered_percent) + " ÷ 100) ÷ " + i(in.chiller_output_kw),
       c(s.metered_share_per_kw), "1/KW"},
      {"usage_fee", "使用费：2 × 每运行小时运行成本 × 每千瓦按量收费比例",
       "2 × (" + c(s.running_cost_per_hour) + " × " + c(s.metered_share_per_kw) + ")",
       c(s.usage_fee), "元/KWh", usage_fee_factor_note},
      {"base_fee_unit", "基本费单位：随取基本费方式而定",
       std::string(basis_option_caption(in.base_fee_mode)), calculation.prices.base_fee_unit, ""},
  };
}

}  // namespace acfee
