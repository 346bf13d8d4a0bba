#pragma once
// The plant-table run: a whole table of plants priced row by row, streamed from its input to
// its output at constant memory, with its plants' calculation sheets when asked; and the
// template. It prints nothing: what came of it is its outcome.

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/table_language.h"
#include "run/run_problem.h"
#include "run/table_progress.h"
#include "run/table_request.h"
#include "run/table_summary.h"

namespace acfee {

struct TableOutcome {
  std::vector<std::string> written;  // the files put in place, in order
  std::optional<Problem> failure;    // why the run stopped; then no file is left behind
  std::vector<Problem> notes;        // what did not stop it (the table open elsewhere)
  // The rows' counts, once the header was read; none for the template.
  std::optional<TableSummary> summary;
  TableLanguage language = TableLanguage::english;  // the header's

  // Every row has its figures (or the template was written).
  [[nodiscard]] bool all_priced() const { return !failure && (!summary || summary->all_priced()); }
};

// Where the priced rows go when no file is named, and who is told how far the run has come
// (none: nobody).
struct TableStreams {
  std::istream& in;  // standard input, for "-"
  std::ostream& out;
  TableProgressView* progress = nullptr;
};

// The table run `request` asks for: priced into --output's file, or as CSV without a
// byte-order mark (as JSON Lines with `json`) onto `streams.out`.
[[nodiscard]] TableOutcome run_table(const TableRequest& request, bool json,
                                     const TableStreams& streams);

}  // namespace acfee
