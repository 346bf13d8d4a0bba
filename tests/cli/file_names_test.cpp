// Files and folders with Chinese names through every option that reads or writes one: each is
// made under exactly its name, overwritten in place, read back, and nothing else is left in its
// folder. On Windows a name that went to the system in the ANSI code page instead of UTF-16 would
// come out garbled or not be found.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

namespace fs = std::filesystem;

std::string text(std::u8string_view utf8) {
  return {utf8.begin(), utf8.end()};
}

// The test's own names are made as UTF-16 (on Windows) from char8_t text, independently of the
// program's conversion.
class ChineseFileNames : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / fs::path(u8"冷站 核算-") / test->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The name as the program is given it: UTF-8 text.
  [[nodiscard]] std::string arg(std::u8string_view name) const {
    return text((folder_ / fs::path(name)).u8string());
  }
  [[nodiscard]] std::string read(std::u8string_view name) const {
    std::ifstream in(folder_ / fs::path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void write(std::u8string_view name, const std::string& bytes) const {
    std::ofstream(folder_ / fs::path(name), std::ios::binary) << bytes;
  }
  // The folder's names as UTF-8 text.
  [[nodiscard]] std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.insert(text(entry.path().filename().u8string()));
    }
    return found;
  }

  fs::path folder_;
};

const std::string cost_header =
    "名称,冷却水泵输入总功率,冷冻水泵输入总功率,冷却水塔输入总功率,制冷主机输入总功率,电力单价,"
    "staff-wages,work-days,operating-profit,makeup-water,water-price,depreciation,"
    "maintenance-fund,management-profit,chiller-output-kw,served-area,metered-percent";
const std::string plants =
    cost_header + "\n一号楼,30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000,70\n";

TEST_F(ChineseFileNames, EachOptionMakesAndOverwritesItsFileUnderItsName) {
  struct Case {
    std::u8string name;
    std::vector<std::string> args;  // the file's own option comes last
    int status;
    std::string starts_with;  // what the written file begins with
    std::string holds;        // and a text it holds
  };
  const std::string bom = "\xEF\xBB\xBF";
  const std::vector<std::string> table{"--table", arg(u8"冷站表.csv")};
  const std::vector<Case> cases{
      // A template replaces a file only when told to.
      {u8"模板.csv", {"--force", "--table-template"}, 0, bom + "名称,", "示例"},
      {u8"模板.xlsx", {"--force", "--table-template"}, 0, "PK", ""},
      {u8"结果.csv", {table[0], table[1], "--output"}, 0, bom + "名称,", ",accepted,0.652,62.118,"},
      {u8"结果.xlsx", {table[0], table[1], "--output"}, 0, "PK", ""},
      {u8"核算单.html", Plant::worked_example().args({"--sheet"}), 0, "<!DOCTYPE html>", "0.652"},
  };
  write(u8"冷站表.csv", plants);
  for (const Case& c : cases) {
    SCOPED_TRACE(text(c.name));
    for (const std::string& before : {std::string(), std::string("old text")}) {
      if (!before.empty()) write(c.name, before);
      std::vector<std::string> args = c.args;
      args.push_back(arg(c.name));
      const CalculatorRun result = run(args);
      EXPECT_EQ(result.status, c.status) << result.err;
      // A table run ends with its summary.
      EXPECT_EQ(result.err,
                c.args.front() == "--table"
                    ? "acfee-calc: 1 row: 1 priced, 0 rejected, 0 without a result, 0 malformed\n"
                    : "");
      const std::string written = read(c.name);
      EXPECT_TRUE(written.starts_with(c.starts_with)) << written.substr(0, 40);
      EXPECT_NE(written.find(c.holds), std::string::npos);
      EXPECT_EQ(names(), (std::set<std::string>{"冷站表.csv", text(c.name)}));
    }
    fs::remove(folder_ / fs::path(c.name));
  }
}

TEST_F(ChineseFileNames, TablesAreReadBackByTheirNames) {
  ASSERT_EQ(run({"--table-template", arg(u8"模板.csv")}).status, 0);
  CalculatorRun priced = run({"--table", arg(u8"模板.csv"), "--json"});
  EXPECT_EQ(priced.status, 0) << priced.err;
  EXPECT_NE(priced.out.find("\"usage_fee_text\":\"0.652\""), std::string::npos) << priced.out;

  write(u8"冷站表.csv", plants);
  priced = run({"--table", arg(u8"冷站表.csv")});
  EXPECT_EQ(priced.status, 0) << priced.err;
  EXPECT_NE(priced.out.find("一号楼,30,"), std::string::npos) << priced.out;
}

TEST_F(ChineseFileNames, AMissingChineseFolderIsNamedInTheMessage) {
  write(u8"冷站表.csv", plants);
  const std::string missing = arg(u8"没有的文件夹/结果.xlsx");
  const CalculatorRun result = run({"--table", arg(u8"冷站表.csv"), "--output", missing});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "acfee-calc: cannot write " + missing + ": No such file or directory\n");
  EXPECT_EQ(names(), (std::set<std::string>{"冷站表.csv"}));
}

}  // namespace
}  // namespace acfee::testing
