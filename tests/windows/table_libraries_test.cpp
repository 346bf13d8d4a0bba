// The Windows builds of libcsv, libxlsxwriter and iconv, as the plant tables will use them.
#include <csv.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <windows.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void add_field(void* field, std::size_t length, void* fields) {
  static_cast<std::vector<std::string>*>(fields)->emplace_back(static_cast<const char*>(field),
                                                               length);
}

TEST(WindowsTableLibraries, CsvReadsQuotedChineseFields) {
  const std::string text = "名称,\"冷却水泵,输入\"\r\n";
  csv_parser parser{};
  ASSERT_EQ(csv_init(&parser, 0), 0);
  std::vector<std::string> fields;
  EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), add_field, nullptr, &fields), text.size());
  csv_fini(&parser, add_field, nullptr, &fields);
  csv_free(&parser);
  EXPECT_EQ(fields, (std::vector<std::string>{"名称", "冷却水泵,输入"}));
}

// A workbook under a Chinese folder name: libxlsxwriter takes UTF-8 file names on Windows.
TEST(WindowsTableLibraries, XlsxWriterWritesAWorkbookUnderAChineseName) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / std::filesystem::u8path("核算表");
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / std::filesystem::u8path("冷站.xlsx");
  std::filesystem::remove(file);

  const std::u8string name = file.u8string();
  lxw_workbook* workbook = workbook_new(reinterpret_cast<const char*>(name.c_str()));
  ASSERT_NE(workbook, nullptr);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, "冷站");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(worksheet_write_string(sheet, 0, 0, "使用费", nullptr), LXW_NO_ERROR);
  EXPECT_EQ(worksheet_write_number(sheet, 0, 1, 0.652, nullptr), LXW_NO_ERROR);
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

  std::ifstream written(file, std::ios::binary);
  std::string magic(2, '\0');
  written.read(magic.data(), 2);
  EXPECT_EQ(magic, "PK");  // a zip archive, compressed through zlib
  written.close();
  std::filesystem::remove_all(folder);
}

// Converts all of `text`; empty with errno set when iconv stops.
std::string converted(const char* to, const char* from, std::string text) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  std::string result(text.size() * 4, '\0');
  char* in = text.data();
  std::size_t in_left = text.size();
  char* out = result.data();
  std::size_t out_left = result.size();
  const std::size_t status = iconv(converter, &in, &in_left, &out, &out_left);
  iconv_close(converter);
  if (status == static_cast<std::size_t>(-1)) return {};
  result.resize(result.size() - out_left);
  return result;
}

// GBK is what Chinese spreadsheet programs write. (Wine has no GB18030 code page, 54936: that
// one only a real Windows converts.)
TEST(WindowsTableLibraries, IconvConvertsBetweenUtf8AndGbk) {
  const std::string gbk = "\xC0\xE4\xD5\xBE 0.652 \xD4\xAA";
  EXPECT_EQ(converted("GBK", "UTF-8", "冷站 0.652 元"), gbk);
  EXPECT_EQ(converted("UTF-8", "CP936", gbk), "冷站 0.652 元");
}

TEST(WindowsTableLibraries, IconvStopsAtBytesThatAreNoUtf8) {
  errno = 0;
  EXPECT_EQ(converted("GBK", "UTF-8", "\xFF\xFE"), "");
  EXPECT_EQ(errno, EILSEQ);
}

}  // namespace
