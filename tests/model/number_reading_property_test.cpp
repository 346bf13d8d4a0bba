// leading_number reads short pieces without from_chars; over many fixed-seed texts of every
// length around that limit it gives exactly the double from_chars gives.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "model/numbers.h"

namespace acfee {
namespace {

double from_chars_value(const std::string& text) {
  std::string_view digits = text;
  const bool negative = digits.front() == '-';
  if (negative || digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return negative ? -value : value;
}

// A sign or none, up to 20 whole digits (leading zeros included), a point or none, up to 25
// decimals: across the 15-digit and 22-decimal limits of the short path.
std::string random_piece(std::mt19937_64& rng) {
  auto count = [&](int most) { return std::uniform_int_distribution<int>(0, most)(rng); };
  auto digit = [&] { return static_cast<char>('0' + count(9)); };
  std::string text;
  const int sign = count(2);
  if (sign == 1) text += '-';
  if (sign == 2) text += '+';
  const int leading_zeros = count(3) == 0 ? count(4) : 0;
  text.append(static_cast<std::size_t>(leading_zeros), '0');
  for (int i = count(20); i > 0; --i) text += digit();
  if (count(3) > 0) {
    text += '.';
    for (int i = count(25); i > 0; --i) text += digit();
  }
  if (text.find_first_of("0123456789") == std::string::npos) text += digit();
  return text;
}

TEST(NumberReading, ShortPiecesReadExactlyAsFromChars) {
  std::mt19937_64 rng(1222);
  for (int i = 0; i < 300000; ++i) {
    const std::string text = random_piece(rng);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(leading_number(text)),
              std::bit_cast<std::uint64_t>(from_chars_value(text)))
        << text;
    ASSERT_TRUE(is_number(text)) << text;
  }
}

TEST(NumberReading, ValuesAtTheLimitsOfTheShortPath) {
  for (const char* text : {"999999999999999", "9999999999999999", "0.0000000000000000000001",
                           "0.00000000000000000000001", "123456789012345.5", "-0", "-0.000",
                           "9007199254740993", "0.1", "0.3", "4.35"}) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(leading_number(text)),
              std::bit_cast<std::uint64_t>(from_chars_value(text)))
        << text;
  }
}

}  // namespace
}  // namespace acfee
