#pragma once
// A stream that cannot be rewound (standard input) after its first bytes were read to decide
// what it is: those bytes, then the rest of the stream, as if nothing had been read.

#include <array>
#include <streambuf>
#include <string>

namespace acfee {

class PrefixedInput final : public std::streambuf {
 public:
  PrefixedInput(std::string prefix, std::streambuf& rest)
      : prefix_(std::move(prefix)), rest_(rest) {
    setg(prefix_.data(), prefix_.data(), prefix_.data() + prefix_.size());
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::streamsize count =
        rest_.sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (count <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string prefix_;
  std::streambuf& rest_;
  std::array<char, 64 * 1024> buffer_{};
};

}  // namespace acfee
