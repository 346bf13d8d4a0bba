#pragma once
// The prices of one fan-coil model: what an hour at each of its three fan settings costs, and its
// monthly base fee, from the two fees as the result page shows them (already rounded to "0.00#",
// possibly typed over), not from the unrounded results.

#include <string>
#include <string_view>
#include <variant>

#include "model/base_fee_mode.h"
#include "model/no_result.h"

namespace acfee {

struct FanCoilInputs {
  std::string model_name;  // as typed; used only for the caption
  double high_power_kw = 0;
  double middle_power_kw = 0;
  double low_power_kw = 0;
};

struct FanCoilPrices {
  double high_time_price = 0;    // yuan per hour
  double middle_time_price = 0;  // yuan per hour
  double low_time_price = 0;     // yuan per hour
  double monthly_base_fee = 0;   // yuan per month
};

// Unrounded prices, or NoResult::out_of_range when a product leaves the range of a double.
[[nodiscard]] std::variant<FanCoilPrices, NoResult> compute_fan_coil_prices(
    const FanCoilInputs& inputs, double usage_fee, double base_fee, BaseFeeMode mode);

// The model text without blanks at either end, followed by "型风机盘管的时间单价：".
std::string fan_coil_caption(std::string_view model_name);

}  // namespace acfee
