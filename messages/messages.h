#pragma once
// The fronts' words for what a run met: catalogues keyed by the problem's kind, so that every
// run says a like problem alike.
// - acfee-calc's, in English and in Chinese: a problem found in a table is worded in that table's
//   language (a header of captions is Chinese, one of names English, which scripts rely on); any
//   other in the user's language.
// - the bills window's, in Chinese, for a clerk: no program name, files by what they are.
// A usage row's own fault is worded by the bills' core (bill/row_fault.h), a header's by the
// table formats (table/header_match.h); every front shares those.

#include <string>

#include "model/table_language.h"
#include "run/run_problem.h"

namespace acfee {

// The problem as acfee-calc says it on standard error: whole lines, without the last line end.
// `language` is the user's, used when the problem did not come from a table of known language.
[[nodiscard]] std::string message_of(const Problem& problem,
                                     TableLanguage language = TableLanguage::english);

// The problem as the bills window says it in a message box or its list of problems: whole
// lines, in Chinese, a row's or a header's fault in Chinese too.
[[nodiscard]] std::string chinese_message_of(const Problem& problem);

// The reason alone (a row's or a header's fault worded in `language`, or the reason as the run
// gave it), for a list that shows the line and column apart.
[[nodiscard]] std::string reason_of(const Problem& problem, TableLanguage language);

}  // namespace acfee
