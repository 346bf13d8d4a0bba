#pragma once
// Every figure of acfee lives as text in a field, and every result goes back into a field as text.
// These five functions stand between those texts and doubles. They read and write "." as the
// decimal point whatever the locale, never write digit grouping, and never fail on any text.
//
// The number form they read is the plain one: an optional "+" or "-", then ASCII digits with at
// most one "." among them. The blank is the space character only. Exponents, grouping and
// full-width digits are not numbers.

#include <optional>
#include <string>
#include <string_view>

namespace acfee {

// The number at the start of `text` after leading blanks: the longest piece of the plain form.
// 0 when that piece holds no digit. A magnitude beyond the range of a double gives +-infinity;
// one below it gives the nearest double (possibly subnormal, or 0). "-0" gives -0.0, which is
// not below zero.
double leading_number(std::string_view text);

// True when `text`, less blanks at both ends, is exactly one number of the plain form whose value
// lies within the range of a double.
bool is_number(std::string_view text);

// The number a whole text shows. Precondition: is_number(text).
double number_value(std::string_view text);

// number_value(text) when is_number(text), else nothing: both in one reading of the text.
std::optional<double> whole_number(std::string_view text);

// What the checks and the calculations ask of one field's text, from a single reading of it: a
// table judges and reads millions of fields, each several times.
struct NumberReading {
  double leading = 0;   // leading_number(text)
  bool number = false;  // is_number(text)
  bool blank = true;    // nothing but blanks (or nothing at all)
  friend bool operator==(const NumberReading&, const NumberReading&) = default;
};

NumberReading read_number(std::string_view text);

// `x` rounded to 15 significant digits, in plain positional decimal (never an exponent), with no
// trailing zeros and no point after a whole value; -0.0 writes "0". Precondition: x is finite.
// A value among the top few doubles rounds to a 15-digit text beyond the range, which reads back
// as infinity: carrying callers check the read-back value too.
std::string number_text(double x);

// The display form "0.00#": rounded to three decimals, at least two shown, the third only when it
// is not 0. A value that rounds to zero is written without a sign. Precondition: x is finite.
std::string format_price(double x);

// format_price through std::to_chars' fixed form alone: format_price decides most values in
// binary and must agree with this on every finite value (a differential test proves it).
std::string format_price_by_to_chars(double x);

}  // namespace acfee
