#pragma once
// The bills run: a month's usage priced into bills, with the bills table, the payment notices
// and the settlement; and the two tables' templates. It prints nothing: what came of it is its
// outcome, the bills and the settlement among it for a front end to show.

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "bill/bill.h"
#include "bill/price_list.h"
#include "bill/settlement.h"
#include "calculator/plant_request.h"
#include "model/table_language.h"
#include "run/bill_request.h"
#include "run/run_problem.h"
#include "sheet/payment_notices.h"

namespace acfee {

// A month billed: the fees, the models at them, every bill and the settlement.
struct BilledMonth {
  BillFees fees;
  PriceList models;
  std::vector<Bill> bills;
  TableLanguage language = TableLanguage::english;  // the usage table's header's
  Settlement settlement;
};

struct BillsOutcome {
  std::vector<std::string> written;  // the files put in place, in order
  std::optional<Problem> failure;    // why no bill was priced or written; then nothing is
  std::vector<Problem> notes;        // models rejected and bills not issued, in that order
  std::optional<BilledMonth> month;  // without a failure

  // Every bill issued.
  [[nodiscard]] bool all_issued() const {
    return !failure && month && month->settlement.bills_not_issued == 0;
  }
};

// The month's bills at the fees of the plant's fields: the pages' checks judge the fields and
// the calculator computes the fees (or `plant` gives them typed over) and the carried figures of
// the cost; then run_bills below. A field rejected, or fees without a result, price no bill.
[[nodiscard]] BillsOutcome run_plant_bills(const BillsRequest& request, const PlantRequest& plant,
                                           bool json, std::istream& in);

// Reads the models table and the usage table (standard input `in` for "-"), prices every bill,
// then writes the files asked for: the bills table (--output) and the notices. Every output is
// checked by the runs' file rules, and both tables are read, before anything is written. Without
// --output the bills are the front end's to show (`json`: it shows them as JSON Lines, so each
// keeps its items).
[[nodiscard]] BillsOutcome run_bills(const BillsRequest& request, const BillsPlant& plant,
                                     bool json, std::istream& in);

// Writes the files `request` asks for (its bills table and notices) from a month billed already
// from the tables it names, under the same rules and in the same bytes as run_bills writes them.
// The outcome has what was written, or the problem that stopped it; no notes and no month.
[[nodiscard]] BillsOutcome save_billed_month(const BillsRequest& request, const BilledMonth& month);

// The notices of a month billed already, in parts, as run_bills writes them for `request`: the
// billing period the month's unless --period gives it, the due date, how to pay and whom to ask;
// or why the request's dates are not dates.
[[nodiscard]] std::variant<NoticesParts, Problem> billed_month_notices(const BillsRequest& request,
                                                                       const BilledMonth& month);

// Writes the usage or the models template to its file, or to `out` when none is named.
[[nodiscard]] BillsOutcome run_bill_template(const BillsRequest& request, std::ostream& out);

// The bills as JSON Lines, one object a bill; false when `out` failed.
bool write_bills_json_lines(std::ostream& out, const BilledMonth& month);

}  // namespace acfee
