// UTF-8 file names reach the system whole: the path made from the text names the same file as
// the path the test makes itself from char8_t text, the file opens by it, and the narrow name
// handed to C libraries opens that very file with plain fopen.

#include "model/file_paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace acfee {
namespace {

namespace fs = std::filesystem;

std::string text(std::u8string_view utf8) {
  return {utf8.begin(), utf8.end()};
}

std::string first_line(std::FILE* file) {
  if (file == nullptr) return "(not opened)";
  char line[64] = {};
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  return read ? line : "(empty)";
}

TEST(FilePaths, ChineseNamesNameTheSameFileEveryWay) {
  const fs::path folder = fs::temp_directory_path() / fs::path(u8"冷站 文件名");
  fs::remove_all(folder);
  const std::vector<std::u8string> names{u8"plants.csv", u8"结果.xlsx", u8"核算单 一号楼.html",
                                         u8"金茂大厦_x0041_座.csv"};
  for (const std::u8string& name : names) {
    SCOPED_TRACE(text(name));
    const fs::path own = folder / fs::path(u8"子文件夹") / fs::path(name);
    fs::create_directories(own.parent_path());
    std::ofstream(own, std::ios::binary) << "冷站\n";

    const fs::path made = path_from_utf8(text(own.u8string()));
    EXPECT_EQ(made, own);
    EXPECT_EQ(utf8_of(made), text(own.u8string()));
    EXPECT_EQ(first_line(open_file(made, "rb")), "冷站\n");
    const std::optional<std::string> narrow = narrow_name_of(made);
    ASSERT_TRUE(narrow.has_value());
    EXPECT_EQ(first_line(std::fopen(narrow->c_str(), "rb")), "冷站\n");
  }
  fs::remove_all(folder);
}

TEST(FilePaths, BytesThatAreNoUtf8StillMakeAPath) {
  EXPECT_NO_THROW(static_cast<void>(utf8_of(path_from_utf8("a\xFF\xFE.csv"))));
}

TEST(FilePaths, AFileThatCannotBeOpenedSaysWhy) {
  errno = 0;
  const fs::path missing = fs::temp_directory_path() / fs::path(u8"没有的文件夹") / "a.csv";
  EXPECT_EQ(open_file(missing, "wb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace acfee
