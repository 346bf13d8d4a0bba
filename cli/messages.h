#pragma once
// acfee-calc's words for what a run met: one catalogue, keyed by the problem's kind, in English
// and in Chinese, so that every run says a like problem alike. A problem found in a table is
// worded in that table's language (a header of captions is Chinese, one of names English, which
// scripts rely on); any other in the user's language. A usage row's own fault is worded by the
// bills' core (bill/row_fault.h), which the notices and any other front end share.

#include <string>

#include "model/table_language.h"
#include "run/run_problem.h"

namespace acfee {

// The problem as acfee-calc says it on standard error: whole lines, without the last line end.
// `language` is the user's, used when the problem did not come from a table of known language.
[[nodiscard]] std::string message_of(const Problem& problem,
                                     TableLanguage language = TableLanguage::english);

}  // namespace acfee
