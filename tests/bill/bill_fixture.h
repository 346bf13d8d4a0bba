#pragma once
// The prices of the fan-coil worked example, FP-68 at 0.681 and 4.25 by energy, and rows for
// bills built from them.

#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include "bill/bill.h"
#include "bill/price_list.h"

namespace acfee::testing {

inline BillFees fees(const char* usage, const char* base,
                     BaseFeeMode mode = BaseFeeMode::ByEnergy) {
  return std::get<BillFees>(bill_fees(usage, base, mode));
}

inline PriceList models(const BillFees& fees, std::vector<ModelRow> rows) {
  return std::get<PriceList>(price_models(rows, fees));
}

// The worked example's model, one that check_fpcs turns away, and a second good one.
inline std::vector<ModelRow> example_models() {
  return {
      {2, {" FP-68 ", "4.2", "3.3", "2.4"}, {}, {}},
      {3, {"FP-BAD", "2", "3", "1"}, {}, {}},
      {4, {"FP-34", "2.1", "1.7", "1.2"}, {}, {}},
  };
}

inline UsageRow row(std::size_t line,
                    std::initializer_list<std::pair<UsageColumn, const char*>> cells) {
  UsageRow usage;
  usage.line = line;
  for (const auto& [column, text] : cells) usage[column] = text;
  return usage;
}

}  // namespace acfee::testing
