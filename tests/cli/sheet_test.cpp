// acfee-calc --sheet: the page is written beside the normal output, which stays as it is; its
// share table marks the plant's own share; an unwritable sheet, a rejected plant and
// --plant-name without --sheet are turned away. With --table, one file holds every priced
// plant's sheet and lists the rows without one; the priced table and the exit status stay
// those of the table alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/file_paths.h"
#include "sheet/sheet_date.h"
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

  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }

  std::size_t files() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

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
      EXPECT_TRUE(result.err.starts_with("acfee-calc: cannot write ")) << result.err;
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

TEST_F(SheetFiles, TheDateBesideTheSignatureLines) {
  ASSERT_EQ(run(worked.args({"--sheet", path("d.html"), "--sheet-date", "2024-02-29"})).status, 0);
  EXPECT_TRUE(holds(read(path("d.html")), "<span>日期：2024年2月29日</span>"));

  // Without a date, the day it was made; a run across midnight may see either day.
  const std::string before = sheet_date_text(local_today());
  ASSERT_EQ(run(worked.args({"--sheet", path("t.html")})).status, 0);
  const std::string after = sheet_date_text(local_today());
  const std::string page = read(path("t.html"));
  EXPECT_TRUE(holds(page, "<span>日期：" + before + "</span>") ||
              holds(page, "<span>日期：" + after + "</span>"));
}

// Rows of every outcome: two plants priced, a rejected one, a malformed one, and one whose own
// share has figures while the sheet's 60 % has none.
const std::string table_header =
    "plant,cooling-pump-kw,chilled-pump-kw,cooling-tower-kw,chiller-input-kw,power-price,"
    "staff-wages,work-days,operating-profit,makeup-water,water-price,depreciation,"
    "maintenance-fund,management-profit,chiller-output-kw,served-area,metered-percent,basis,"
    "fan-coil-model,high-power-kw,middle-power-kw,low-power-kw\n";
const std::string worked_cells = "30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000";
const std::string mixed_table =
    table_header + "一号楼," + worked_cells + ",70,energy,,,,\n" +  //
    "二号楼 <b>," + worked_cells + ",85,area,FP-68,4.2,3.3,2.4\n" +
    "零天楼,30,37,11,200,0.8,24000,0,5000,300,3,10000,3000,2000,700,10000,70,energy,,,,\n" +
    "坏行," + worked_cells + ",70,volume,,,,\n" + "六十楼,30,37,11,21" + std::string(305, '0') +
    ",1,24000,30,5000,300,3,10000,3000,2000,700,10000,70,energy,,,,\n";

TEST_F(SheetFiles, ATablesSheetsOnePlantAfterAnother) {
  const std::string table = write("plants.csv", mixed_table);
  for (const bool json : {false, true}) {
    std::vector<std::string> args{"--table", table};
    if (json) args.push_back("--json");
    const CalculatorRun alone = run(args);
    args.insert(args.end(), {"--sheet", path("sheets.html"), "--sheet-date", "2026-12-25"});
    const CalculatorRun with = run(args);
    EXPECT_EQ(with.status, 2);  // as without: some rows have no figures
    EXPECT_EQ(with.status, alone.status);
    EXPECT_EQ(with.out, alone.out);
    EXPECT_EQ(with.err, alone.err);

    const std::string page = read(path("sheets.html"));
    const std::size_t one =
        page.find("<p class=\"plant\">一号楼<span class=\"row\">（项目表第 2 行）");
    const std::size_t two =
        page.find("<p class=\"plant\">二号楼 &lt;b&gt;<span class=\"row\">（项目表第 3 行）");
    const std::size_t list = page.find("<section class=\"without\">");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(two, std::string::npos);
    ASSERT_NE(list, std::string::npos);
    EXPECT_LT(one, two);
    EXPECT_LT(two, list);
    EXPECT_EQ(std::count(page.begin(), page.end(), '\0'), 0);
    // Each plant's own figures, fan coil and date.
    EXPECT_LT(page.find("62.1182857142857", one), two);
    EXPECT_LT(page.find("<h2>五、FP-68型风机盘管的时间单价：</h2>", one), list);
    EXPECT_GT(page.find("<h2>五、FP-68型风机盘管的时间单价：</h2>", one), two);
    EXPECT_LT(page.find("<span>日期：2026年12月25日</span>", one), two);
    EXPECT_LT(page.find("<span>日期：2026年12月25日</span>", two), list);
    // The rows without a sheet, in the table's order, each with its reason and its row as the
    // spreadsheet numbers it (the header is row 1), as the summary does.
    const std::size_t zero = page.find(
        "<td class=\"figure\">4</td><td "
        "class=\"typed\">零天楼</td><td>输入被拒</td><td>每月上班时间天数不能为零！</td>",
        list);
    const std::size_t bad = page.find(
        "<td class=\"figure\">5</td><td class=\"typed\">坏行</td><td>行格式错误</td><td>basis "
        "&quot;volume&quot; is neither",
        list);
    const std::size_t sixty = page.find(
        "<td class=\"figure\">6</td><td "
        "class=\"typed\">六十楼</td><td>比例表无结果</td><td>按量收费比例 60% "
        "时：计算结果超出数值范围",
        list);
    EXPECT_NE(zero, std::string::npos) << page.substr(list);
    EXPECT_LT(zero, bad);
    EXPECT_LT(bad, sixty);
    EXPECT_NE(sixty, std::string::npos);
    EXPECT_TRUE(page.ends_with("</table>\n</section>\n</body>\n</html>\n"));
    EXPECT_EQ(files(), 2u);  // the table and the sheets, nothing left beside them
  }
}

