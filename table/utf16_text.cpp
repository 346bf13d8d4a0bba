#include "table/utf16_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace acfee {

bool looks_like_utf16(std::string_view head) {
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) return true;
  head = head.substr(0, std::min(head.size(), utf16_sample_size));
  std::array<std::size_t, 2> zeros{};  // at even places, at odd ones
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '\0') ++zeros[i % 2];
  }
  const std::size_t all = zeros[0] + zeros[1];
  if (all == 0 || all * 8 < head.size()) return false;
  return std::max(zeros[0], zeros[1]) * 10 >= all * 9;
}

}  // namespace acfee
