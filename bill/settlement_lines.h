#pragma once
// The settlement's figures as they are printed: under fixed English names (the JSON object), or
// with Chinese captions and units (the plain lines and the notices page), in one order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bill/settlement.h"

namespace acfee {

enum class FigureKind { count, amount };

struct SettlementLine {
  std::string_view name;
  std::string_view caption;
  std::optional<std::string> figure;  // none where the figure has no value (JSON null)
  std::string_view unit;
  FigureKind kind = FigureKind::amount;
  std::string_view none_text;  // what the plain lines show in place of a missing figure
};

std::vector<SettlementLine> settlement_lines(const Settlement& settlement);

// What the cost is, and what it is not, in a sentence for the plain lines and the page.
inline constexpr std::string_view plant_cost_explanation =
    "本月成本按本程序的核算模型计算：每月固定费用 + 每小时运行费用 × 每月上班天数 × "
    "8，是核算的成本，不是物业实际支付的电费、水费和工资等账单。";

}  // namespace acfee
