#include "bill/quantity.h"

#include <cctype>
#include <optional>
#include <string>

namespace acfee {

namespace {

RowFault fault(RowFaultKind kind, UsageColumn column, std::string_view text) {
  RowFault f;
  f.kind = kind;
  f.column = column;
  f.found = std::string(text);
  return f;
}

// `text` with the full-width forms (U+FF01 to U+FF5E) turned into their ASCII characters, or
// nothing when it has none.
std::optional<std::string> half_width(std::string_view text) {
  std::string out;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead == 0xEF) && i + 2 < text.size()) {
      const unsigned code = ((lead & 0x0Fu) << 12) |
                            ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      if (code >= 0xFF01 && code <= 0xFF5E) {
        out += static_cast<char>(code - 0xFEE0);
        i += 2;
        any = true;
        continue;
      }
    }
    out += text[i];
  }
  if (!any) return std::nullopt;
  return out;
}

// `text` without thousands separators between its digits ("18,765.432"), or nothing when it is
// not a number written so.
std::optional<std::string> without_separators(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',') {
      out += text[i];
      continue;
    }
    const bool between_digits = i > 0 && i + 1 < text.size() &&
                                std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                                std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!between_digits) return std::nullopt;
  }
  return out;
}

// Why a text that parse_decimal refused is no quantity: a plain number refused only for its
// length has too many decimals or too many digits before the point; a number in full-width
// digits or with separators says what to type; anything else is no number.
RowFault not_a_quantity(std::string_view text, UsageColumn column) {
  if (auto plain = half_width(text); plain && parse_decimal(trimmed(*plain))) {
    RowFault f = fault(RowFaultKind::full_width_digits, column, text);
    f.detail = std::string(trimmed(*plain));
    return f;
  }
  if (auto plain = without_separators(text); plain && parse_decimal(*plain)) {
    RowFault f = fault(RowFaultKind::thousands_separator, column, text);
    f.detail = *plain;
    return f;
  }
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  const auto point = digits.find('.');
  const bool plain =
      !digits.empty() && digits.find_first_not_of("0123456789.") == std::string_view::npos &&
      digits.find_first_of("0123456789") != std::string_view::npos && point == digits.rfind('.');
  if (!plain) return fault(RowFaultKind::not_a_number, column, text);
  if (point != std::string_view::npos) {
    const auto last_nonzero = digits.substr(point + 1).find_last_not_of('0');
    if (last_nonzero != std::string_view::npos &&
        last_nonzero + 1 > static_cast<std::size_t>(quantity_decimals)) {
      return fault(RowFaultKind::too_many_decimals, column, text);
    }
  }
  return fault(RowFaultKind::beyond_quantity, column, text);
}

}  // namespace

std::string_view trimmed(std::string_view cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

std::variant<Decimal, RowFault> read_quantity(std::string_view cell, UsageColumn column) {
  const std::string_view text = trimmed(cell);
  const auto value = parse_decimal(text);
  if (!value) return not_a_quantity(text, column);
  if (value->negative()) return fault(RowFaultKind::negative, column, text);
  if (value->scale > quantity_decimals) return not_a_quantity(text, column);
  if (*rounded(*value, quantity_decimals) > max_quantity_thousandths) {
    return fault(RowFaultKind::beyond_quantity, column, text);
  }
  return *value;
}

std::variant<Decimal, RowFault> read_whole_quantity(std::string_view cell, UsageColumn column) {
  auto value = read_quantity(cell, column);
  if (const auto* quantity = std::get_if<Decimal>(&value); quantity && quantity->scale != 0) {
    return fault(RowFaultKind::not_whole, column, trimmed(cell));
  }
  return value;
}

}  // namespace acfee
