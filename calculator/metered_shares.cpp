#include "calculator/metered_shares.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace acfee {
namespace {

constexpr int most_decimals = 6;
constexpr int most_whole_digits = 9;

// A decimal as digits over a power of ten: 62.5 is {625, 1}.
struct Decimal {
  std::int64_t digits = 0;
  int decimals = 0;
};

std::int64_t power_of_ten(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Digits with at most one "." among them; no sign, blank or exponent.
std::optional<Decimal> parse_decimal(std::string_view text) {
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto all_digits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (!all_digits(whole) || !all_digits(fraction)) return std::nullopt;
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.size() > most_whole_digits || fraction.size() > most_decimals) return std::nullopt;

  Decimal decimal{0, static_cast<int>(fraction.size())};
  for (const char digit : std::string(whole) + std::string(fraction)) {
    decimal.digits = decimal.digits * 10 + (digit - '0');
  }
  return decimal;
}

std::int64_t scaled_to(const Decimal& decimal, int decimals) {
  return decimal.digits * power_of_ten(decimals - decimal.decimals);
}

// The shortest text of digits / 10^decimals: no trailing zeros, no point after a whole value.
std::string decimal_text(std::int64_t digits, int decimals) {
  const std::int64_t scale = power_of_ten(decimals);
  std::string text = std::to_string(digits / scale);
  if (decimals == 0) return text;
  std::string fraction = std::to_string(digits % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace

std::variant<std::vector<std::string>, std::string> metered_share_texts(std::string_view range) {
  std::array<std::string_view, 3> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t colon = i + 1 < parts.size() ? range.find(':', start) : range.size();
    if (colon == std::string_view::npos) return "expected FROM:TO:STEP, e.g. 60:100:5";
    parts[i] = range.substr(start, colon - start);
    start = colon + 1;
  }
  std::array<Decimal, 3> values;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto value = parse_decimal(parts[i]);
    if (!value || parts[i].find(':') != std::string_view::npos) {
      return "expected FROM:TO:STEP, each a plain decimal with at most 6 decimals, e.g. 60:100:5";
    }
    values[i] = *value;
  }

  const int decimals = std::max({values[0].decimals, values[1].decimals, values[2].decimals});
  const std::int64_t from = scaled_to(values[0], decimals);
  const std::int64_t to = scaled_to(values[1], decimals);
  const std::int64_t step = scaled_to(values[2], decimals);
  const std::int64_t lowest = 60 * power_of_ten(decimals);
  const std::int64_t highest = 100 * power_of_ten(decimals);
  if (from < lowest || to > highest) return "the shares must lie between 60 and 100 percent";
  if (from > to) return "FROM must not be above TO";
  if (step <= 0) return "STEP must be above 0";
  if ((to - from) / step + 1 > most_metered_shares) {
    return "the range gives more than " + std::to_string(most_metered_shares) + " shares";
  }

  std::vector<std::string> texts;
  for (std::int64_t share = from; share <= to; share += step) {
    texts.push_back(decimal_text(share, decimals));
  }
  return texts;
}

}  // namespace acfee
