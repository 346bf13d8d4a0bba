#pragma once

#include <string_view>

namespace acfee {

// The charging basis of the base fee, chosen with the option buttons of the output page.
enum class BaseFeeMode {
  ByEnergy,  // per kW of chiller output per month
  ByArea,    // per square metre of served area per month
};

// "元/月·KW" or "元/月·平方米" (the dot is U+00B7).
std::string_view base_fee_unit(BaseFeeMode mode);

}  // namespace acfee
