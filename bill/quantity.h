#pragma once
// Reading the quantities of a usage row: hours, energy, installed power, area and units. A
// quantity is a plain non-negative decimal with at most three decimals (zeros after them add no
// precision and are accepted) and at most twelve digits before the point; units are whole.

#include <string>
#include <string_view>
#include <variant>

#include "bill/decimal.h"

namespace acfee {

inline constexpr int quantity_decimals = 3;
// The largest quantity: 999999999999.999.
inline constexpr Int128 max_quantity_thousandths = static_cast<Int128>(999'999'999'999'999);

// The value of `cell` (blanks at its ends ignored), or the reason it is not a quantity, naming
// the column `name`: "high-hours \"-2\" is negative".
std::variant<Decimal, std::string> read_quantity(std::string_view cell, std::string_view name);

// A quantity that is a whole number.
std::variant<Decimal, std::string> read_whole_quantity(std::string_view cell,
                                                       std::string_view name);

// `cell` without blanks at its ends; a blank is the space character, as in every field.
std::string_view trimmed(std::string_view cell);

}  // namespace acfee
