#pragma once
// The counts a table run ends with: how many rows were priced, rejected, without a result and
// malformed, and the lines of the first rows without figures. A front end words them (acfee-calc
// as its last line on standard error, in the table's language).

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "run/table_rows.h"

namespace acfee {

class TableSummary {
 public:
  // How many of the rows without figures are named.
  static constexpr std::size_t lines_named = 5;

  // One more row, with its result and the line (or worksheet row) it starts on. Inline: it runs
  // for every row of the table.
  void add(RowResult result, std::size_t line) {
    ++counts_[static_cast<std::size_t>(result)];
    if (result != RowResult::accepted && first_lines_.size() < lines_named) {
      first_lines_.push_back(line);
    }
  }

  [[nodiscard]] std::size_t rows() const;
  [[nodiscard]] std::size_t count(RowResult result) const;
  // True when every row has its figures.
  [[nodiscard]] bool all_priced() const;
  // The rows without figures, beyond those whose lines are named.
  [[nodiscard]] std::size_t lines_not_named() const;
  // The lines of the first rows without figures, at most lines_named of them.
  [[nodiscard]] std::span<const std::size_t> first_lines() const { return first_lines_; }

 private:
  std::array<std::size_t, 4> counts_{};
  std::vector<std::size_t> first_lines_;
};

}  // namespace acfee
