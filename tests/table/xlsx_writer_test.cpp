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

// The program's own message with the system's reason, and not one line of the library's.
TEST_F(XlsxWriterFiles, AFileThatCannotBeMadeIsTheProgramsOwnMessage) {
  fs::create_directories(dir_ / "a folder.xlsx");
  const std::vector<std::pair<fs::path, std::string>> cases{
      {dir_ / "no such folder" / "out.xlsx", "No such file or directory"},
#ifdef _WIN32
      {dir_ / "a folder.xlsx", "Permission denied"},
#else
      {dir_ / "a folder.xlsx", "Is a directory"},
#endif
  };
  for (const auto& [path, reason] : cases) {
    ::testing::internal::CaptureStderr();
    {
      XlsxWriter writer(path, "out.xlsx");
      writer.header(std::vector<std::string>{"plant"});
      EXPECT_TRUE(writer.failed());
      writer.row(std::vector<TableCell>{input_cell("A")});
      EXPECT_FALSE(writer.finish());
      EXPECT_EQ(writer.error(), "cannot write out.xlsx: " + reason);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

// The row past a worksheet's last is refused as it comes, so the run stops there; the rows
// before it were all taken.
TEST_F(XlsxWriterFiles, ATableLongerThanAWorksheetIsRefusedAtTheFirstRowTooMany) {
  const std::vector<TableCell> cells = {input_cell("A")};
  XlsxWriter writer(dir_ / "out.xlsx", "out.xlsx", 3);
  writer.header(std::vector<std::string>{"plant"});
  writer.row(cells);
  writer.row(cells);
  EXPECT_FALSE(writer.failed()) << writer.error();
  writer.row(cells);
  EXPECT_TRUE(writer.failed());
  EXPECT_EQ(writer.error(),
            "cannot write out.xlsx: the table has more rows than a worksheet holds (3 with the "
            "header); write it as CSV instead");
  EXPECT_FALSE(writer.finish());
}

TEST(XlsxWriterLimits, AWorksheetHoldsTheRowsASpreadsheetProgramOpens) {
  EXPECT_EQ(XlsxWriter::sheet_rows, 1'048'576u);
  XlsxWriter writer("unused.xlsx", "unused.xlsx");
  EXPECT_FALSE(writer.failed());
}

// Each `_xHHHH_` (or `_xH_` to `_xHHH_`) in a text gets its underscore written as `_x005F_`, which
// a spreadsheet decodes back to the underscore; a NUL is stored as `_x0000_`; nothing else
// changes.
TEST(XlsxStoredText, EscapesOnlyWhatASpreadsheetWouldDecode) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"金茂大厦_x0041_座", "金茂大厦_x005F_x0041_座"},
      {"_x00e9_", "_x005F_x00e9_"},  // lower-case digits decode too
      {"_x005F_", "_x005F_x005F_"},  // the escape itself, as a text
      {"_x0041__x0042_", "_x005F_x0041__x005F_x0042_"},
      {"__x0041_", "__x005F_x0041_"},
      // The first's closing underscore opens the second, which a reader finds once the first
      // is decoded as an underscore.
      {"_x0041_x0042_", "_x005F_x0041_x005F_x0042_"},
      {"a_b_x12_", "a_b_x005F_x12_"},  // fewer digits decode in some programs
      {"_x0_", "_x005F_x0_"},
      {"_x00411_", "_x00411_"},  // five digits are no escape
      {"_x_", "_x_"},
      {"_X0041_", "_X0041_"},  // capital X is no escape
      {"_xGGGG_", "_xGGGG_"},
      {"_x0041", "_x0041"},
      {"plant_name", "plant_name"},
      {"", ""},
      // A NUL would end the cell; the reader decodes its escape as a NUL again.
      {std::string("+2\0\0x", 5), "+2_x0000__x0000_x"},
      {std::string("\0_x0041_", 8), "_x0000__x005F_x0041_"},
      {std::string("_x00\0", 5), "_x005F_x00_x0000_"},  // the NUL's escape closes the pattern
  };
  std::string stored = "left over";
  for (const auto& [text, expected] : cases) {
    stored_text(text, stored);
    EXPECT_EQ(stored, expected) << text;
  }
}

}  // namespace
}  // namespace acfee
