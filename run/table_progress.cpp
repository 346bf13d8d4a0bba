#include "run/table_progress.h"

#include <utility>

namespace acfee {

TableProgress::TableProgress(TableProgressView& view, Clock clock, std::uintmax_t size,
                             Position position)
    : view_(view), clock_(std::move(clock)), size_(size), position_(std::move(position)) {
  start_ = clock_();
  shown_ = start_;
}

void TableProgress::look(std::size_t rows) {
  const auto now = clock_();
  if (now - shown_ < interval) return;
  shown_ = now;
  view_.show({rows, now - start_, position_ ? position_() : 0, size_, language_});
}

}  // namespace acfee
