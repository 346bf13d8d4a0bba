#pragma once
// acfee-calc --bills: a month's usage priced into bills, with the bills table, the payment
// notices and the settlement; and the two tables' templates.

#include <istream>
#include <ostream>

#include "bill/bill_request.h"
#include "calculator/plant_request.h"

namespace acfee {

// The month's bills at the fees of the plant's fields: the pages' checks judge the fields and
// the calculator computes the fees (or `plant` gives them typed over) and the carried figures of
// the cost; then run_bills below. A field rejected, or fees without a result, price no bill: a
// usage error.
int run_plant_bills(const BillsRequest& request, const PlantRequest& plant, bool json,
                    std::istream& in, std::ostream& out, std::ostream& err);

// Reads the models table and the usage table, prices every bill, then writes what is asked:
// the bills table (--output, or standard output without it), the notices, and the settlement
// on standard output. Every output path is checked, and both tables are read, before anything
// is written. Returns 0 when every bill is issued, 2 when some bill is not, 1 for a file, header
// or usage error (then nothing is written).
int run_bills(const BillsRequest& request, const BillsPlant& plant, bool json, std::istream& in,
              std::ostream& out, std::ostream& err);

// Writes the usage or the models template; 0, or 1 when it cannot be written.
int run_bill_template(const BillsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace acfee
