// What a table file is, told by its first bytes; and the advice for a compound document, by the
// streams its directory names.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "table/table_file_kind.h"

namespace acfee {
namespace {

TEST(TableFileKind, TheFirstBytesTell) {
  using namespace std::string_literals;
  const std::pair<std::string, TableFileKind> cases[] = {
      {"PK\x03\x04\x14\x00\x06\x00"s, TableFileKind::zip},
      {"PK\x05\x06\x00\x00\x00\x00"s, TableFileKind::zip},  // an archive with no entry
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s, TableFileKind::compound_document},
      {"PK", TableFileKind::text},
      {"PK,power-price\n", TableFileKind::text},  // a table whose first column is "PK"
      {"\xEF\xBB\xBF名称,", TableFileKind::text},
      {"", TableFileKind::text},
  };
  for (const auto& [bytes, kind] : cases) EXPECT_EQ(table_file_kind(bytes), kind) << bytes;
}

std::string utf16_name(const std::string& name) {
  std::string out;
  for (const char c : name) out += std::string{c, '\0'};
  return out + std::string(2, '\0');
}

TEST(TableFileKind, ACompoundDocumentIsRefusedWithAdviceForWhatItHolds) {
  const std::string magic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  // The name across the border of the first 64 KiB read and the next.
  const std::string far_away(64 * 1024 - magic.size() - 10, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {magic + utf16_name("EncryptionInfo") + utf16_name("EncryptedPackage"),
       "a password-protected workbook"},
      {magic + far_away + utf16_name("EncryptedPackage"), "a password-protected workbook"},
      {magic + utf16_name("Workbook"), "an old binary Excel workbook (.xls)"},
      {magic + utf16_name("Book"), "an old binary Excel workbook (.xls)"},
      {magic + utf16_name("WordDocument"), "an old Office document, not a workbook"},
      {magic + "Workbook", "an old Office document, not a workbook"},  // not a directory name
  };
  for (const auto& [bytes, advice] : cases) {
    std::istringstream in(bytes);
    EXPECT_TRUE(compound_document_refusal(in).starts_with(advice)) << advice;
  }
}

}  // namespace
}  // namespace acfee
