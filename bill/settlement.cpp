#include "bill/settlement.h"

namespace acfee {

namespace {

std::variant<Decimal, std::string> exact_figure(const std::string& text, std::string_view name) {
  const auto value = leading_decimal(text);
  if (!value) {
    return std::string(name) + " " + text + " has more digits than the cost can be reckoned with";
  }
  return *value;
}

}  // namespace

std::variant<Int128, std::string> plant_cost_fen(const PlantCostTexts& texts) {
  auto fixed = exact_figure(texts.monthly_fixed_cost, "the monthly fixed cost");
  if (auto* why = std::get_if<std::string>(&fixed)) return std::move(*why);
  auto running = exact_figure(texts.running_cost_per_hour, "the running cost per hour");
  if (auto* why = std::get_if<std::string>(&running)) return std::move(*why);
  auto days = exact_figure(texts.work_days, "the working days");
  if (auto* why = std::get_if<std::string>(&days)) return std::move(*why);

  const auto hours = multiply(std::get<Decimal>(days), Decimal::whole(8));
  const auto running_month = hours ? multiply(std::get<Decimal>(running), *hours) : std::nullopt;
  const auto cost = running_month ? add(std::get<Decimal>(fixed), *running_month) : std::nullopt;
  const auto fen = cost ? rounded(*cost, 2) : std::nullopt;
  if (!fen || *fen > max_plant_cost_fen || *fen < -max_plant_cost_fen) {
    return "the plant's cost for the month is beyond " + yuan_text(max_plant_cost_fen) + " yuan";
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
