#pragma once
// The plant's fees at other metered shares: each share's text goes into the metered-share field
// in place of the plant's own, and the calculation runs as for any request.

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/request.h"
#include "model/calculation.h"
#include "model/no_result.h"
#include "sheet/metered_shares.h"

namespace acfee {

// The share at which the calculation has no result, and why.
struct ShareNoResult {
  std::string metered_percent_text;
  NoResult reason;
};

using SharesOrNoResult = std::variant<std::vector<ShareFigures>, ShareNoResult>;

// One row per share text, in the order given. The shares must lie within the page's 60 to 100.
[[nodiscard]] SharesOrNoResult fees_at_shares(const CalculatorRequest& request,
                                              std::span<const std::string> share_texts);

// The sheet's table: 60 % to 100 % in steps of 5 %, with the plant's own share marked; a share
// off that grid gets a row of its own in its place. The plant's row holds the plant's own
// calculation.
[[nodiscard]] SharesOrNoResult sheet_share_table(const CalculatorRequest& request,
                                                 const Calculation& plant);

}  // namespace acfee
