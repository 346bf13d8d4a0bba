#include "table/gb18030_decoder.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace acfee {

namespace {

iconv_t handle(void* converter) {
  return static_cast<iconv_t>(converter);
}

const auto no_converter = reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));

// Some iconv implementations take the input as const char**, glibc's as char**: call either.
template <typename Input>
std::size_t convert(std::size_t (*iconv_function)(iconv_t, Input, std::size_t*, char**,
                                                  std::size_t*),
                    iconv_t converter, char** in, std::size_t* in_left, char** out,
                    std::size_t* out_left) {
  return iconv_function(converter, const_cast<Input>(in), in_left, out, out_left);
}

}  // namespace

Gb18030Decoder::Gb18030Decoder() : converter_(iconv_open("UTF-8", "GB18030")) {}

Gb18030Decoder::~Gb18030Decoder() {
  if (available()) iconv_close(handle(converter_));
}

bool Gb18030Decoder::available() const {
  return converter_ != no_converter;
}

std::size_t Gb18030Decoder::feed(std::string_view bytes, std::string& utf8) {
  if (!available()) return 0;
  // A character cut off last time goes first; offsets reported are into `bytes`.
  const std::size_t carried = pending_.size();
  std::string input = std::move(pending_);
  pending_.clear();
  input.append(bytes);

  char* in = input.data();
  std::size_t in_left = input.size();
  std::array<char, 16384> out_buffer{};
  while (in_left > 0) {
    char* out = out_buffer.data();
    std::size_t out_left = out_buffer.size();
    const std::size_t result =
        convert(&::iconv, handle(converter_), &in, &in_left, &out, &out_left);
    utf8.append(out_buffer.data(), static_cast<std::size_t>(out - out_buffer.data()));
    if (result != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;  // the output buffer is full: go round again
    if (errno == EINVAL) {         // a character cut off at the end: wait for the rest
      pending_.assign(in, in_left);
      return std::string_view::npos;
    }
    const auto offset = static_cast<std::size_t>(in - input.data());
    return offset < carried ? 0 : offset - carried;
  }
  return std::string_view::npos;
}

}  // namespace acfee
