#include "bill/settlement_lines.h"

namespace acfee {

namespace {

SettlementLine line(std::string_view name, std::string_view caption,
                    std::optional<std::string> figure, std::string_view unit,
                    FigureKind kind = FigureKind::amount, std::string_view none_text = "") {
  return SettlementLine{name, caption, std::move(figure), unit, kind, none_text};
}

std::optional<std::string> optional_text(const std::optional<Int128>& value, int decimals) {
  if (!value) return std::nullopt;
  return fixed_text(*value, decimals);
}

// The lines of the figures that need the cost, when there is none: "—" in their place.
void without_cost(std::vector<SettlementLine>& lines) {
  for (SettlementLine& line : lines) {
    for (std::string_view name :
         {"plant_cost", "difference", "difference_percent", "break_even_usage_fee"}) {
      if (line.name != name) continue;
      line.figure.reset();
      line.none_text = "—";
    }
  }
}

std::vector<SettlementLine> all_lines(const Settlement& s) {
  return {
      line("bills_issued", "已开具账单", std::to_string(s.bills_issued), "份", FigureKind::count),
      line("bills_not_issued", "未开具账单", std::to_string(s.bills_not_issued), "份",
           FigureKind::count),
      line("base_total", "基本费合计", yuan_text(s.base_total), "元"),
      line("usage_total", "使用费合计", yuan_text(s.usage_total), "元"),
      line("grand_total", "收费总计", yuan_text(s.grand_total), "元"),
      line("plant_cost", "本月成本（核算）", yuan_text(s.plant_cost), "元"),
      line("difference", "收费与成本之差", yuan_text(s.difference), "元"),
      line("difference_percent", "差额占成本", optional_text(s.difference_percent, 2), "%",
           FigureKind::amount, "无（成本为 0）"),
      line("kwh_equivalent", "折合用冷量", fixed_text(s.kwh_equivalent, 3), "KWh"),
      line("break_even_usage_fee", "保本使用费", optional_text(s.break_even_usage_fee, 4), "元/KWh",
           FigureKind::amount, "无（本月无用量）"),
  };
}

}  // namespace

std::vector<SettlementLine> settlement_lines(const Settlement& s) {
  std::vector<SettlementLine> lines = all_lines(s);
  if (!s.cost_known) without_cost(lines);
  return lines;
}

}  // namespace acfee
