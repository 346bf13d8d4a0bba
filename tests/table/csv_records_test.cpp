// CSV records as spreadsheet programs write them: quoted cells with commas, quotes and line
// breaks, CRLF or LF, blanks kept, blank lines no records, fed in pieces of any size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/csv_records.h"

namespace acfee {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records records_of(const std::string& text, std::size_t piece_size) {
  Records records;
  CsvRecords csv([&](std::span<const std::string> cells) {
    records.emplace_back(cells.begin(), cells.end());
  });
  for (std::size_t at = 0; at < text.size(); at += piece_size) {
    csv.feed(std::string_view(text).substr(at, piece_size));
  }
  csv.finish();
  return records;
}

TEST(CsvRecords, SplitsQuotedCellsAndLineEnds) {
  const std::string text =
      "plant,power-price\r\n"
      "\"A, \"\"north\"\"\nwing\", 0.8 \r\n"
      "\r\n"
      ",,\n"
      "  ,\n"
      "B,1\n"
      "C,2";  // no line end after the last record
  const Records expected = {
      {"plant", "power-price"}, {"A, \"north\"\nwing", " 0.8 "}, {"B", "1"}, {"C", "2"}};
  for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, text.size()}) {
    EXPECT_EQ(records_of(text, piece), expected) << "pieces of " << piece;
  }
}

TEST(CsvRecords, KeepsEmptyCellsInsideARecord) {
  EXPECT_EQ(records_of("a,,c,\n", 100), (Records{{"a", "", "c", ""}}));
}

}  // namespace
}  // namespace acfee
