// The XLSX writer holds no file open once it is finished or given up, whatever it got: the
// library's temporary files live in the output's folder, and on Windows an open one keeps that
// folder from being removed.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "table/xlsx_writer.h"

namespace acfee {
namespace {

namespace fs = std::filesystem;

// The descriptor the C library hands out next: the lowest free one, so it rises when a
// descriptor was left open.
int next_descriptor(const fs::path& any_file) {
  std::FILE* file = std::fopen(any_file.string().c_str(), "rb");
  if (file == nullptr) return -1;
  const int descriptor = fileno(file);
  std::fclose(file);
  return descriptor;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class XlsxWriterFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("acfee-xlsx-writer-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(XlsxWriterFiles, LeavesNoFileOpenWhateverItGot) {
  struct Case {
    const char* story;
    bool header, row, finish;
    std::vector<std::string> left;  // what the folder holds afterwards
  };
  const std::vector<Case> cases = {
      {"given up before its header", false, false, false, {}},
      {"given up after its header", true, false, false, {"out.xlsx"}},
      {"given up after a row", true, true, false, {"out.xlsx"}},
      {"finished", true, true, true, {"out.xlsx"}},
  };
  const std::vector<std::string> names = {"plant", "usage_fee"};
  const std::vector<TableCell> cells = {input_cell("A"), TableCell{"0.652", true, 0.652}};
  for (const Case& c : cases) {
    const fs::path probe = fs::temp_directory_path() / "acfee-xlsx-writer-probe";
    std::FILE* made = std::fopen(probe.string().c_str(), "wb");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    const int before = next_descriptor(probe);
    {
      XlsxWriter writer(dir_ / "out.xlsx", "out.xlsx");
      if (c.header) writer.header(names);
      if (c.row) writer.row(cells);
      if (c.finish) {
        EXPECT_TRUE(writer.finish()) << writer.error();
      }
    }
    EXPECT_EQ(next_descriptor(probe), before) << c.story;
    EXPECT_EQ(names_in(dir_), c.left) << c.story;
    fs::remove(probe);
    fs::remove(dir_ / "out.xlsx");
  }
}

TEST_F(XlsxWriterFiles, AWorkbookWithoutItsHeaderIsNoSuccess) {
  XlsxWriter writer(dir_ / "out.xlsx", "out.xlsx");
  EXPECT_FALSE(writer.finish());
  EXPECT_EQ(writer.error(), "cannot write out.xlsx: the table has no header");
  EXPECT_TRUE(names_in(dir_).empty());
}

TEST_F(XlsxWriterFiles, AFolderThatIsNotThereIsAWriteError) {
  XlsxWriter writer(dir_ / "no such folder" / "out.xlsx", "out.xlsx");
  writer.header(std::vector<std::string>{"plant"});
  EXPECT_FALSE(writer.finish());
  EXPECT_TRUE(writer.error().starts_with("cannot write out.xlsx")) << writer.error();
}

}  // namespace
}  // namespace acfee
