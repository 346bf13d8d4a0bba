#pragma once
// The fronts' words for what a run met: a catalogue for each, keyed by the problem's kind, so
// that every run says a like problem alike: acfee-calc's English, the bills window's Chinese.

#include <string>

#include "run/run_problem.h"

namespace acfee {

// The problem as acfee-calc says it on standard error: whole lines, without the last line end.
[[nodiscard]] std::string message_of(const Problem& problem);

// The problem as the bills window says it in a message box: whole lines, in Chinese, the reason
// as the run gave it.
[[nodiscard]] std::string chinese_message_of(const Problem& problem);

}  // namespace acfee
