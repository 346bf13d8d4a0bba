#pragma once
// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF),
// fed in pieces of any size. Written here because the check must run at memory speed over whole
// tables, twice for a file: iconv would convert every byte through UCS-4 to answer the same.

#include <cstddef>
#include <string_view>

namespace acfee {

class Utf8Validator {
 public:
  // The offset in `bytes` of the first byte that cannot be part of well-formed UTF-8, or npos.
  // A sequence cut off at the end of `bytes` is carried into the next call.
  std::size_t feed(std::string_view bytes);
  // True when the input so far did not end inside a sequence.
  [[nodiscard]] bool complete() const { return needed_ == 0; }

 private:
  int needed_ = 0;            // continuation bytes still to come
  unsigned char low_ = 0x80;  // the allowed range of the next continuation byte
  unsigned char high_ = 0xBF;
};

}  // namespace acfee
