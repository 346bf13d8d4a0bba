// Stored cell values turned into the field texts a user typed: numbers in the plain shortest
// form the checks read, _xHHHH_ escapes, booleans, cell references.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <string>

#include "model/carry.h"
#include "model/numbers.h"
#include "table/xlsx_cell_text.h"
#include "tests/model/random_doubles.h"

namespace acfee {
namespace {

struct TextCase {
  std::string stored;
  std::string field;
};

std::string number_text(const std::string& stored) {
  std::string out;
  append_number_text(stored, out);
  return out;
}

std::string unescaped(const std::string& stored) {
  std::string out;
  append_unescaped(stored, out);
  return out;
}

// A number as a spreadsheet shows it: 15 significant digits, then the shortest plain form.
TEST(XlsxCellText, NumbersAreTheShortestPlainDecimal) {
  const TextCase cases[] = {
      {"30", "30"},
      {"0.8", "0.8"},
      {"0.80000000000000004", "0.8"},  // 17 digits, as Excel may store them
      {"62.118285714285697", "62.1182857142857"},
      {"0.30000000000000004", "0.3"},    // shown as 0.3, though a different double
      {"1234.3999999999996", "1234.4"},  // Excel's cached =12345.6-11111.2
      {"1E-7", "0.0000001"},
      {"1.5E2", "150"},
      {"1e+21", "1000000000000000000000"},
      {"1.2345678901234568E+20", "123456789012346000000"},
      {"-2.5", "-2.5"},
      {"-0", "-0"},
      {"-0.0", "-0"},
      {"24000", "24000"},
      {"0.0625", "0.0625"},
      {"0.000000000000000000001", "0.000000000000000000001"},
      // Not yet the shortest plain form: zeros too many, a bare point, or more digits than a
      // double keeps.
      {"007", "7"},
      {"0.50", "0.5"},
      {"5.", "5"},
      {"123456789012345", "123456789012345"},    // 15 digits: as stored
      {"1234567890123456", "1234567890123460"},  // 16 digits: shown to 15
      {"9007199254740993", "9007199254740990"},  // 16 digits that read as 2^53
      {"0.1000000000000000055511151231257827", "0.1"},
      {"+5", "+5"},  // no number from_chars reads: kept as it is
      {"-", "-"},
      {"1.2.3", "1.2.3"},
      {"45293", "45293"},  // a date is the number it is stored as
      {"", ""},
      {"abc", "abc"},  // not a number: kept, for the checks to judge
      {"12abc", "12abc"},
      {"1E400", "1E400"},  // beyond a double
      {"inf", "inf"},
      {"nan", "nan"},
  };
  for (const auto& [stored, field] : cases) EXPECT_EQ(number_text(stored), field) << stored;
}

// Whatever double a workbook stores, in whatever form: the field is its 15 significant digits
// in plain form, so it reads back as the value carried from step to step, never longer than the
// shortest form of that value.
TEST(XlsxCellText, EveryDoubleReadsAsItsFifteenDigits) {
  std::mt19937_64 rng(20261225);
  for (int i = 0; i < 20000; ++i) {
    const double x = finite_bit_pattern(rng);
    std::array<char, 32> stored{};
    const auto end = std::to_chars(stored.data(), stored.data() + stored.size(), x,
                                   std::chars_format::scientific, 17);
    const std::string field = number_text(std::string(stored.data(), end.ptr));
    ASSERT_EQ(field.find_first_not_of("-0123456789."), std::string::npos) << field;
    double back = 0;
    const auto read = std::from_chars(field.data(), field.data() + field.size(), back);
    ASSERT_EQ(read.ptr, field.data() + field.size());
    const double shown = carried(x);
    if (!std::isfinite(shown)) continue;  // the top few doubles round beyond the range
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(shown)) << field;
  }
}

// Numbers as spreadsheet programs store them, plain decimals of up to 17 significant digits
// (with a zero too many now and then): one of 15 digits or fewer becomes the shortest plain
// decimal of its double, which for these magnitudes is what to_chars writes in fixed form; a
// longer one its 15 digits.
TEST(XlsxCellText, PlainDecimalsBecomeTheShortestOfTheirDouble) {
  std::mt19937_64 rng(20270101);
  auto below = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  for (int i = 0; i < 50000; ++i) {
    std::string digits;
    const std::size_t count = 1 + below(17);
    for (std::size_t d = 0; d < count; ++d) digits += static_cast<char>('0' + below(10));
    // The point after 0 to 15 of the digits, or none; "0." before digits that follow it.
    const std::size_t whole = std::min(below(16), count);
    std::string stored = (below(4) == 0 ? "-" : "") + (whole == 0 ? "0" : digits.substr(0, whole));
    if (whole < count) stored += "." + digits.substr(whole);
    if (below(10) == 0) stored += stored.find('.') == std::string::npos ? ".0" : "0";
    double value = 0;
    ASSERT_EQ(std::from_chars(stored.data(), stored.data() + stored.size(), value).ec, std::errc())
        << stored;
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t significant =
        first == std::string::npos ? 0 : digits.find_last_not_of('0') - first + 1;
    if (significant > 15) {
      ASSERT_EQ(number_text(stored), acfee::number_text(value)) << stored;
      continue;
    }
    std::array<char, 64> shortest{};
    const auto end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value,
                                   std::chars_format::fixed);
    ASSERT_EQ(number_text(stored), std::string(shortest.data(), end.ptr)) << stored;
  }
}

