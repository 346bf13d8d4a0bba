#include "table/merged_ranges.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "table/xlsx_cell_text.h"

namespace acfee {

namespace {

constexpr std::string_view element = "mergeCell";

struct CellAt {
  std::size_t row;
  std::size_t column;
};

std::optional<CellAt> cell_at(std::string_view reference) {
  const auto column = column_of_reference(reference);
  if (!column) return std::nullopt;
  const std::size_t digits = reference.find_first_of("0123456789");
  std::size_t row = 0;
  const char* const end = reference.data() + reference.size();
  const auto read = std::from_chars(reference.data() + digits, end, row);
  if (read.ec != std::errc() || read.ptr != end || row == 0) return std::nullopt;
  return CellAt{row, *column};
}

}  // namespace

void MergedRangeScanner::feed(std::string_view piece) {
  pending_.append(piece);
  std::size_t at = 0;
  bool cut = false;  // an element begins at `at` and the piece ends inside it
  while (true) {
    const std::size_t name = pending_.find(element, at);
    if (name == std::string::npos) break;
    const std::size_t after = name + element.size();
    const std::size_t close = pending_.find('>', after);
    if (after >= pending_.size() || close == std::string::npos) {
      at = name;
      cut = true;
      break;
    }
    // "mergeCells", the list itself, is no range.
    const char next = pending_[after];
    if (next == ' ' || next == '\t' || next == '\n' || next == '\r') {
      take_reference(std::string_view(pending_).substr(after, close - after));
    }
    at = close + 1;
  }
  // Without an element begun, keep only what may be the start of a name cut by the piece's end.
  const std::size_t tail = element.size() - 1;
  if (!cut && pending_.size() > at + tail) at = pending_.size() - tail;
  pending_.erase(0, std::min(at, pending_.size()));
}

void MergedRangeScanner::take_reference(std::string_view tag) {
  const std::size_t ref = tag.find("ref=");
  if (ref == std::string_view::npos || ref + 5 > tag.size()) return;
  const char quote = tag[ref + 4];
  const std::size_t end = tag.find(quote, ref + 5);
  if (end == std::string_view::npos) return;
  const std::string_view range = tag.substr(ref + 5, end - ref - 5);
  const std::size_t colon = range.find(':');
  if (colon == std::string_view::npos) return;
  const auto first = cell_at(range.substr(0, colon));
  const auto last = cell_at(range.substr(colon + 1));
  if (!first || !last) return;
  ranges_.push_back({std::min(first->row, last->row), std::max(first->row, last->row),
                     std::min(first->column, last->column), std::max(first->column, last->column)});
}

std::vector<CellRange> MergedRangeScanner::ranges() && {
  return std::move(ranges_);
}

CoveredCells::CoveredCells(std::vector<CellRange> ranges) : ranges_(std::move(ranges)) {
  std::sort(ranges_.begin(), ranges_.end(),
            [](const CellRange& a, const CellRange& b) { return a.first_row < b.first_row; });
}

void CoveredCells::start_row(std::size_t row) {
  row_ = row;
  std::erase_if(active_, [row](const CellRange& range) { return range.last_row < row; });
  while (next_ < ranges_.size() && ranges_[next_].first_row <= row) {
    if (ranges_[next_].last_row >= row) active_.push_back(ranges_[next_]);
    ++next_;
  }
}

bool CoveredCells::covered(std::size_t column) const {
  return std::any_of(active_.begin(), active_.end(), [&](const CellRange& range) {
    return column >= range.first_column && column <= range.last_column &&
           !(row_ == range.first_row && column == range.first_column);
  });
}

}  // namespace acfee
