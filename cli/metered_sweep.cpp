/*
 * Works out the two fees at other metered shares by changing one field in a copy of the request
 * and calculating again for each share. The sheet's table runs a fixed grid through the same
 * function, then puts the plant's own row in its place.
 */
#include "cli/metered_sweep.h"

#include <algorithm>

#include "cli/calculation.h"
#include "model/numbers.h"
#include "sheet/step_lines.h"

namespace acfee {

SharesOrNoResult fees_at_shares(const CalculatorRequest& request,
                                std::span<const std::string> share_texts) {
  std::vector<ShareFigures> rows;
  rows.reserve(share_texts.size());
  CalculatorRequest at_share = request;
  at_share.fan_coil.reset();  // only the two fees are wanted at each share
  for (const std::string& text : share_texts) {
    at_share.cost.metered_percent = text;
    const auto calculation = calculate(at_share);
    // The first share without a result ends the run; the rows gathered so far are dropped.
    if (const auto* reason = std::get_if<NoResult>(&calculation)) {
      return ShareNoResult{text, *reason};
    }
    rows.push_back(
        ShareFigures{text, leading_number(text), std::get<Calculation>(calculation).prices, false});
  }
  return rows;
}

SharesOrNoResult sheet_share_table(const CalculatorRequest& request, const Calculation& plant) {
  const auto grid = std::get<std::vector<std::string>>(metered_share_texts("60:100:5"));
  auto table = fees_at_shares(request, grid);
  auto* rows = std::get_if<std::vector<ShareFigures>>(&table);
  if (rows == nullptr) return table;

  const double own = plant.inputs.metered_percent;
  const ShareFigures own_row{input_figure(own), own, plant.prices, true};
  // Finds the first row not below the plant's share, which keeps the rows ascending. A share of 72
  // is inserted before the row for 75, while a share of 75 replaces that row.
  const auto place = std::find_if(rows->begin(), rows->end(), [own](const ShareFigures& row) {
    return !(row.metered_percent < own);
  });
  if (place != rows->end() && place->metered_percent == own) {
    *place = own_row;
  } else {
    rows->insert(place, own_row);
  }
  return table;
}

}  // namespace acfee
