#pragma once
// The calculation carried through the C library's "%.15g" and strtod instead of the model's own
// conversions, kept here only so the benchmarks can show what the chosen conversions buy.

#include <string>

#include "model/unit_prices.h"

namespace acfee::bench {

std::string snprintf_number_text(double x);
double strtod_number(const std::string& text);
std::string snprintf_format_price(double x);

// The same fifteen steps as compute_unit_prices, without its checks of divisors and range.
UnitPrices snprintf_unit_prices(const CostInputs& in);

}  // namespace acfee::bench
