#include "bill/settlement.h"

namespace acfee {

namespace {

struct CostFigure {
  std::string_view english;
  std::string_view chinese;
};

std::variant<Decimal, MonthReason> exact_figure(const std::string& text, CostFigure name) {
  const auto value = leading_decimal(text);
  if (!value) {
    return MonthReason{std::string(name.english) + " " + text +
                           " has more digits than the cost can be reckoned "
                           "with",
                       std::string(name.chinese) + " " + text + " 的位数超过成本所能计算的位数"};
  }
  return *value;
}

}  // namespace

std::variant<Int128, MonthReason> plant_cost_fen(const PlantCostTexts& texts) {
  auto fixed = exact_figure(texts.monthly_fixed_cost, {"the monthly fixed cost", "每月固定成本"});
  if (auto* why = std::get_if<MonthReason>(&fixed)) return std::move(*why);
  auto running =
      exact_figure(texts.running_cost_per_hour, {"the running cost per hour", "每小时运行成本"});
  if (auto* why = std::get_if<MonthReason>(&running)) return std::move(*why);
  auto days = exact_figure(texts.work_days, {"the working days", "运行人员每月上班天数"});
  if (auto* why = std::get_if<MonthReason>(&days)) return std::move(*why);

  const auto hours = multiply(std::get<Decimal>(days), Decimal::whole(8));
  const auto running_month = hours ? multiply(std::get<Decimal>(running), *hours) : std::nullopt;
  const auto cost = running_month ? add(std::get<Decimal>(fixed), *running_month) : std::nullopt;
  const auto fen = cost ? rounded(*cost, 2) : std::nullopt;
  if (!fen || *fen > max_plant_cost_fen || *fen < -max_plant_cost_fen) {
    return MonthReason{
        "the plant's cost for the month is beyond " + yuan_text(max_plant_cost_fen) + " yuan",
        "机组本月的成本超过 " + yuan_text(max_plant_cost_fen) + " 元"};
  }
  return *fen;
}

Settlement settle(std::span<const Bill> bills, std::optional<Int128> cost_fen) {
  Settlement settlement;
  Int128 kwh_billionths = 0;
  for (const Bill& bill : bills) {
    if (!bill.issued()) {
      ++settlement.bills_not_issued;
      continue;
    }
    ++settlement.bills_issued;
    settlement.base_total += bill.base_fen;
    settlement.usage_total += bill.usage_fen;
    kwh_billionths += bill.kwh_billionths;
  }
  settlement.grand_total = settlement.base_total + settlement.usage_total;
  settlement.kwh_equivalent =
      divide_rounded(kwh_billionths, power_of_ten(kwh_equivalent_scale - 3));
  settlement.cost_known = cost_fen.has_value();
  if (!cost_fen) return settlement;
  const Int128 plant_cost_fen = *cost_fen;
  settlement.plant_cost = plant_cost_fen;
  settlement.difference = settlement.grand_total - plant_cost_fen;
  if (plant_cost_fen != 0) {
    // difference ÷ cost × 100, in hundredths of a percent.
    settlement.difference_percent = divide_rounded(settlement.difference * 10'000, plant_cost_fen);
  }
  if (kwh_billionths != 0) {
    // (cost - base) fen ÷ kWh billionths is yuan per kWh times 10^7; four decimals want 10^4.
    settlement.break_even_usage_fee =
        divide_rounded((plant_cost_fen - settlement.base_total) * power_of_ten(11), kwh_billionths);
  }
  return settlement;
}

}  // namespace acfee
