#pragma once
// What a worksheet cell's stored value becomes as a table field: the text a user typed, as far
// as the workbook keeps it. Spreadsheet files store numbers as doubles in any decimal form,
// booleans as 0 or 1, and characters XML cannot carry as _xHHHH_ escapes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace acfee {

// Appends `stored` to `out` with its _xHHHH_ escapes decoded: "_x0041_" is "A", "_x005F_" a
// literal underscore (so "_x005F_x0041_" is "_x0041_"), a surrogate pair of two escapes one
// character. An escape that stands for no character (a lone surrogate) stays as written.
void append_unescaped(std::string_view stored, std::string& out);

// Appends the stored number as a spreadsheet shows it: rounded to 15 significant digits, then in
// its shortest plain form without an exponent ("1234.3999999999996" is "1234.4", "1E-7" is
// "0.0000001", "1E+21" all its digits): the form the checks read. A number of 15 digits or
// fewer is its own shortest form. A text that is no finite number is appended as it is, for
// the checks to judge.
void append_number_text(std::string_view stored, std::string& out);

// "TRUE" for a stored 1, "FALSE" for 0, as a spreadsheet shows them; anything else as it is.
std::string_view boolean_text(std::string_view stored);

// The 0-based column of a cell reference ("A1" is 0, "AB7" 27, "$C$3" 2), or nothing when the
// reference is not letters then digits or names a column beyond XFD.
std::optional<std::size_t> column_of_reference(std::string_view reference);

// The letters of a 0-based column: 0 is "A", 27 "AB".
std::string column_letters(std::size_t column);

// The most columns a worksheet holds (A to XFD).
inline constexpr std::size_t worksheet_columns = 16384;

}  // namespace acfee
