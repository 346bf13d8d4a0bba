#pragma once
// The date a calculation sheet was made, as its signature lines show it: given on the command
// line so that a sheet made again for the archive or a test comes out the same, or today's.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace acfee {

// The date "YYYY-MM-DD" names (four, two and two digits, years 0001 to 9999), or nothing when
// the text has another form or names no day of the calendar, such as 2025-02-29.
[[nodiscard]] std::optional<std::chrono::year_month_day> sheet_date_of(std::string_view text);

// The date as a Chinese document writes it: "2026年1月5日".
[[nodiscard]] std::string sheet_date_text(std::chrono::year_month_day date);

// Today's date in the local time zone.
[[nodiscard]] std::chrono::year_month_day local_today();

}  // namespace acfee
