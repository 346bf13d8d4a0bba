#pragma once
// Whether the month's bills cover the plant's cost as the model reckons it. The cost is the
// monthly fixed cost plus the running cost per hour over the month's running hours (8 a working
// day), from the figures the calculation carried between its steps: number texts of at most 15
// significant digits, so exact as decimals. Every figure here is exact until it is rounded, half
// away from zero, at its own decimals. The figures are the model's: they say nothing of what the
// plant actually paid.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "bill/bill.h"
#include "bill/decimal.h"
#include "bill/month_reason.h"

namespace acfee {

// The carried figures the cost is reckoned from, and the working days as their field's text.
struct PlantCostTexts {
  std::string monthly_fixed_cost;     // yuan per month
  std::string running_cost_per_hour;  // yuan per hour
  std::string work_days;              // the field's text; its leading number counts
};

// The largest cost, either way from 0, that the settlement reckons with: 9999999999999999999999.99
// yuan, so that its share of the cost and the break-even fee stay within 128 bits whatever the
// bills of the month.
inline constexpr Int128 max_plant_cost_fen =
    static_cast<Int128>(1'000'000'000'000) * 1'000'000'000'000 - 1;

// The cost in fen, rounded half up; or why it cannot be reckoned exactly.
std::variant<Int128, MonthReason> plant_cost_fen(const PlantCostTexts& texts);

struct Settlement {
  std::size_t bills_issued = 0;
  std::size_t bills_not_issued = 0;
  // Over the bills issued, in fen.
  Int128 base_total = 0;
  Int128 usage_total = 0;
  Int128 grand_total = 0;
  bool cost_known = true;  // false for fees typed in without a plant: then no figure of the cost
  Int128 plant_cost = 0;
  Int128 difference = 0;                       // grand total less the cost
  std::optional<Int128> difference_percent;    // hundredths of a percent; none when the cost is 0
  Int128 kwh_equivalent = 0;                   // thousandths of a kWh, rounded
  std::optional<Int128> break_even_usage_fee;  // ten-thousandths of a yuan per kWh; none
                                               // without usage
};

// The settlement of `bills` against the cost, or without one (the totals alone). The break-even
// usage fee is what the month's kWh-equivalents would have had to be charged to cover the cost
// after the base amounts billed: (cost - base total) ÷ kWh-equivalents, from the exact sum of the
// kWh-equivalents.
Settlement settle(std::span<const Bill> bills, std::optional<Int128> plant_cost_fen);

}  // namespace acfee
