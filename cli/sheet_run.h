#pragma once

#include <ostream>
#include <variant>
#include <vector>

#include "cli/request.h"
#include "model/calculation.h"
#include "sheet/metered_shares.h"

namespace acfee {

// What --sweep-metered and --sheet add to a run whose figures are computed: writes the sheet when
// asked, and gives the sweep's rows (none without --sweep-metered); or, after its message, the
// exit status the run ends with: no result at one of the shares, or a sheet that could not be
// written. Nothing goes to `out` except a no-result object under --json.
[[nodiscard]] std::variant<std::vector<ShareFigures>, int> run_sheet_requests(
    const CalculatorRequest& request, const Calculation& calculation, std::ostream& out,
    std::ostream& err);

}  // namespace acfee
