#include "bill/bill_month.h"

#include <algorithm>
#include <charconv>

namespace acfee {

std::optional<BillMonth> parse_bill_month(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  BillMonth month;
  const auto digits = [](std::string_view part, int& value) {
    if (part.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return std::from_chars(part.data(), part.data() + part.size(), value).ec == std::errc{};
  };
  if (!digits(text.substr(0, 4), month.year) || !digits(text.substr(5, 2), month.month)) {
    return std::nullopt;
  }
  if (month.year < 1 || month.month < 1 || month.month > 12) return std::nullopt;
  return month;
}

std::string month_text(BillMonth month) {
  std::string text = std::to_string(month.year);
  text.insert(0, 4 - std::min<std::size_t>(text.size(), 4), '0');
  return text + (month.month < 10 ? "-0" : "-") + std::to_string(month.month);
}

int days_in(BillMonth month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (month.year % 4 == 0 && month.year % 100 != 0) || month.year % 400 == 0;
  return month.month == 2 && leap ? 29 : days[month.month - 1];
}

bool BillDate::operator<=(const BillDate& other) const {
  const auto key = [](const BillDate& date) {
    return (date.month.year * 100 + date.month.month) * 100 + date.day;
  };
  return key(*this) <= key(other);
}

std::optional<BillDate> parse_bill_date(std::string_view text) {
  if (text.size() != 10 || text[7] != '-') return std::nullopt;
  const auto month = parse_bill_month(text.substr(0, 7));
  const std::string_view day_digits = text.substr(8, 2);
  if (!month || day_digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const int day = (day_digits[0] - '0') * 10 + (day_digits[1] - '0');
  if (day < 1 || day > days_in(*month)) return std::nullopt;
  return BillDate{*month, day};
}

std::string date_text(BillDate date) {
  return month_text(date.month) + (date.day < 10 ? "-0" : "-") + std::to_string(date.day);
}

std::string month_caption(BillMonth month) {
  return std::to_string(month.year) + "年" + std::to_string(month.month) + "月";
}

}  // namespace acfee