TEST(XlsxCellText, TheSmallestAndLargestDoublesHaveFifteenDigits) {
  const std::string smallest = number_text("4.9406564584124654E-324");
  EXPECT_EQ(smallest.substr(0, 2), "0.");
  EXPECT_EQ(smallest.size(), 2 + 323 + 15u);
  EXPECT_TRUE(smallest.ends_with("494065645841247")) << smallest;
  const std::string largest = number_text("1.7976931348623157E+308");
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623200");
}

TEST(XlsxCellText, EscapesAreDecoded) {
  const TextCase cases[] = {
      {"金茂大厦_x0041_座", "金茂大厦A座"},
      {"_x005F_x0041_", "_x0041_"},  // an escaped underscore keeps the pattern literal
      {"a_x000D__x000A_b", "a\r\nb"},
      {"_x00e9_", "\xC3\xA9"},  // lower-case hex digits too
      {"_x4E2D_", "中"},
      {"_xD83D__xDE00_", "\xF0\x9F\x98\x80"},  // a surrogate pair: one character
      {"_xD83D_", "_xD83D_"},                  // a lone surrogate stands for nothing
      {"_xDE00__x0041_", "_xDE00_A"},
      {"_x004_", "_x004_"},
      {"_x00G1_", "_x00G1_"},
      {"_x+041_", "_x+041_"},
      {"_x0041", "_x0041"},
      {"__x0041__", "_A_"},
      {"plain_text_x", "plain_text_x"},
      {"", ""},
  };
  for (const auto& [stored, field] : cases) EXPECT_EQ(unescaped(stored), field) << stored;
}

TEST(XlsxCellText, BooleansShowAsASpreadsheetShowsThem) {
  EXPECT_EQ(boolean_text("1"), "TRUE");
  EXPECT_EQ(boolean_text("0"), "FALSE");
  EXPECT_EQ(boolean_text("2"), "2");
}

TEST(XlsxCellText, ReferencesNameTheirColumn) {
  const std::pair<std::string, std::optional<std::size_t>> cases[] = {
      {"A1", 0},
      {"b7", 1},
      {"Z3", 25},
      {"AA1", 26},
      {"AB7", 27},
      {"$C$3", 2},
      {"XFD1048576", 16383},
      {"XFE1", std::nullopt},
      {"AAAAA1", std::nullopt},
      {"A", std::nullopt},
      {"1", std::nullopt},
      {"A1B", std::nullopt},
      {"", std::nullopt},
      {"A-1", std::nullopt},
  };
  for (const auto& [reference, column] : cases) {
    EXPECT_EQ(column_of_reference(reference), column) << reference;
  }
  for (const std::size_t column : {0, 25, 26, 27, 701, 702, 16383}) {
    EXPECT_EQ(column_of_reference(column_letters(column) + "1"), column);
  }
  EXPECT_EQ(column_letters(16383), "XFD");
}

}  // namespace
}  // namespace acfee
