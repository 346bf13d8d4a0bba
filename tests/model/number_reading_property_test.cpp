// leading_number reads short pieces without from_chars; over many fixed-seed texts of every
// length around that limit it gives exactly the double from_chars gives.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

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

// A field as a user may leave it: blanks around a piece or none, letters and marks after it, a
// second point or sign, a piece too long for a double, or nothing but blanks.
std::string random_field(std::mt19937_64& rng) {
  auto count = [&](int most) { return std::uniform_int_distribution<int>(0, most)(rng); };
  std::string text(static_cast<std::size_t>(count(2)), ' ');
  switch (count(5)) {
    case 0:
      break;  // blanks only, or empty
    case 1:
      text.append(static_cast<std::size_t>(count(320)), '9');  // beyond the range, or not
      text += count(1) ? ".5" : "";
      break;
    default:
      text += random_piece(rng);
  }
  constexpr std::string_view tails[] = {"",  "",   " ",  "  ", "x",  " 1", ".",
                                        "-", "+1", "e5", "\t", "元", "0",  ".0.1"};
  text += tails[count(static_cast<int>(std::size(tails)) - 1)];
  if (count(4) == 0) text.append(static_cast<std::size_t>(count(2)), ' ');
  return text;
}

// read_number reads a field once for the checks and the calculations; it must say exactly what
// leading_number, is_number and whole_number say of the same text.
TEST(NumberReading, OneReadingAgreesWithTheSeparateReadings) {
  std::mt19937_64 rng(2407);
  for (int i = 0; i < 300000; ++i) {
    const std::string text = random_field(rng);
    const NumberReading reading = read_number(text);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(reading.leading),
              std::bit_cast<std::uint64_t>(leading_number(text)))
        << '"' << text << '"';
    ASSERT_EQ(reading.number, is_number(text)) << '"' << text << '"';
    ASSERT_EQ(reading.blank, text.find_first_not_of(' ') == std::string::npos)
        << '"' << text << '"';
    const std::optional<double> whole = whole_number(text);
    ASSERT_EQ(whole.has_value(), reading.number) << '"' << text << '"';
    if (whole) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*whole),
                std::bit_cast<std::uint64_t>(reading.leading));
    }
  }
}

}  // namespace
}  // namespace acfee
