#pragma once
// The month a run bills, given as YYYY-MM.

#include <optional>
#include <string>
#include <string_view>

namespace acfee {

struct BillMonth {
  int year = 0;
  int month = 0;  // 1 to 12
};

// "2026-07" as a month; nothing for any other text.
std::optional<BillMonth> parse_bill_month(std::string_view text);

// "2026-07".
std::string month_text(BillMonth month);
// "2026年7月", as the notices write it.
std::string month_caption(BillMonth month);

}  // namespace acfee
