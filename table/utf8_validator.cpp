#include "table/utf8_validator.h"

#include <cstdint>
#include <cstring>

namespace acfee {

namespace {

bool all_ascii(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080'8080'8080'8080ULL) == 0;
}

}  // namespace

std::size_t Utf8Validator::feed(std::string_view bytes) {
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (needed_ == 0) {
      if (i + 8 <= n && all_ascii(bytes.data() + i)) {
        i += 8;
        continue;
      }
      const auto c = static_cast<unsigned char>(bytes[i]);
      // The lead byte decides how many continuation bytes follow and the range of the first
      // one, which rules out overlong forms, surrogates and values beyond U+10FFFF.
      low_ = 0x80;
      high_ = 0xBF;
      if (c < 0x80) {
        needed_ = 0;
      } else if (c >= 0xC2 && c <= 0xDF) {
        needed_ = 1;
      } else if (c >= 0xE0 && c <= 0xEF) {
        needed_ = 2;
        if (c == 0xE0) low_ = 0xA0;
        if (c == 0xED) high_ = 0x9F;
      } else if (c >= 0xF0 && c <= 0xF4) {
        needed_ = 3;
        if (c == 0xF0) low_ = 0x90;
        if (c == 0xF4) high_ = 0x8F;
      } else {
        return i;
      }
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < low_ || c > high_) return i;
    low_ = 0x80;
    high_ = 0xBF;
    --needed_;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace acfee
