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

std::string month_caption(BillMonth month) {
  return std::to_string(month.year) + "年" + std::to_string(month.month) + "月";
}

}  // namespace acfee
