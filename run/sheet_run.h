#pragma once
// What a run adds to a plant whose figures are computed: its fees at the metered shares asked
// for, and the calculation sheet written to its file.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculator/metered_sweep.h"
#include "calculator/plant_request.h"
#include "model/calculation.h"
#include "run/run_problem.h"
#include "run/sheet_request.h"

namespace acfee {

// The sweep's rows (none when no sweep is asked for); or the share at which the calculation has
// no result (the sweep's first, then the sheet's); or why the sheet could not be written.
using SheetRunOutcome = std::variant<std::vector<ShareFigures>, ShareNoResult, Problem>;

// Writes the sheet when `sheet` asks for it, under the runs' file rules, and gives the sweep.
[[nodiscard]] SheetRunOutcome run_sheet_requests(const PlantRequest& request,
                                                 const SheetRequest& sheet,
                                                 const Calculation& calculation);

// The calculation sheet of a plant alone (a front end's 保存核算单…): the plant's fields checked
// and computed as a single run does, then the sheet written as run_sheet_requests writes it.
// The problem that stopped it, or nothing.
[[nodiscard]] std::optional<Problem> run_plant_sheet(const PlantRequest& request,
                                                     const SheetRequest& sheet);

}  // namespace acfee
