/*
 * Checks the conversions between text and double in both directions: reading the number at the
 * start of a text, deciding whether a text is one whole number, and writing a double with fifteen
 * significant digits or as a price. The rows come from functions that build a fresh table per
 * call, so the parameterised tests can take them one by one and expect_every_table can run them
 * again under another locale. The read-back tests join the two directions by writing a value and
 * reading its text. Doubles are compared with EXPECT_EQ, so a result that is off in its last bit
 * fails.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

namespace acfee {
namespace {

using namespace std::string_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// Neighbouring subnormals lie this far apart, so even its text cut to fifteen digits reads back as
// exactly this value.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// A readable, unique test name for a row: its index, then the alphanumerics of its text.
template <class Case>
std::string row_name(const testing::TestParamInfo<Case>& info) {
  // The index keeps names unique, which gtest requires: the texts "+" and "-" both turn into "_".
  // Row 6, "1.5.2", becomes "r6_1_5_2".
  std::string name = "r" + std::to_string(info.index) + "_";
  // Counts bytes, so the cut may fall inside a UTF-8 character. That does no harm here, because
  // the name keeps only alphanumerics. Without the cut, rows with 5000 digits would give names of
  // that length.
  std::string text = info.param.text.substr(0, 24);
  // The loop variable is unsigned because std::isalnum is undefined for negative values, which
  // UTF-8 bytes would be wherever char is signed.
  for (const unsigned char c : text) {
    name.push_back(std::isalnum(c) != 0 ? static_cast<char>(c) : '_');
  }
  return name;
}

// Builds the digit runs for extreme magnitudes: "1" + zeros(300) is 1e300, and "0." + zeros(323)
// puts the next digit in the 324th decimal place.
std::string zeros(std::size_t n) {
  return std::string(n, '0');
}

// Short descriptions of the rows, for the test names and failure messages.
std::string shown(const std::string& text) {
  if (text.size() <= 24) return text;
  return text.substr(0, 24) + "... (" + std::to_string(text.size()) + " chars)";
}

// Seventeen significant digits tell any two doubles apart, so 0.1 + 0.2 shows as
// 0.30000000000000004 and not as 0.3.
std::string shown(double x) {
  // The longest results, such as -1.7976931348623157e+308, take 24 characters and the terminating
  // null.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

// ---------------------------------------------------------------------------------------------
// leading_number

struct LeadingCase {
  std::string text;
  // 0 stands both for a text that reads as zero and for one with no number at its start; the
  // reader does not tell them apart, is_number does.
  double expected;
};

// gtest finds this overload through the namespace of the argument, so it has to stay in the same
// namespace as the struct.
void PrintTo(const LeadingCase& c, std::ostream* os) {
  *os << '"' << shown(c.text) << '"';
}

// The accepted form is blanks, at most one sign, then digits with at most one point and at least
// one digit. Reading stops at the first character that does not fit: "1.5.2" gives 1.5 at the
// second point, "1e5" gives 1 at the "e", and "0x10" gives the 0 before the "x". A blank after the
// sign ends the attempt, so "- 1" gives 0.
std::vector<LeadingCase> leading_cases() {
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, so it goes to the even neighbour
  // ending in 992; a single 1 after 5000 zeros breaks the tie upwards to 994, which a reader that
  // drops late digits would miss. The full-width blank row splits its literal because a hex escape
  // would otherwise swallow the "5" as one more hex digit.
  return {
      {"12", 12},
      {"  7.5", 7.5},
      {"0.7元", 0.7},
      {"-2", -2},
      {".5", 0.5},
      {"12.", 12},
      {"1.5.2", 1.5},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {"  12  ", 12},
      {"+3", 3},
      {"+.5", 0.5},
      {"-.5", -0.5},
      {"-12.", -12},
      {"12abc", 12},
      {"1 2", 1},
      {"1,5", 1},
      {"007", 7},
      {"0.1", 0.1},
      {"3.14159265358979323846", 3.14159265358979323846},
      // Forms beyond the plain one read only as far as the plain piece goes.
      {"1e5", 1},
      {"0x10", 0},
      {"inf", 0},
      {"-inf", 0},
      {"nan", 0},
      {"+", 0},
      {"+.", 0},
      {"--1", 0},
      {"+-1", 0},
      {"- 1", 0},
      {"\t5", 0},                       // a tab is not a blank
      {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width digits
      {"\xE3\x80\x80"
       "5",
       0},  // full-width blank
      {"按能量取基本费", 0},
      {"5按能量取基本费", 5},
      // Long digit strings are read to the nearest double, whatever their length.
      {zeros(5000) + "12.5", 12.5},
      {"12.5" + zeros(5000), 12.5},
      {"1" + zeros(300), 1e300},
      {"9007199254740993." + zeros(5000) + "1", 9007199254740994.0},  // not a tie: rounds up
      {"9007199254740993", 9007199254740992.0},                       // a tie: rounds to even
      // Below the range of a double: the nearest double, 0 or subnormal.
      {"0." + zeros(400) + "1", 0},
      {"0." + zeros(323) + "494065645841247", kMinSubnormal},
      {"-0." + zeros(323) + "494065645841247", -kMinSubnormal},
      // Beyond the range of a double: the nearest-rounding answer, infinity.
      {"1" + zeros(400), kInf},
      {"-1" + zeros(400), -kInf},
      {std::string(5000, '9') + ".5", kInf},
      {"179769313486232" + zeros(294), kInf},  // the largest double rounded up to 15 digits
  };
}

class LeadingNumber : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
  // -0.0 compares equal to 0, so this check leaves the sign of a zero open.
  EXPECT_EQ(leading_number(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumber, testing::ValuesIn(leading_cases()),
                         row_name<LeadingCase>);

// Callers may test x < 0 without a special case for a minus sign in front of a zero. The last text
// is a negative number too small for a double, which must count as zero as well.
TEST(LeadingNumberSign, MinusZeroIsNotBelowZero) {
  // The s suffix gives every element the type std::string; with plain literals beside the
  // concatenated text the list would have no common type to deduce.
  for (const std::string& text : {"-0"s, "-0.0"s, " -.0"s, "-0.000"s, "-0." + zeros(400) + "1"}) {
    const double x = leading_number(text);
    EXPECT_EQ(x, 0) << text;
    EXPECT_FALSE(x < 0) << text;
  }
}

TEST(LeadingNumberRange, ReadsTheLargestDoubleExactly) {
  std::array<char, 400> buffer{};
  // The fixed format writes plain digits without an exponent, whatever the locale, and adds no
  // terminating null, so the string below is built from the end pointer.
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), kMax, std::chars_format::fixed);
  const std::string digits(buffer.data(), written.ptr);
  // The largest double is about 1.8e308, which has 309 digits before the point. Stops here if the
  // text has another shape, as the checks below would then mean nothing.
  ASSERT_EQ(digits.size(), 309u);
  EXPECT_EQ(leading_number(digits), kMax);
  EXPECT_EQ(leading_number("-" + digits), -kMax);
  EXPECT_TRUE(is_number(digits));
}

// ---------------------------------------------------------------------------------------------
// is_number

struct WholeCase {
  std::string text;
  // Stricter than leading_number: "0.7元" reads as 0.7 there but is refused here, because something
  // other than blanks follows the number.
  bool expected;
};

void PrintTo(const WholeCase& c, std::ostream* os) {
  *os << '"' << shown(c.text) << '"';
}

// Blanks may stand on both sides, but tabs and line breaks may not. The two ends of the range
// differ: a text too small for a double is accepted as 0, while one too large is refused although
// its form is correct.
std::vector<WholeCase> whole_cases() {
  return {
      {"12", true},
      {"  12  ", true},
      {"12 ", true},
      {"+3", true},
      {"-3", true},
      {"-0", true},
      {"5.", true},
      {".5", true},
      {"0", true},
      {"007", true},
      {"  +.5  ", true},
      {"0." + zeros(400) + "1", true},  // underflows to 0, still a number
      {"1" + zeros(300), true},
      {"", false},
      {"  ", false},
      {".", false},
      {"+", false},
      {"-", false},
      {"12abc", false},
      {"1.5.2", false},
      {"1 2", false},
      {"abc", false},
      {"1e5", false},
      {"0x10", false},
      {"inf", false},
      {"nan", false},
      {"+-3", false},
      {"- 3", false},
      {"+.", false},
      {"1,5", false},
      {"\t12", false},
      {"12\t", false},
      {"12\n", false},
      {"\xEF\xBC\x91\xEF\xBC\x92", false},
      {"0.7元", false},
      {"按能量取基本费", false},
      {"1" + zeros(400), false},   // beyond a double
      {"-1" + zeros(400), false},  // beyond a double
  };
}

class IsNumber : public testing::TestWithParam<WholeCase> {};

TEST_P(IsNumber, AcceptsExactlyOneWholeNumber) {
  const auto& [text, expected] = GetParam();
  EXPECT_EQ(is_number(text), expected);
  // For refused texts this test asks nothing of number_value, since the reader may still return
  // the number at their start.
  if (expected) {
    // Whatever is_number accepts, number_value reads to the same value as leading_number.
    EXPECT_EQ(number_value(text), leading_number(text));
    // This is the promise behind refusing "1" + zeros(400): an accepted text does not turn into
    // infinity.
    EXPECT_TRUE(std::isfinite(number_value(text)));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, IsNumber, testing::ValuesIn(whole_cases()), row_name<WholeCase>);

// ---------------------------------------------------------------------------------------------
// number_text

struct TextCase {
  double x;
  std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << shown(c.x);
}

// Rounds to fifteen significant digits, drops zeros at the end of the fraction and writes no
// exponent. 123456789012345678 keeps 123456789012346 and fills the places behind it with zeros.
// Minus zero loses its sign.
std::vector<TextCase> text_cases() {
  return {
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.666666666666667"},
      {100.0 / 3, "33.3333333333333"},
      {24000.0 / 240, "100"},
      {-1.25, "-1.25"},
      {1.0 / 3, "0.333333333333333"},
      {326.15 * (1 - 70.0 / 100), "97.845"},
      {0.0, "0"},
      {-0.0, "0"},
      {7, "7"},
      {-123.456, "-123.456"},
      {0.001, "0.001"},
      {1e-5, "0.00001"},
      {9.999999999999996, "10"},  // rounding carries into a new digit
      {999999999999999.4, "999999999999999"},
      {1e15, "1000000000000000"},
      {1e16, "10000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1e308, "1" + zeros(308)},
      {kMax, "179769313486232" + zeros(294)},
      {-kMax, "-179769313486232" + zeros(294)},
      {1e-300, "0." + zeros(299) + "1"},
      {kMinSubnormal, "0." + zeros(323) + "494065645841247"},
  };
}

class NumberText : public testing::TestWithParam<TextCase> {};

TEST_P(NumberText, WritesFifteenDigitsPositionally) {
  EXPECT_EQ(number_text(GetParam().x), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberText, testing::ValuesIn(text_cases()));

// What the calculations rely on: the value that comes back.
struct CarryCase {
  double x;
  // What the text of x reads back to. It may differ from x: 1.0 / 3 comes back as
  // 0.333333333333333, with the digits after the fifteenth gone.
  double read_back;
};

void PrintTo(const CarryCase& c, std::ostream* os) {
  *os << shown(c.x);
}

// For kMax the text stands for 1.79769313486232e308, above the largest double
// 1.7976931348623157e308, so a finite value comes back as infinity.
std::vector<CarryCase> carry_cases() {
  return {
      {0.1 + 0.2, 0.3},
      {326.15 * (1 - 70.0 / 100), 97.845},
      {1.0 / 3, 0.333333333333333},
      {97.845 * 30 * 8, 23482.8},
      {kMinSubnormal, kMinSubnormal},
      {-kMinSubnormal, -kMinSubnormal},
      {1e308, 1e308},
      {kMax, kInf},  // 15 digits round the largest double up beyond the range
  };
}

class NumberTextReadBack : public testing::TestWithParam<CarryCase> {};

TEST_P(NumberTextReadBack, GivesTheRoundedValue) {
  const auto& [x, read_back] = GetParam();
  const std::string text = number_text(x);
  // Both readers have to agree, also on infinity. Code that carries a value through its text must
  // therefore test the result for being finite.
  EXPECT_EQ(leading_number(text), read_back) << text;
  EXPECT_EQ(number_value(text), read_back) << text;
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextReadBack, testing::ValuesIn(carry_cases()));

// gtest wants one fixture class per suite. This plain test can share the name because the
// parameterised suite is registered as Values/NumberTextReadBack.
TEST(NumberTextReadBack, PlainArithmeticDiffersFromTheCarriedValue) {
  // Guards the cases above against losing their point: the sums are not already exact.
  EXPECT_NE(0.1 + 0.2, 0.3);
  EXPECT_NE(326.15 * (1 - 70.0 / 100), 97.845);
}

// ---------------------------------------------------------------------------------------------
// format_price

struct PriceCase {
  double x;
  std::string text;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << shown(c.x);
}

// Rounds to three decimals, then drops the third if it is zero: 2.8602 becomes 2.860 and shows as
// 2.86, while 0.6523 shows as 0.652. The sign is decided after rounding, so -0.0004 gives "0.00"
// but -0.0006 gives "-0.001".
std::vector<PriceCase> price_cases() {
  return {
      {1.2, "1.20"},
      {4.25, "4.25"},
      {0.6523, "0.652"},
      {2.8602, "2.86"},
      {62.1182857142857, "62.118"},
      {1.2349, "1.235"},
      {0, "0.00"},
      {23482.8, "23482.80"},
      {99.9996, "100.00"},
      {-0.5, "-0.50"},
      {0.0004, "0.00"},
      {0.0006, "0.001"},
      {12.3, "12.30"},
      {12.301, "12.301"},
      {12.3004, "12.30"},
      {1234567.891, "1234567.891"},
      {-0.0, "0.00"},
      {-0.0004, "0.00"},  // rounds to zero: no sign
      {-0.0006, "-0.001"},
      {-12.3, "-12.30"},
      {kMinSubnormal, "0.00"},
      {1e15 + 0.5, "1000000000000000.50"},
  };
}

class FormatPrice : public testing::TestWithParam<PriceCase> {};

TEST_P(FormatPrice, WritesTheDisplayForm) {
  EXPECT_EQ(format_price(GetParam().x), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatPrice, testing::ValuesIn(price_cases()));

TEST(FormatPriceRange, WritesTheLargestMagnitudesInFull) {
  const std::string max = format_price(kMax);
  // 309 digits before the point, then the point and two decimals.
  EXPECT_EQ(max.size(), 309u + 3u);
  // Seventeen digits survive here, so the price is written from the double itself and not from its
  // fifteen-digit text.
  EXPECT_EQ(max.substr(0, 17), "17976931348623157");
  EXPECT_EQ(max.substr(309), ".00");
  const std::string min = format_price(-kMax);
  EXPECT_EQ(min, "-" + max);
}

// ---------------------------------------------------------------------------------------------
// No text that a field can hold makes a reader fail or give NaN.

TEST(Readers, NeverFailOnAnyFieldText) {
  // The single null character is built with a constructor, since a literal would end at it and
  // give an empty string. "\xE4\xB8" is a UTF-8 character without its last byte.
  std::vector<std::string> texts = {
      "",
      " ",
      "   ",
      "abc",
      "按能量取基本费",
      "inf",
      "-inf",
      "nan",
      "NaN",
      "1e5",
      "1E5",
      "0x10",
      "+",
      "-",
      ".",
      "+.",
      "-.",
      "..",
      "1..2",
      "\t",
      "\n",
      "\r\n",
      "1,234.5",
      "(12)",
      "12-",
      "\xEF\xBC\x91",
      std::string(1, '\0'),
      "\xFF\xFE",
      "\xE4\xB8",
      std::string(10000, '7'),
      std::string(10000, '.'),
      "0." + std::string(10000, '3'),
      std::string(3000, ' ') + "4",
      "-" + std::string(10000, '8'),
  };
  for (const auto& text : texts) {
    const double x = leading_number(text);
    // Infinity is allowed here: 10000 sevens lie beyond the range of a double. Only texts that
    // is_number accepts must be finite.
    EXPECT_FALSE(std::isnan(x)) << text.substr(0, 40);
    const double y = number_value(text);
    EXPECT_FALSE(std::isnan(y)) << text.substr(0, 40);
    if (is_number(text)) {
      EXPECT_TRUE(std::isfinite(x)) << text.substr(0, 40);
      EXPECT_EQ(x, y);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The regional settings change nothing: "." stays the decimal point.

// A numpunct of the continental kind; a std::locale built with it needs no installed locale.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // A byte of value 3, not the digit "3": groups of three, repeated to the left. A stream with
  // this facet writes 1234567 as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

// Runs the rows in plain loops, because the parameterised tests run outside the RegionalSettings
// fixture and so would not see the changed locale.
void expect_every_table() {
  for (const auto& c : leading_cases()) {
    EXPECT_EQ(leading_number(c.text), c.expected) << c.text.substr(0, 40);
  }
  for (const auto& c : whole_cases()) EXPECT_EQ(is_number(c.text), c.expected) << c.text;
  for (const auto& c : text_cases()) EXPECT_EQ(number_text(c.x), c.text);
  for (const auto& c : carry_cases()) EXPECT_EQ(leading_number(number_text(c.x)), c.read_back);
  for (const auto& c : price_cases()) EXPECT_EQ(format_price(c.x), c.text);
}

// Both the C++ global locale and the C locale belong to the whole process. The fixture saves and
// restores both, so a changed one does not leak into later tests.
class RegionalSettings : public testing::Test {
 protected:
  void SetUp() override {
    saved_cpp_ = std::locale();
    // A null argument only asks for the current name. The name is copied into a string because a
    // later setlocale call may overwrite the storage it points to.
    saved_c_ = std::setlocale(LC_ALL, nullptr);
  }
  // gtest also runs this after a failed ASSERT or a skip in the test body, so those early exits
  // restore the settings too.
  void TearDown() override {
    // The C++ locale goes first: setting a named one also sets the C locale, which the next line
    // then puts back to its own saved name.
    std::locale::global(saved_cpp_);
    std::setlocale(LC_ALL, saved_c_.c_str());
  }

 private:
  std::locale saved_cpp_;
  std::string saved_c_;
};

TEST_F(RegionalSettings, CommaDecimalGlobalLocaleChangesNothing) {
  // The new locale takes ownership of the facet and deletes it with its last user, so there is no
  // delete here.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Proves that the comma is in force; without this the tables could pass under unchanged
  // settings.
  ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  expect_every_table();
}

// A decimal-comma C locale. Windows has it built in; on Linux the build tree compiles one where
// glibc's locale sources are at hand, and the test is skipped where they are not.
#ifdef _WIN32
constexpr const char* kGermanLocale = "German_Germany.1252";
constexpr bool kGermanLocaleBuiltIn = true;
#else
constexpr const char* kGermanLocale = "de_DE.UTF-8";
// Decides what a missing locale means: a failure where the system brings it along, a skip
// elsewhere.
constexpr bool kGermanLocaleBuiltIn = false;
#endif

// The C locale governs functions such as strtod and printf. A conversion built on them would stop
// at the point in "0.5" and would write 0.5 with a comma.
TEST_F(RegionalSettings, GermanCLocaleChangesNothing) {
  // A null return means the locale is not available, and the current one stays in force.
  if (std::setlocale(LC_ALL, kGermanLocale) == nullptr) {
    ASSERT_FALSE(kGermanLocaleBuiltIn) << "the " << kGermanLocale << " locale is missing";
    GTEST_SKIP() << "the " << kGermanLocale << " locale is not installed";
  }
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  expect_every_table();
}

}  // namespace
}  // namespace acfee
