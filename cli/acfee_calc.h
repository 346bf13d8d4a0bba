#pragma once
// acfee-calc: the wizard's calculation without its pages. The options carry the fields' texts;
// the pages' checks judge them in the wizard's order; the result page's and, on request, the
// fan-coil page's figures are printed as plain lines or as one JSON object. A table, the sheet
// or the bills are the runs' (run/); acfee-calc shows what came of them.

#include <istream>
#include <ostream>

namespace acfee {

// The whole program, with its streams passed in. Returns the exit status (cli/exit_status.h).
// `err_is_terminal`: standard error is a terminal, so a table run shows its progress line there
// unless told otherwise.
int run_acfee_calc(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, bool err_is_terminal = false);

// Prices the table `in` (decided like standard input: by its first 64 KiB) onto `out`, as CSV
// without a byte-order mark, or as JSON Lines, its messages on `err`: what acfee-calc --table -
// does, in one call. Returns the exit status.
int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json);

}  // namespace acfee
