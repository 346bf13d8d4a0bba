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

// The days of the month, 28 to 31.
int days_in(BillMonth month);

// "2026-07-01" as its month and day; nothing for any other text or a day the month lacks.
struct BillDate {
  BillMonth month;
  int day = 0;
  [[nodiscard]] bool operator<=(const BillDate& other) const;
};
std::optional<BillDate> parse_bill_date(std::string_view text);
std::string date_text(BillDate date);
// "2026年7月", as the notices write it.
std::string month_caption(BillMonth month);

}  // namespace acfee
