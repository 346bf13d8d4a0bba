// Cells as they go into a CSV file: quoted where needed, and never a formula to a spreadsheet.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "table/csv_writer.h"

namespace acfee {
namespace {

// Checks three steps on a cell's way into a CSV file: how csv_cell escapes a text, how CsvWriter
// frames header and row in its two styles, and when typed_input_cell takes an input text for a
// number. The expected strings are compared byte for byte.
struct CellCase {
  std::string text;
  std::string written;
};

// The guarding apostrophe goes inside the quotes: a carriage return before x gives a quoted cell
// that starts with the apostrophe. A tab gets the apostrophe but no quotes.
TEST(CsvCell, GuardsFormulasAndQuotesWhatNeedsIt) {
  const CellCase cases[] = {
      {"plain", "plain"}, {"", ""},
      {"=1+2", "'=1+2"},  {"+SUM(A1)", "'+SUM(A1)"},
      {"-A1", "'-A1"},    {"@cmd", "'@cmd"},
      {"\tx", "'\tx"},    {"\rx", "\"'\rx\""},
      {"-3", "-3"},                        // a negative number stays a number
      {"+3.5", "+3.5"},   {" -3", " -3"},  // starts with a blank: no spreadsheet evaluates it
      {"-", "'-"},        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"a,b", "\"a,b\""}, {"two\nlines", "\"two\nlines\""},
      {"名称", "名称"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(csv_cell(text, false), written) << text;
  }
}

TEST(CsvWriter, FileStyleHasAByteOrderMarkAndCrlf) {
  const std::array<std::string, 2> header = {"plant", "usage_fee"};
  std::array<char, 32> number{};
  const std::array<TableCell, 2> row = {input_cell(""), number_cell(-0.5, number)};
  // One flag switches both style settings together, so the mixed styles are not covered here.
  for (const bool file : {true, false}) {
    std::ostringstream out;
    CsvWriter writer(out, CsvStyle{file, file}, "x");
    writer.header(header);
    writer.row(row);
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(out.str(),
              file ? "\xEF\xBB\xBFplant,usage_fee\r\n,-0.5\r\n" : "plant,usage_fee\n,-0.5\n");
  }
}

// The last text parses to the same double as 0.30000000000000004 but has one digit more, so
// writing the number back would change what was typed; it stays text.
TEST(TypedInputCell, ANumberOnlyWhenTheTextIsItsShortestForm) {
  EXPECT_TRUE(typed_input_cell(input_cell("30")).is_number);
  EXPECT_TRUE(typed_input_cell(input_cell("-2.5")).is_number);
  EXPECT_EQ(typed_input_cell(input_cell("0.8")).value, 0.8);
  EXPECT_TRUE(typed_input_cell(input_cell("0.30000000000000004")).is_number);
  for (const char* text : {"30.50", " 30", "+3", "1e5", "abc", "", "0.300000000000000041"}) {
    EXPECT_FALSE(typed_input_cell(input_cell(text)).is_number) << text;
  }
}

}  // namespace
}  // namespace acfee
