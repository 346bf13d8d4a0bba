// number_text over many doubles from a fixed-seed generator: the text reads back as the double
// nearest to the value rounded to 15 significant digits, and a second passage changes nothing.

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/numbers.h"

namespace acfee {
namespace {

constexpr int kSamplesPerFamily = 20000;

// The reference: the C library's own correctly rounded 15-digit form, read back in the C locale.
double reference_read_back(double x) {
  char buffer[64];
  // One digit before the point and 14 after it make 15 significant digits. The longest result,
  // such as -1.79769313486232e+308, fits the buffer easily.
  std::snprintf(buffer, sizeof buffer, "%.14e", x);
  // A text beyond the range of a double comes back as infinity, and the comparison in the test
  // relies on that.
  return std::strtod(buffer, nullptr);
}

std::size_t significant_digits(const std::string& text) {
  std::size_t count = 0;
  bool leading = true;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    // Zeros before the first other digit only place the point: 0.0012 has two significant digits,
    // while the inner zero of 1.05 counts.
    if (leading && c == '0') continue;
    leading = false;
    ++count;
  }
  // Trailing zeros of a whole value are places, not significant digits.
  if (text.find('.') == std::string::npos) {
    // For 1200 the count goes from 4 down to 2. The text "0" has a count of 0 already, and the
    // check on count stops the unsigned value from wrapping round.
    for (auto it = text.rbegin(); it != text.rend() && *it == '0' && count > 0; ++it) --count;
  }
  return count;
}

// Plain positional decimal: "-"?, no leading zero before another digit, then an optional point
// followed by digits that do not end in 0. No exponent, no lone point.
bool is_plain_decimal(const std::string& text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t whole_begin = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const std::size_t whole_length = i - whole_begin;
  // Refuses an empty whole part, as in ".5" or "-", and a padded one such as "007"; a single 0
  // before the point is allowed.
  if (whole_length == 0 || (whole_length > 1 && text[whole_begin] == '0')) return false;
  if (i == text.size()) return true;
  // Refuses "1." for its lone point and "1.50" for its trailing zero.
  if (text[i] != '.' || i + 1 == text.size() || text.back() == '0') return false;
  for (++i; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

struct Family {
  const char* name;
  std::function<double(std::mt19937_64&)> draw;
};

// Bit patterns with all exponent bits set are infinities or NaNs; they are drawn again, which
// happens about once in 2048 draws.
double random_bits(std::mt19937_64& rng) {
  for (;;) {
    const double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) return x;
  }
}

double uniform(std::mt19937_64& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// Both ends can be drawn, unlike in uniform, where hi is excluded.
int between(std::mt19937_64& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// The test draws from the families in this order with one generator, so inserting or moving an
// entry changes the samples of those after it.
std::vector<Family> families() {
  return {
      {"random bit patterns", random_bits},
      {"huge", [](auto& rng) { return std::ldexp(uniform(rng, 1, 2), between(rng, 900, 1023)); }},
      {"near the largest double",
       [](auto& rng) {
         // 2^971 is the distance between neighbouring doubles at the top of the range, so this
         // steps down from the largest double by whole neighbours.
         return std::nextafter(std::numeric_limits<double>::max(), 0.0) -
                std::ldexp(static_cast<double>(between(rng, 0, 1 << 20)), 971);
       }},
      {"tiny", [](auto& rng) { return std::ldexp(uniform(rng, 1, 2), between(rng, -1022, -900)); }},
      {"subnormal",
       [](auto& rng) { return std::bit_cast<double>(rng() & ((std::uint64_t{1} << 52) - 1)); }},
      {"negative", [](auto& rng) { return -std::abs(random_bits(rng)); }},
      {"ordinary magnitudes",
       [](auto& rng) { return std::ldexp(uniform(rng, -1, 1), between(rng, -40, 60)); }},
      {"integers near 1e15",
       [](auto& rng) { return 1e15 + static_cast<double>(between(rng, -100000, 100000)); }},
      {"integers near 1e16",
       [](auto& rng) { return 1e16 + 2.0 * static_cast<double>(between(rng, -100000, 100000)); }},
      {"thirds",
       [](auto& rng) { return static_cast<double>(between(rng, -3000000, 3000000)) / 3; }},
      {"thirds of large integers",
       [](auto& rng) { return std::ldexp(static_cast<double>(between(rng, 1, 1 << 30)), 30) / 3; }},
  };
}

class NumberTextProperty : public testing::Test {
 protected:
  // snprintf and strtod take their decimal point from the process-wide locale; with another one
  // the reference could use a comma.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(NumberTextProperty, ReadsBackAsTheRoundedValueAndIsStable) {
  std::mt19937_64 rng(20240611);
  for (const auto& family : families()) {
    int failures = 0;
    for (int i = 0; i < kSamplesPerFamily && failures < 5; ++i) {
      const double x = family.draw(rng);
      const std::string text = number_text(x);
      const double back = leading_number(text);
      const double expected = reference_read_back(x);
      // Rounding to 15 digits can pass the largest double: 1.7976931348623157e308 becomes
      // 1.79769313486232e308, which reads back as infinity. Then is_number must say no, and the
      // second passage through number_text is skipped, since there is no finite value to write
      // again.
      const bool ok = back == expected && number_value(text) == back &&
                      is_plain_decimal(text) && significant_digits(text) <= 15 &&
                      is_number(text) == std::isfinite(back) &&
                      (!std::isfinite(back) || number_text(back) == text);
      if (!ok) {
        // Five failures end the current family only; the next one starts its own count.
        ++failures;
        ADD_FAILURE() << family.name << ": x=" << std::hexfloat << x << " text=" << text
                      << " read back " << back << ", expected " << expected;
      }
    }
  }
}

}  // namespace
}  // namespace acfee