// The name reaches the system whole, on Windows too, where it goes as UTF-16.
TEST_F(SheetFiles, ATablesSheetsUnderAChineseName) {
  const std::string table = write("plants.csv", mixed_table);
  const std::string name = utf8_of(folder_) + "/项目测算表.html";
  EXPECT_EQ(run({"--table", table, "--output", path("priced.csv"), "--sheet", name}).status, 2);
  std::ifstream in(path_from_utf8(name), std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  EXPECT_TRUE(holds(page, "一号楼<span class=\"row\">（项目表第 2 行）</span>"));
  EXPECT_EQ(files(), 3u);
}

// A workbook's rows get their sheets as a CSV table's do: the template's worked example.
TEST_F(SheetFiles, AWorkbooksPlantsGetTheirSheets) {
  ASSERT_EQ(run({"--table-template", path("plants.xlsx")}).status, 0);
  const CalculatorRun priced = run(
      {"--table", path("plants.xlsx"), "--sheet", path("s.html"), "--sheet-date", "2026-12-25"});
  EXPECT_EQ(priced.status, 0) << priced.err;
  const std::string page = read(path("s.html"));
  EXPECT_TRUE(
      holds(page, "<p class=\"plant\">示例<span class=\"row\">（项目表第 2 行）</span></p>"));
  EXPECT_TRUE(holds(page, "<h2>五、FP-68型风机盘管的时间单价：</h2>"));
  EXPECT_FALSE(holds(page, "<section class=\"without\">"));
}

TEST_F(SheetFiles, ATableWithoutRowsSaysSo) {
  const std::string table = write("empty.csv", table_header);
  ASSERT_EQ(run({"--table", table, "--sheet", path("s.html")}).status, 0);
  const std::string page = read(path("s.html"));
  EXPECT_TRUE(holds(page, "项目表中没有项目行。"));
  EXPECT_FALSE(holds(page, "<section"));
}

// The sheets and the priced table are written whole or not at all, together.
TEST_F(SheetFiles, ATablesSheetsThatCannotBeWrittenLeaveNothing) {
  const std::string table = write("plants.csv", mixed_table);
  std::vector<std::string> targets{path("missing/folder/s.html"), folder_.string()};
  for (const std::string& target : targets) {
    const CalculatorRun result =
        run({"--table", table, "--output", path("priced.csv"), "--sheet", target});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(holds(result.err, "cannot write")) << result.err;
    EXPECT_EQ(files(), 1u);  // the table read, no priced table, no temporary file
  }
  // A priced table that cannot be written leaves no sheets.
  const CalculatorRun unwritable =
      run({"--table", table, "--output", path("missing/p.csv"), "--sheet", path("sheets.html")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(files(), 1u);
  // Nor does a header the table cannot be priced with.
  const std::string bad = write("bad.csv", "plant,colour\nA,red\n");
  EXPECT_EQ(run({"--table", bad, "--sheet", path("sheets.html")}).status, 1);
  EXPECT_FALSE(fs::exists(path("sheets.html")));
  EXPECT_EQ(files(), 2u);
}

TEST_F(SheetFiles, OptionsThatCannotGoWithATablesSheets) {
  const std::string table = write("plants.csv", mixed_table);
  const std::vector<std::string> cases[] = {
      {"--table", table, "--sheet", path("s.html"), "--plant-name", "一号楼"},
      {"--table", table, "--sheet", path("s.html"), "--sweep-metered", "60:70:5"},
      {"--table-template", path("t.csv"), "--sheet", path("s.html")},
      {"--table", table, "--sheet", table},
      {"--table", table, "--output", path("p.csv"), "--sheet", path("p.csv")},
      {"--table", table, "--output", path("p.csv"), "--sheet", path("./p.csv")},
      {"--table", table, "--sheet", path("s.html"), "--sheet-date", "2026-02-29"},
      {"--table", table, "--sheet-date", "2026-02-28"},
  };
  for (const auto& args : cases) {
    const CalculatorRun result = run(args);
    EXPECT_EQ(result.status, 1) << args.back();
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("acfee-calc: ")) << result.err;
    EXPECT_EQ(files(), 1u) << args.back();  // the table as it was
  }
  EXPECT_EQ(read(table), mixed_table);
}

TEST(SheetOptions, SheetDateIsACalendarDate) {
  for (const char* date : {"2026-02-29", "2026-13-01", "26-01-01", "2026-1-1", "today", ""}) {
    const CalculatorRun result = run(worked.args({"--sheet", "s.html", "--sheet-date", date}));
    EXPECT_EQ(result.status, 1) << date;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(holds(result.err, "--sheet-date")) << result.err;
  }
  const CalculatorRun without_sheet = run(worked.args({"--sheet-date", "2026-01-01"}));
  EXPECT_EQ(without_sheet.status, 1);
  EXPECT_TRUE(holds(without_sheet.err, "--sheet-date requires --sheet")) << without_sheet.err;
}

TEST(SheetOptions, PlantNameNeedsTheSheet) {
  const CalculatorRun result = run(worked.args({"--plant-name", "一号楼"}));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(holds(result.err, "--plant-name")) << result.err;
}

}  // namespace
}  // namespace acfee::testing
