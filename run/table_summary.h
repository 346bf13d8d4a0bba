#pragma once
// The line a table run ends with on standard error, in the table's language: how many rows were
// priced, rejected, without a result and malformed, and the lines of the first rows without
// figures, so a run whose table goes to a file still says how it went.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "run/columns.h"
#include "run/table_rows.h"

namespace acfee {

class TableSummary {
 public:
  // How many of the rows without figures the line names.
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
  // True when every row has its figures.
  [[nodiscard]] bool all_priced() const;
  // "acfee-calc: 8 rows: 3 priced, 2 rejected, 1 without a result, 2 malformed; rows without
  // figures: lines 6, 7, 8, 9, 10 and 3 more", or the same in Chinese. No line end.
  [[nodiscard]] std::string line(TableLanguage language) const;

 private:
  [[nodiscard]] std::size_t count(RowResult result) const;

  std::array<std::size_t, 4> counts_{};
  std::vector<std::size_t> first_lines_;  // of the rows without figures, at most lines_named
};

}  // namespace acfee
