// Windows only: UTF-8 and UTF-16 converted into each other whole, characters beyond the Basic
// Multilingual Plane as surrogate pairs, and bytes that are no UTF-8 as U+FFFD.

#include "model/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace acfee {
namespace {

std::string text(std::u8string_view utf8) {
  return {utf8.begin(), utf8.end()};
}

std::wstring wide(std::u16string_view utf16) {
  return {utf16.begin(), utf16.end()};
}

TEST(Utf16, EveryCharacterGoesThereAndBack) {
  const struct {
    std::u8string_view utf8;
    std::u16string_view utf16;
  } cases[] = {
      {u8"", u""},
      {u8"plants.csv", u"plants.csv"},
      {u8"核算单 一号楼.html", u"核算单 一号楼.html"},
      {u8"元/月·KW", u"元/月·KW"},
      {u8"冷𠀀站", u"冷𠀀站"},  // U+20000, a surrogate pair
  };
  for (const auto& [utf8, utf16] : cases) {
    SCOPED_TRACE(text(utf8));
    EXPECT_EQ(utf16_from_utf8(text(utf8)), wide(utf16));
    EXPECT_EQ(utf8_from_utf16(wide(utf16)), text(utf8));
  }
}

TEST(Utf16, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
  EXPECT_EQ(utf16_from_utf8("a\xFF.csv"), wide(u"a\uFFFD.csv"));
}

}  // namespace
}  // namespace acfee
