// The console receives whole UTF-8 characters only, however the output is cut into pieces.

#include "cli/utf8_prefix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace acfee {
namespace {

// The expected length counts bytes, not characters: 元/月·KW has six characters but 3 + 1 + 3 + 2 +
// 1 + 1 = 11 bytes.
struct PrefixCase {
  const char* name;
  std::string bytes;
  std::size_t whole;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
  *os << c.name;
}

class WholeUtf8Prefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(WholeUtf8Prefix, EndsOnACharacterBoundary) {
  EXPECT_EQ(whole_utf8_prefix(GetParam().bytes), GetParam().whole);
}

// A lead byte whose followers are absent is left out of the count: 月 takes three bytes and the
// \xC2 after it waits for a second, so the answer is 3. Continuation bytes without a lead are
// counted as they stand, since no later piece could complete them.
INSTANTIATE_TEST_SUITE_P(
    Pieces, WholeUtf8Prefix,
    ::testing::Values(PrefixCase{"empty", "", 0}, PrefixCase{"ascii", "KWh\n", 4},
                      PrefixCase{"whole_chinese", "元/月·KW", 11},
                      PrefixCase{"two_byte_lead_only", "月\xC2", 3},
                      PrefixCase{"three_byte_lead_only", "a\xE5", 1},
                      PrefixCase{"three_byte_one_missing", "a\xE5\x85", 1},
                      PrefixCase{"four_byte_whole", "a\xF0\x9F\x98\x80", 5},
                      PrefixCase{"four_byte_one_missing", "a\xF0\x9F\x98", 1},
                      PrefixCase{"stray_continuation_bytes", "\x80\x80\x80\x80", 4},
                      PrefixCase{"continuation_after_whole", "元\x85", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The console's writer keeps what whole_utf8_prefix leaves for the next piece.
TEST(WholeUtf8Prefix, EveryCutOfAChineseLineWritesWholeCharactersInOrder) {
  const std::string line = "月基本费单价：204.989 元/月·KW\n";
  // Both ends are included, so one of the two pieces is empty at the first and the last cut.
  for (std::size_t cut = 0; cut <= line.size(); ++cut) {
    std::string pending, written;
    for (const std::string& piece : {line.substr(0, cut), line.substr(cut)}) {
      pending += piece;
      const std::size_t whole = whole_utf8_prefix(pending);
      const std::string chunk = pending.substr(0, whole);
      // A cut inside the first character gives an empty chunk, which has no front byte to look at.
      if (!chunk.empty()) {
        // Bytes of the form 10xxxxxx continue a character; a chunk starting with one would mean
        // the chunk before it ended mid-character.
        EXPECT_NE(static_cast<unsigned char>(chunk.front()) & 0xC0, 0x80) << "cut " << cut;
      }
      written += chunk;
      pending.erase(0, whole);
    }
    EXPECT_EQ(written, line) << "cut " << cut;
    EXPECT_TRUE(pending.empty()) << "cut " << cut;
  }
}

}  // namespace
}  // namespace acfee
