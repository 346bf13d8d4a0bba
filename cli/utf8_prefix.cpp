#include "cli/utf8_prefix.h"

namespace acfee {

std::size_t whole_utf8_prefix(std::string_view bytes) {
  // A character is at most four bytes: only its lead byte among the last three can be waiting.
  const std::size_t tail_begin = bytes.size() > 3 ? bytes.size() - 3 : 0;
  for (std::size_t i = bytes.size(); i > tail_begin; --i) {
    const auto byte = static_cast<unsigned char>(bytes[i - 1]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    const std::size_t lead = i - 1;
    const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return bytes.size() - lead >= needed ? bytes.size() : lead;
  }
  return bytes.size();
}

}  // namespace acfee
