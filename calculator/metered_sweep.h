#pragma once
// The plant's fees at other metered shares: each share's text goes into the metered-share field
// in place of the plant's own, and the calculation runs as for any request.

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calculator/metered_shares.h"
#include "calculator/plant_request.h"
#include "model/no_result.h"

namespace acfee {

// The share at which the calculation has no result, and why.
struct ShareNoResult {
  std::string metered_percent_text;
  NoResult reason;
};

using SharesOrNoResult = std::variant<std::vector<ShareFigures>, ShareNoResult>;

// One row per share text, in the order given. The shares must lie within the page's 60 to 100.
[[nodiscard]] SharesOrNoResult fees_at_shares(const PlantRequest& request,
                                              std::span<const std::string> share_texts);

}  // namespace acfee
