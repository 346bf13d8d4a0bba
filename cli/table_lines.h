#pragma once
// The lines a table run shows on acfee-calc's standard error, in the table's language: its
// summary at the end and its progress while it runs. A problem's words are the catalogue's
// (messages/messages.h).

#include <string>

#include "model/table_language.h"
#include "run/table_progress.h"
#include "run/table_summary.h"

namespace acfee {

// The line a table run ends with: "acfee-calc: 8 rows: 3 priced, 2 rejected, 1 without a result,
// 2 malformed; rows without figures: lines 6, 7, 8, 9, 10 and 3 more", or the same in Chinese.
// No line end.
[[nodiscard]] std::string summary_line_of(const TableSummary& summary, TableLanguage language);

// The progress line's text: "acfee-calc: 1000 rows, 500 rows/s, 2.0 s, 50% read" (the share
// only for a file), or the same in Chinese.
[[nodiscard]] std::string progress_line_of(const TableProgressState& state);

}  // namespace acfee
