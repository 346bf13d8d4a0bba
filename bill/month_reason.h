#pragma once
// Why a month cannot be billed at all (its fees, its plant's cost, its models table), worded by
// the bills' core in both languages: a front shows the one its reader reads.

#include <string>

namespace acfee {

struct MonthReason {
  std::string english;
  std::string chinese;
};

}  // namespace acfee
