// acfee-calc --sheet: the page is written beside the normal output, which stays as it is; its
// share table marks the plant's own share; an unwritable sheet, a rejected plant and
// --plant-name without --sheet are turned away.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

namespace fs = std::filesystem;

const Plant worked = Plant::worked_example();

// A folder of this test's own, removed afterwards.
class SheetFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("acfee-sheet-" + std::to_string(::getpid()) + "-" + test->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

bool holds(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

TEST_F(SheetFiles, WrittenBesideTheUnchangedOutput) {
  const std::vector<std::vector<std::string>> runs{
      {}, {"--json"}, {"--basis", "area"}, {"--sweep-metered", "60:70:5"}};
  for (const auto& extra : runs) {
    const CalculatorRun without = run(worked.with_fan_coil_example().args(extra));
    std::vector<std::string> with_sheet = extra;
    with_sheet.insert(with_sheet.end(), {"--sheet", path("s.html"), "--plant-name", "一号楼"});
    fs::remove(path("s.html"));
    const CalculatorRun with = run(worked.with_fan_coil_example().args(with_sheet));
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err, "");
    const std::string page = read(path("s.html"));
    EXPECT_TRUE(holds(page, "<title>中央空调收费单价测算表 — 一号楼</title>"));
    EXPECT_TRUE(holds(page, "FP-68型风机盘管的时间单价："));
  }
}

TEST_F(SheetFiles, ShareTableMarksThePlantsOwnShare) {
  ASSERT_EQ(run(worked.args({"--sheet", path("on_grid.html")})).status, 0);
  const std::string on_grid = read(path("on_grid.html"));
  EXPECT_TRUE(holds(on_grid,
                    "<tr class=\"own\"><td class=\"figure\">70</td><td "
                    "class=\"figure\">0.652</td><td class=\"figure\">62.118</td>"));
  EXPECT_TRUE(holds(on_grid, "<tr><td class=\"figure\">65</td><td class=\"figure\">0.606</td>"));

  // A share off the 5 % grid gets a marked row of its own, between its neighbours.
  ASSERT_EQ(run(worked.with("metered-percent", "72.50").args({"--sheet", path("off.html")})).status,
            0);
  const std::string off_grid = read(path("off.html"));
  const auto row_of = [&](const std::string& share) {
    return off_grid.find("<td class=\"figure\">" + share + "</td>");
  };
  EXPECT_TRUE(holds(off_grid, "<tr class=\"own\"><td class=\"figure\">72.5</td>"));
  EXPECT_LT(row_of("70"), row_of("72.5"));
  EXPECT_LT(row_of("72.5"), row_of("75"));
  EXPECT_TRUE(holds(off_grid, ">本项目 72.5%</text>"));
  EXPECT_FALSE(holds(off_grid, "<tr class=\"own\"><td class=\"figure\">70</td>"));
}

TEST_F(SheetFiles, UnwritableSheetIsAnErrorWithNothingPrinted) {
  // A missing folder, a folder, and a full disk where the system has one to offer.
  std::vector<std::string> targets{path("missing/folder/s.html"), folder_.string()};
  if (fs::is_character_file("/dev/full")) targets.emplace_back("/dev/full");
  for (const std::string& target : targets) {
    for (const bool json : {false, true}) {
      std::vector<std::string> extra{"--sheet", target};
      if (json) extra.push_back("--json");
      const CalculatorRun result = run(worked.args(extra));
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.out, "");
      EXPECT_TRUE(holds(result.err, "cannot write the calculation sheet")) << result.err;
    }
  }
}

TEST_F(SheetFiles, RejectedPlantWritesNoSheet) {
  const CalculatorRun rejected =
      run(worked.with("work-days", "0").args({"--sheet", path("r.html")}));
  EXPECT_EQ(rejected.status, 2);
  EXPECT_FALSE(fs::exists(path("r.html")));
}

// The sheet's 60 % row has no result for this plant, though its own 70 % has one.
TEST_F(SheetFiles, NoResultInTheShareTableWritesNoSheet) {
  const Plant huge =
      worked.with("chiller-input-kw", "21" + std::string(305, '0')).with("power-price", "1");
  const CalculatorRun result = run(huge.args({"--sheet", path("n.html")}));
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(path("n.html")));
}

TEST(SheetOptions, PlantNameNeedsTheSheet) {
  const CalculatorRun result = run(worked.args({"--plant-name", "一号楼"}));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(holds(result.err, "--plant-name")) << result.err;
}

}  // namespace
}  // namespace acfee::testing
