#pragma once

#include "calculator/metered_sweep.h"
#include "calculator/plant_request.h"
#include "model/calculation.h"

namespace acfee {

// The sheet's table: 60 % to 100 % in steps of 5 %, with the plant's own share marked; a share
// off that grid gets a row of its own in its place. The plant's row holds the plant's own
// calculation.
[[nodiscard]] SharesOrNoResult sheet_share_table(const PlantRequest& request,
                                                 const Calculation& plant);

}  // namespace acfee
