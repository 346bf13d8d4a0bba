#include "calculator/metered_sweep.h"

#include "calculator/calculate.h"
#include "model/numbers.h"

namespace acfee {

SharesOrNoResult fees_at_shares(const PlantRequest& request,
                                std::span<const std::string> share_texts) {
  std::vector<ShareFigures> rows;
  rows.reserve(share_texts.size());
  PlantRequest at_share = request;
  at_share.fan_coil.reset();  // only the two fees are wanted at each share
  for (const std::string& text : share_texts) {
    at_share.cost.metered_percent = text;
    const auto calculation = calculate(at_share);
    if (const auto* reason = std::get_if<NoResult>(&calculation)) {
      return ShareNoResult{text, *reason};
    }
    rows.push_back(
        ShareFigures{text, leading_number(text), std::get<Calculation>(calculation).prices, false});
  }
  return rows;
}

}  // namespace acfee
