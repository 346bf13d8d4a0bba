#pragma once
// acfee-calc's words for what a run met: one catalogue, keyed by the problem's kind, so that
// every run says a like problem alike.

#include <string>

#include "run/run_problem.h"

namespace acfee {

// The problem as acfee-calc says it on standard error: whole lines, without the last line end.
[[nodiscard]] std::string message_of(const Problem& problem);

}  // namespace acfee
