#include "run/table_summary.h"

#include <numeric>

namespace acfee {

std::size_t TableSummary::rows() const {
  return std::accumulate(counts_.begin(), counts_.end(), std::size_t{0});
}

std::size_t TableSummary::count(RowResult result) const {
  return counts_.at(static_cast<std::size_t>(result));
}

bool TableSummary::all_priced() const {
  return count(RowResult::accepted) == rows();
}

std::size_t TableSummary::lines_not_named() const {
  return rows() - count(RowResult::accepted) - first_lines_.size();
}

}  // namespace acfee
