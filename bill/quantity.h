#pragma once
// Reading the quantities of a usage row: hours, energy, readings, installed power, area, units
// and the multiplier. A quantity is a plain non-negative decimal with at most three decimals
// (zeros after them add no precision and are accepted) and at most twelve digits before the
// point; units are whole.

#include <string_view>
#include <variant>

#include "bill/bill_columns.h"
#include "bill/decimal.h"
#include "bill/row_fault.h"

namespace acfee {

inline constexpr int quantity_decimals = 3;
// The largest quantity: 999999999999.999.
inline constexpr Int128 max_quantity_thousandths = static_cast<Int128>(999'999'999'999'999);

// The value of `cell` (blanks at its ends ignored), or why it is not a quantity of `column`,
// without the row's line. A number typed in full-width digits or with thousands separators is
// refused with the text to type instead.
std::variant<Decimal, RowFault> read_quantity(std::string_view cell, UsageColumn column);

// A quantity that is a whole number.
std::variant<Decimal, RowFault> read_whole_quantity(std::string_view cell, UsageColumn column);

// `cell` without blanks at its ends; a blank is the space character, as in every field.
std::string_view trimmed(std::string_view cell);

}  // namespace acfee
