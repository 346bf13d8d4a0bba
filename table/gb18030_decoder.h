#pragma once
// GB18030 (which covers GBK and GB2312) to UTF-8 through the system's iconv, fed in pieces of any
// size: a character cut off at the end of one piece is completed by the next.

#include <cstddef>
#include <string>
#include <string_view>

namespace acfee {

class Gb18030Decoder {
 public:
  Gb18030Decoder();
  ~Gb18030Decoder();
  Gb18030Decoder(const Gb18030Decoder&) = delete;
  Gb18030Decoder& operator=(const Gb18030Decoder&) = delete;

  // False when the system's iconv cannot convert GB18030 at all.
  [[nodiscard]] bool available() const;

  // Appends the UTF-8 of `bytes` to `utf8`. Returns the offset in `bytes` of the first byte that
  // is not GB18030, or npos.
  std::size_t feed(std::string_view bytes, std::string& utf8);
  // True when the input so far did not end inside a character.
  [[nodiscard]] bool complete() const { return pending_.empty(); }

 private:
  void* converter_;      // iconv_t, kept out of the header
  std::string pending_;  // the start of a character cut off at the end of the last piece
};

}  // namespace acfee
