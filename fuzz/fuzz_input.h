#pragma once
// What the fuzz targets share: the input cut into texts, and the check of a property, which
// aborts so that libFuzzer reports the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace acfee::fuzz {

// The property's file and line go to standard error before the abort, so a finding says which
// property it broke.
inline void require(bool condition, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "fuzz: the property at %s:%d does not hold\n", file, line);
  std::abort();
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The pieces of `input` between `separator`s, padded with empty texts to at least `count`.
inline std::vector<std::string> split(std::string_view input, char separator,
                                      std::size_t count = 0) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find(separator, start);
    pieces.emplace_back(input.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (pieces.size() < count) pieces.resize(count);
  return pieces;
}

}  // namespace acfee::fuzz
