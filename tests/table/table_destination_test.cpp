// A table file appears under its name whole or not at all: a table longer than the sheet, or a
// folder that is not there, leaves what the name held before and nothing beside it.

#include "table/table_destination.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace acfee {
namespace {

namespace fs = std::filesystem;

class TableDestinationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("acfee-table-destination-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      found.push_back(entry.path().filename().string());
    }
    return found;
  }
  [[nodiscard]] std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

// Rows written until the writer fails, as a table run does.
std::size_t write_rows(TableWriter& writer, std::size_t rows) {
  const std::vector<std::string> header{"plant"};
  const std::vector<TableCell> cells{input_cell("一号楼")};
  writer.header(header);
  std::size_t written = 0;
  while (!writer.failed() && written < rows) {
    writer.row(cells);
    ++written;
  }
  return written;
}

TEST_F(TableDestinationFiles, ATableLongerThanTheSheetLeavesTheOldFileAlone) {
  std::ofstream(dir_ / "out.xlsx") << "old";
  std::ostringstream out;
  {
    TableDestination destination((dir_ / "out.xlsx").string(), out, 3);
    EXPECT_EQ(write_rows(destination.writer(), 10), 3u);  // two rows fit beside the header
    EXPECT_EQ(destination.finish(),
              "cannot write " + (dir_ / "out.xlsx").string() +
                  ": the table has more rows than a worksheet holds (3 with the header); write "
                  "it as CSV instead");
  }
  EXPECT_EQ(read("out.xlsx"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"out.xlsx"});
}

TEST_F(TableDestinationFiles, AMissingFolderFailsBeforeTheFirstRow) {
  for (const char* name : {"out.csv", "out.xlsx"}) {
    const std::string file = (dir_ / "no such folder" / name).string();
    std::ostringstream out;
    TableDestination destination(file, out);
    EXPECT_TRUE(destination.writer().failed()) << name;
    EXPECT_EQ(write_rows(destination.writer(), 10), 0u);
    EXPECT_EQ(destination.finish(), "cannot write " + file + ": No such file or directory");
  }
  EXPECT_TRUE(names().empty());
}

TEST_F(TableDestinationFiles, AFinishedTableReplacesTheOldFile) {
  for (const char* name : {"out.csv", "out.xlsx"}) {
    std::ofstream(dir_ / name) << "old";
    std::ostringstream out;
    {
      TableDestination destination((dir_ / name).string(), out);
      write_rows(destination.writer(), 2);
      EXPECT_EQ(destination.finish(), "") << name;
    }
    EXPECT_NE(read(name), "old") << name;
  }
  EXPECT_EQ(names().size(), 2u);
}

}  // namespace
}  // namespace acfee
