// CSV records as spreadsheet programs write them: quoted cells with commas, quotes and line
// breaks, CRLF or LF, blanks kept, blank lines no records, fed in pieces of any size.

#include <gtest/gtest.h>

#include <optional>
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
  EXPECT_FALSE(csv.finish()) << text;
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

// The first cell of each record with the line it starts on.
std::vector<std::pair<std::string, std::size_t>> lines_of(const std::string& text,
                                                          std::size_t piece_size) {
  std::vector<std::pair<std::string, std::size_t>> lines;
  CsvRecords* reader = nullptr;
  CsvRecords csv([&](std::span<const std::string> cells) {
    lines.emplace_back(cells.front(), reader->record_line());
  });
  reader = &csv;
  for (std::size_t at = 0; at < text.size(); at += piece_size) {
    csv.feed(std::string_view(text).substr(at, piece_size));
  }
  EXPECT_FALSE(csv.finish()) << text;
  return lines;
}

TEST(CsvRecords, EachRecordKnowsTheLineItStartsOn) {
  using Lines = std::vector<std::pair<std::string, std::size_t>>;
  const Lines lines = {{"h", 1}, {"a", 2}, {"b", 4}, {"c", 6}};
  const struct {
    const char* name;
    std::string text;
    Lines expected;
  } cases[] = {
      {"LF", "h\na\n\nb\n  \nc", lines},
      {"CRLF", "h\r\na\r\n\r\nb\r\n  \r\nc\r\n", lines},
      {"CR", "h\ra\r\rb\r  \rc\r", lines},
      {"blank lines before the header",
       "\n\nh\na\n\nb\n\nc\n",
       {{"h", 3}, {"a", 4}, {"b", 6}, {"c", 8}}},
  };
  for (const auto& [name, text, expected] : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, text.size()}) {
      EXPECT_EQ(lines_of(text, piece), expected) << name << ", pieces of " << piece;
    }
  }
}

TEST(CsvRecords, LineBreaksInsideQuotedCellsCountAsLines) {
  const std::string text = "h,x\r\n\"two\r\nlines\",1\r\n\"three\n\nlines\",2\nnext,3\n";
  // Pieces of one byte: a piece of text that goes on with a quoted cell holds no quote itself.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, text.size()}) {
    EXPECT_EQ(lines_of(text, piece),
              (std::vector<std::pair<std::string, std::size_t>>{
                  {"h", 1}, {"two\r\nlines", 2}, {"three\n\nlines", 4}, {"next", 7}}))
        << "pieces of " << piece;
  }
}

TEST(CsvRecords, TheHeaderLineDecidesTheDelimiter) {
  const struct {
    std::string text;
    char delimiter;
    Records records;
  } cases[] = {
      {"plant,basis\nA;B,energy\n", ',', {{"plant", "basis"}, {"A;B", "energy"}}},
      {"plant\tbasis\nA,B\tarea\n", '\t', {{"plant", "basis"}, {"A,B", "area"}}},
      {"plant;basis\n\"A;\"\";B\";0,8\n", ';', {{"plant", "basis"}, {"A;\";B", "0,8"}}},
      // A tab beside semicolons: the tab (no column name holds either).
      {"plant\tbasis;x\n", '\t', {{"plant", "basis;x"}}},
      {"\r\n  \r\nplant;basis\r\nA;1\r\n", ';', {{"plant", "basis"}, {"A", "1"}}},
      {"plant\nA;B\n", ',', {{"plant"}, {"A;B"}}},  // one column: nothing to tell
      {"plant;basis", ';', {{"plant", "basis"}}},   // no line end at all
  };
  for (const auto& [text, delimiter, records] : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4}, text.size()}) {
      Records read;
      CsvRecords csv([&](std::span<const std::string> cells) {
        read.emplace_back(cells.begin(), cells.end());
      });
      for (std::size_t at = 0; at < text.size(); at += piece) {
        csv.feed(std::string_view(text).substr(at, piece));
      }
      EXPECT_FALSE(csv.finish()) << text;
      EXPECT_EQ(csv.delimiter(), delimiter) << text;
      EXPECT_EQ(read, records) << text << ", pieces of " << piece;
    }
  }
}

// A quote never closed runs every line after it into one cell: the end of the text says so, with
// the line its record starts on, and hands that record on no more. A quote closed at the very
// end, with no line end after it, is a record like any other.
TEST(CsvRecords, AQuoteLeftOpenAtTheEndIsReported) {
  const struct {
    std::string text;
    std::optional<std::size_t> open_line;
    Records records;
  } cases[] = {
      {"u,n\nA,\"open\nB,2\nC,3\n", 2, {{"u", "n"}}},
      {"u,n\nA,\"ab\"c\nB,2\n", 2, {{"u", "n"}}},  // a stray quote after the closing one
      {"u,n\nA,1\nB,\"", 3, {{"u", "n"}, {"A", "1"}}},
      {"u,n\nA,\"closed\"", std::nullopt, {{"u", "n"}, {"A", "closed"}}},
      {"u,n\nA,\"two\nlines\"\nB,2", std::nullopt, {{"u", "n"}, {"A", "two\nlines"}, {"B", "2"}}},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, c.text.size()}) {
      Records read;
      CsvRecords csv([&](std::span<const std::string> cells) {
        read.emplace_back(cells.begin(), cells.end());
      });
      for (std::size_t at = 0; at < c.text.size(); at += piece) {
        csv.feed(std::string_view(c.text).substr(at, piece));
      }
      EXPECT_EQ(csv.finish(), c.open_line) << c.text;
      EXPECT_EQ(read, c.records) << c.text << ", pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace acfee
