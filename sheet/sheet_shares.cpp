#include "sheet/sheet_shares.h"

#include <algorithm>

#include "sheet/step_lines.h"

namespace acfee {

SharesOrNoResult sheet_share_table(const PlantRequest& request, const Calculation& plant) {
  const auto grid = std::get<std::vector<std::string>>(metered_share_texts("60:100:5"));
  auto table = fees_at_shares(request, grid);
  auto* rows = std::get_if<std::vector<ShareFigures>>(&table);
  if (rows == nullptr) return table;

  const double own = plant.inputs.metered_percent;
  const ShareFigures own_row{input_figure(own), own, plant.prices, true};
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
