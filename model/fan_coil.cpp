#include "model/fan_coil.h"

#include <cmath>
#include <initializer_list>

namespace acfee {

std::variant<FanCoilPrices, NoResult> compute_fan_coil_prices(const FanCoilInputs& inputs,
                                                              double usage_fee, double base_fee,
                                                              BaseFeeMode mode) {
  FanCoilPrices prices;
  prices.high_time_price = inputs.high_power_kw * usage_fee;
  prices.middle_time_price = inputs.middle_power_kw * usage_fee;
  prices.low_time_price = inputs.low_power_kw * usage_fee;
  // Under ByArea one kW of middle power stands for 10 square metres of served area.
  prices.monthly_base_fee = mode == BaseFeeMode::ByArea ? (inputs.middle_power_kw * base_fee) * 10
                                                        : inputs.middle_power_kw * base_fee;
  // An infinite factor makes its product infinite or, times 0, NaN: either way out of range.
  for (const double price : {prices.high_time_price, prices.middle_time_price,
                             prices.low_time_price, prices.monthly_base_fee}) {
    if (!std::isfinite(price)) return NoResult::out_of_range;
  }
  return prices;
}

std::string fan_coil_caption(std::string_view model_name) {
  const auto first = model_name.find_first_not_of(' ');
  std::string caption;
  if (first != std::string_view::npos) {
    const auto last = model_name.find_last_not_of(' ');
    caption = model_name.substr(first, last - first + 1);
  }
  caption += "型风机盘管的时间单价：";
  return caption;
}

}  // namespace acfee
