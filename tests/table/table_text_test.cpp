// Deciding a table's encoding and turning it into UTF-8: UTF-8 with or without a byte-order mark,
// GB18030, and bytes that are neither, named by their line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "table/table_text.h"
#include "table/utf8_validator.h"

namespace acfee {
namespace {

struct Utf8Case {
  std::string bytes;
  bool valid;
};

TEST(Utf8Validator, AcceptsWellFormedTextOnly) {
  const Utf8Case cases[] = {
      {"plain ascii, long enough for the word-wide path", true},
      {"名称,电力单价", true},
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong, three bytes
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\x80", false},              // a lone continuation byte
      {"\xC3\xFB\xB3\xC6", false},  // 名称 in GB18030
      {"abcdefgh\xFF", false},
  };
  for (const auto& [bytes, valid] : cases) {
    Utf8Validator validator;
    const bool ok = validator.feed(bytes) == std::string_view::npos && validator.complete();
    EXPECT_EQ(ok, valid) << bytes;
  }
}

TEST(Utf8Validator, CarriesASequenceCutBetweenPieces) {
  const std::string text = "名称";
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    Utf8Validator validator;
    EXPECT_EQ(validator.feed(std::string_view(text).substr(0, cut)), std::string_view::npos);
    EXPECT_EQ(validator.feed(std::string_view(text).substr(cut)), std::string_view::npos);
    EXPECT_TRUE(validator.complete());
  }
  Utf8Validator cut_off;
  cut_off.feed("\xE5\x90");
  EXPECT_FALSE(cut_off.complete());
}

struct Read {
  std::string text;
  std::optional<std::string> error;
};

Read read(const std::string& bytes, bool rewindable) {
  std::istringstream in(bytes);
  Read result;
  result.error = read_table_text(in, rewindable, [&](std::string_view piece) {
    result.text += piece;
    return true;
  });
  return result;
}

TEST(TableText, ReadsUtf8AndDropsTheByteOrderMark) {
  for (const bool rewindable : {true, false}) {
    EXPECT_EQ(read("名称\r\n甲\r\n", rewindable).text, "名称\r\n甲\r\n");
    const Read marked = read("\xEF\xBB\xBF名称\n", rewindable);
    EXPECT_EQ(marked.text, "名称\n");
    EXPECT_FALSE(marked.error);
  }
}

TEST(TableText, ReadsGb18030AsUtf8) {
  // 名称,电力单价 and a line of the euro sign, as iconv writes them in GB18030.
  const std::string gb = "\xC3\xFB\xB3\xC6,\xB5\xE7\xC1\xA6\xB5\xA5\xBC\xDB\n\xA2\xE3\n";
  for (const bool rewindable : {true, false}) {
    const Read result = read(gb, rewindable);
    EXPECT_FALSE(result.error) << *result.error;
    EXPECT_EQ(result.text, "名称,电力单价\n€\n");
  }
}

TEST(TableText, NamesTheLineOfBytesThatAreNeither) {
  // 0xFF is no lead byte in either encoding.
  const std::string bytes = "名称\n甲\n\xFF\n";
  for (const bool rewindable : {true, false}) {
    const Read result = read(bytes, rewindable);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(*result.error, "line 3: bytes that are neither UTF-8 nor GB18030");
  }
  // From a file, before anything is handed on.
  EXPECT_EQ(read(bytes, true).text, "");
}

TEST(TableText, AStreamIsDecidedByItsFirst64KiB) {
  // Valid UTF-8 for the whole sample, then GB18030 bytes: UTF-8 was decided, so they are bad.
  std::string bytes;
  while (bytes.size() < encoding_sample_size) bytes += "plant,1\n";
  const auto lines = std::count(bytes.begin(), bytes.end(), '\n');
  bytes += "\xC3\xFB\xB3\xC6\n";
  const Read stream = read(bytes, false);
  ASSERT_TRUE(stream.error);
  EXPECT_EQ(*stream.error,
            "line " + std::to_string(lines + 1) + ": bytes that are neither UTF-8 nor GB18030");
  // A file is decided whole: GB18030, read without fault.
  EXPECT_FALSE(read(bytes, true).error);
}

TEST(TableText, AGb18030CharacterCutAtTheEndIsBad) {
  const Read result = read("\xC3\xFB\xB3", true);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(*result.error, "line 1: bytes that are neither UTF-8 nor GB18030");
}

}  // namespace
}  // namespace acfee
