// An output file appears under its name only when committed; otherwise nothing is left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "table/output_file.h"

namespace acfee {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, named after the seed and the test, so that the
// folder's contents show exactly what OutputFile left behind. The tests write through temporary()
// and let the object go out of scope, with or without commit(), before they look.
class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("acfee-output-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name can recur in a later run, so remains of an interrupted one are cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(OutputFileTest, CommitReplacesTheTargetWhole) {
  const fs::path target = dir_ / "priced.csv";
  std::ofstream(target) << "old";
  {
    OutputFile file(target);
    EXPECT_EQ(file.temporary().parent_path(), dir_);
    // The unnamed stream is closed at the end of this statement, so the text is on file before
    // commit() runs.
    std::ofstream(file.temporary()) << "new";
    EXPECT_EQ(file.commit(), "");
  }
  std::ifstream in(target);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "new");
  // One entry means that the temporary file is gone as well as the old target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(OutputFileTest, AnUncommittedFileLeavesNothing) {
  const fs::path target = dir_ / "priced.csv";
  {
    OutputFile file(target);
    std::ofstream(file.temporary()) << "partial";
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace acfee
