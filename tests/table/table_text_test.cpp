// Deciding a table's encoding and turning it into UTF-8: UTF-8 with or without a byte-order mark,
// GB18030, and bytes that are neither, named by their line.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "table/gb18030_decoder.h"
#include "table/table_text.h"
#include "table/utf16_text.h"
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

// ASCII lines filling the whole encoding sample of a stream, then 名称 in GB18030.
std::string utf8_sample_then_gb18030() {
  std::string bytes;
  while (bytes.size() < encoding_sample_size) bytes += "plant,1\n";
  return bytes + "\xC3\xFB\xB3\xC6\n";
}

std::size_t lines_in_utf8_sample() {
  const std::string bytes = utf8_sample_then_gb18030();
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) - 1;
}

TEST(TableText, ReadsUtf8AndDropsTheByteOrderMark) {
  for (const bool rewindable : {true, false}) {
    EXPECT_EQ(read("名称\r\n甲\r\n", rewindable).text, "名称\r\n甲\r\n");
    const Read marked = read("\xEF\xBB\xBF名称\n", rewindable);
    EXPECT_EQ(marked.text, "名称\n");
    EXPECT_FALSE(marked.error);
  }
}

TEST(TableText, AStreamIsDecidedByItsFirst64KiB) {
  // Valid UTF-8 for the whole sample, then GB18030 bytes: UTF-8 was decided, so they are bad.
  const Read stream = read(utf8_sample_then_gb18030(), false);
  ASSERT_TRUE(stream.error);
  EXPECT_EQ(*stream.error, "line " + std::to_string(lines_in_utf8_sample() + 1) +
                               ": bytes that are neither UTF-8 nor GB18030");
}

// The text as Excel saves "Unicode Text": UTF-16, tab-delimited, marked or not.
std::string utf16(std::u16string_view text, bool little_endian, bool marked) {
  std::string bytes = marked ? (little_endian ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += little_endian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(TableText, Utf16IsRefusedWithWhatToDo) {
  const std::u16string_view text = u"名称\tpower-price\r\n一号楼\t0.8\r\n";
  const std::string bytes[] = {utf16(text, true, true), utf16(text, false, true),
                               utf16(text, true, false), utf16(text, false, false), "\xFF\xFE"};
  for (const std::string& table : bytes) {
    for (const bool rewindable : {true, false}) {
      const Read result = read(table, rewindable);
      ASSERT_TRUE(result.error);
      EXPECT_EQ(*result.error,
                "the table is UTF-16 text (what Excel saves as \"Unicode Text\"); save it as CSV "
                "UTF-8");
      EXPECT_EQ(result.text, "");
    }
  }
}

TEST(TableText, ZeroBytesOnBothSidesOrFewAreNoUtf16) {
  EXPECT_FALSE(looks_like_utf16(""));
  EXPECT_FALSE(looks_like_utf16("plant,power-price\n"));
  EXPECT_FALSE(looks_like_utf16(std::string("plant\0,1\n a,b,c,d,e,f,g", 20)));  // one zero
  // The start of a binary spreadsheet file: zero bytes at even and odd places alike.
  EXPECT_FALSE(
      looks_like_utf16(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0\0\0\0\0", 16)));
  EXPECT_TRUE(looks_like_utf16(std::string("p\0l\0a\0n\0t\0", 10)));
  EXPECT_TRUE(looks_like_utf16(std::string("\0p\0l\0a\0n\0t", 10)));
}

// Where the system's iconv converts GB18030 the table is read; where it has none (wine), a table
// that is not UTF-8 is refused, never read as something else, and nothing is handed on.
TEST(TableText, ATableNotInUtf8IsGb18030OrRefusedClearly) {
  const std::string gb = "\xC3\xFB\xB3\xC6\n\xB5\xE7\n";  // 名称, 电
  const bool converts = Gb18030Decoder().available();
  for (const bool rewindable : {true, false}) {
    const Read result = read(gb, rewindable);
    if (converts) {
      EXPECT_FALSE(result.error) << *result.error;
      EXPECT_EQ(result.text, "名称\n电\n");
    } else {
      ASSERT_TRUE(result.error);
      EXPECT_EQ(*result.error,
                "line 1: not UTF-8, and this system has no GB18030 converter to read it "
                "otherwise; save the table as UTF-8");
      EXPECT_EQ(result.text, "");
    }
  }
}

// These need the system's GB18030 converter (code page 54936 on Windows, which wine lacks).
#if ACFEE_TESTS_HAVE_GB18030
TEST(TableTextNeedsSystemGb18030, ReadsGb18030AsUtf8) {
  // 名称,电力单价 and a line of the euro sign, as iconv writes them in GB18030: 0xA2E3 is
  // GB18030's own, GBK has no character there; the four-byte 0x81308130 is U+0080.
  const std::string gb =
      "\xC3\xFB\xB3\xC6,\xB5\xE7\xC1\xA6\xB5\xA5\xBC\xDB\n\xA2\xE3\n\x81\x30\x81\x30\n";
  for (const bool rewindable : {true, false}) {
    const Read result = read(gb, rewindable);
    EXPECT_FALSE(result.error) << *result.error;
    EXPECT_EQ(result.text, "名称,电力单价\n€\n\u0080\n");
  }
}

TEST(TableTextNeedsSystemGb18030, NamesTheLineOfBytesThatAreNeither) {
  // 0xFF is no lead byte in either encoding; 0x80 is none in GB18030, though GBK reads it as €.
  for (const std::string bad : {"\xFF", "\x80"}) {
    const std::string bytes = "名称\n甲\n" + bad + "\n";
    for (const bool rewindable : {true, false}) {
      const Read result = read(bytes, rewindable);
      ASSERT_TRUE(result.error);
      EXPECT_EQ(*result.error, "line 3: bytes that are neither UTF-8 nor GB18030");
    }
    // From a file, before anything is handed on.
    EXPECT_EQ(read(bytes, true).text, "");
  }
}

TEST(TableTextNeedsSystemGb18030, AFileIsDecidedWhole) {
  // The stream above is refused at its GB18030 bytes; the same bytes as a file are GB18030,
  // read without fault.
  EXPECT_FALSE(read(utf8_sample_then_gb18030(), true).error);
}

TEST(TableTextNeedsSystemGb18030, AGb18030CharacterCutAtTheEndIsBad) {
  const Read result = read("\xC3\xFB\xB3", true);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(*result.error, "line 1: bytes that are neither UTF-8 nor GB18030");
}
#endif

}  // namespace
}  // namespace acfee
