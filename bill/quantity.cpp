#include "bill/quantity.h"

namespace acfee {

namespace {

std::string quoted(std::string_view name, std::string_view cell) {
  return std::string(name) + " \"" + std::string(cell) + "\"";
}

// Why a text that parse_decimal refused is no quantity: a plain number refused only for its
// length has too many decimals or too many digits before the point; anything else is no number.
std::string not_a_quantity(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  const auto point = digits.find('.');
  const bool plain =
      !digits.empty() && digits.find_first_not_of("0123456789.") == std::string_view::npos &&
      digits.find_first_of("0123456789") != std::string_view::npos && point == digits.rfind('.');
  if (!plain) return " is not a number";
  if (point != std::string_view::npos) {
    const auto last_nonzero = digits.substr(point + 1).find_last_not_of('0');
    if (last_nonzero != std::string_view::npos &&
        last_nonzero + 1 > static_cast<std::size_t>(quantity_decimals)) {
      return " has more than " + std::to_string(quantity_decimals) + " decimals";
    }
  }
  return " is beyond " + fixed_text(max_quantity_thousandths, quantity_decimals);
}

}  // namespace

std::string_view trimmed(std::string_view cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

std::variant<Decimal, std::string> read_quantity(std::string_view cell, std::string_view name) {
  const std::string_view text = trimmed(cell);
  const auto value = parse_decimal(text);
  if (!value) return quoted(name, text) + not_a_quantity(text);
  if (value->negative()) return quoted(name, text) + " is negative";
  if (value->scale > quantity_decimals) return quoted(name, text) + not_a_quantity(text);
  if (*rounded(*value, quantity_decimals) > max_quantity_thousandths) {
    return quoted(name, text) + " is beyond " +
           fixed_text(max_quantity_thousandths, quantity_decimals);
  }
  return *value;
}

std::variant<Decimal, std::string> read_whole_quantity(std::string_view cell,
                                                       std::string_view name) {
  auto value = read_quantity(cell, name);
  if (const auto* quantity = std::get_if<Decimal>(&value); quantity && quantity->scale != 0) {
    return quoted(name, trimmed(cell)) + " is not a whole number";
  }
  return value;
}

}  // namespace acfee
