#pragma once

namespace acfee {

// How a run of acfee-calc ends, whichever service it drives: a single plant, a table, the sheet.
enum ExitStatus : int {
  exit_success = 0,
  exit_usage_error = 1,
  exit_rejected = 2,
  exit_no_result = 3,
};

}  // namespace acfee
