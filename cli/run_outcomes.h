#pragma once
// What acfee-calc shows of a run's outcome, and the exit status it ends with.

#include <ostream>

#include "run/bill_run.h"
#include "run/table_run.h"

namespace acfee {

// The problem that stopped the table run, or the summary line of its rows, on `err`.
// `language` is the user's, for problems that come from no table.
int show_table_outcome(const TableOutcome& outcome, TableLanguage language, std::ostream& err);

// The notes and the problem that stopped the bills run on `err`; the bills (unless they went
// to --output) and the settlement on `out`, as plain lines or, with `json`, JSON Lines.
int show_bills_outcome(const BillsOutcome& outcome, bool bills_shown, bool json,
                       TableLanguage language, std::ostream& out, std::ostream& err);

}  // namespace acfee
