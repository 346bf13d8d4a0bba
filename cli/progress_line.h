#pragma once
// acfee-calc's view of a table run's progress: one line on standard error (acfee-calc decides
// whether it is a terminal), never in the priced table itself. It is rewritten with a carriage
// return and blanks over what the last line showed beyond the new one, which every terminal and
// the Windows console understand alike, and cleared when the run ends.

#include <cstddef>
#include <ostream>
#include <string_view>

#include "run/table_progress.h"

namespace acfee {

class ProgressLine final : public TableProgressView {
 public:
  explicit ProgressLine(std::ostream& out) : out_(out) {}

  void show(const TableProgressState& state) override;
  // Clears the line, if one is shown.
  void finish() override;

 private:
  std::ostream& out_;
  std::size_t width_ = 0;  // the columns the line on the terminal takes now
};

// The columns `text` takes on a terminal: two for a character beyond U+07FF (Chinese and the
// full-width marks), one for any other.
std::size_t terminal_width(std::string_view text);

}  // namespace acfee
