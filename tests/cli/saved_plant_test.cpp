// A plant taken from a plant table by its name: the bills and a single run priced from the row
// as from the same fields typed as options; an option beside it overrides its column, and says
// so; a name not in the table, a name on two rows and a row the pages reject are refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/user_language.h"
#include "run/file_rules.h"
#include "tests/cli/calculator_runs.h"
#include "tests/cli/scratch_folder.h"
#include "tests/cli/user_locale.h"

namespace acfee {
namespace {

using testing::Plant;
using testing::run;

const std::string plant_header =
    "名称,冷却水泵输入总功率,冷冻水泵输入总功率,冷却水塔输入总功率,制冷主机输入总功率,电力单价,"
    "中央空调运行人员月总工资,运行人员每月上班时间天数,中央空调运行管理计提利润,月补充水总量,"
    "补充水单价,每月计提设备折旧,每月计提维修基金,每月计提管理利润,制冷主机输出能量总功率,"
    "中央空调负荷总建筑面积,中央空调按量收费的比例,选择取基本方式,使用费,基本费\n";
const std::string worked_row = "30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000,70";

class SavedPlant : public testing::ScratchFolder {
 protected:
  SavedPlant() : ScratchFolder("acfee-saved-") {}
  void SetUp() override {
    ScratchFolder::SetUp();
    write("plants.csv", plant_header + "一号楼," + worked_row + ",按能量取基本费,,\n" + "二号楼," +
                            worked_row + ",energy,0.7,60\n" + "坏楼,-1," + worked_row.substr(3) +
                            ",,,\n");
    write("models.csv", "风机盘管型号,高档换热功率,中档换热功率,低档换热功率\nFP-68,4.2,3.3,2.4\n");
    write("usage.csv",
          "用户,风机盘管型号,台数,高档时间,用冷量,装机容量\n1-101,FP-68,2,10.5,,\n"
          "商铺,,,,1000,10\n");
  }
  std::vector<std::string> bills(std::vector<std::string> args) const {
    for (const std::string& arg :
         {std::string("--bills"), path("usage.csv"), std::string("--fan-coil-models"),
          path("models.csv"), std::string("--month"), std::string("2026-07")}) {
      args.push_back(arg);
    }
    return args;
  }
  std::vector<std::string> saved(const std::string& name,
                                 std::vector<std::string> args = {}) const {
    args.insert(args.begin(), {"--plant-table", path("plants.csv"), "--plant", name});
    return args;
  }
};

TEST_F(SavedPlant, BillsAsTheSameFieldsTypedAsOptions) {
  const auto typed = run(Plant::worked_example().args(bills({"--output", path("typed.csv")})));
  const auto taken = run(bills(saved("一号楼", {"--output", path("taken.csv")})));
  ASSERT_EQ(taken.status, 0) << taken.err;
  EXPECT_EQ(taken.err, "");
  EXPECT_EQ(taken.out, typed.out);
  EXPECT_EQ(read("taken.csv"), read("typed.csv"));
  // The fees typed over in the row are the ones charged.
  const auto agreed = run(bills(saved("二号楼")));
  const auto typed_over =
      run(Plant::worked_example().args(bills({"--usage-fee", "0.7", "--base-fee", "60"})));
  ASSERT_EQ(agreed.status, 0) << agreed.err;
  EXPECT_EQ(agreed.out, typed_over.out);
}

TEST_F(SavedPlant, ASingleRunAndItsSheetAsTheSameFields) {
  const auto typed = run(Plant::worked_example().args({}));
  const auto taken = run(saved(" 一号楼 "));
  ASSERT_EQ(taken.status, 0) << taken.err;
  EXPECT_EQ(taken.out, typed.out);
  ASSERT_EQ(
      run(saved("一号楼", {"--sheet", path("sheet.html"), "--sheet-date", "2026-07-01"})).status,
      0);
  // The plant's name is the sheet's unless --plant-name says otherwise.
  EXPECT_NE(read("sheet.html").find("一号楼"), std::string::npos);
}

TEST_F(SavedPlant, AnOptionBesideItOverridesItsColumnAndSaysSo) {
  const auto overridden = run(bills(saved("一号楼", {"--power-price", "0.9"})));
  const auto typed = run(Plant::worked_example().with("power-price", "0.9").args(bills({})));
  EXPECT_EQ(overridden.out, typed.out);
  EXPECT_EQ(overridden.err, "acfee-calc：--power-price 代替了 " + path("plants.csv") +
                                " 第 2 行的电力单价（\"0.8\"）\n");
}

TEST_F(SavedPlant, RefuseWhatCannotBeTaken) {
  struct Case {
    std::string name;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"三号楼", 1,
       "acfee-calc：" + path("plants.csv") +
           "：没有名称为\"三号楼\"的机组；表中的机组有：一号楼、二号楼、坏楼\n"},
      {"坏楼", 1,
       "冷却水泵输入总功率请填写数值\nacfee-calc：" + path("plants.csv") +
           "：第 4 "
           "行：机组\"坏楼\"的冷却水泵输入总功率未通过“单价核算----电力成本核算”页面的检查\n"},
  };
  for (const Case& c : cases) {
    const auto result = run(bills(saved(c.name)));
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
  write("plants.csv",
        plant_header + "一号楼," + worked_row + ",,,\n一号楼," + worked_row + ",,,\n");
  EXPECT_EQ(run(bills(saved("一号楼"))).err,
            "acfee-calc：" + path("plants.csv") + "：机组\"一号楼\"出现在第 2、3 行\n");
  EXPECT_NE(run({"--plant", "一号楼"}).err.find("--plant needs --plant-table FILE"),
            std::string::npos);
  EXPECT_NE(run({"--plant-table", path("plants.csv")}).err.find("--plant-table needs --plant NAME"),
            std::string::npos);
}

// acfee-calc's own words follow the user's locale; a table's follow its header.
TEST(UserLanguage, IsChineseUnderAChineseLocale) {
  EXPECT_EQ(language_of_locale("", "", "zh_CN.UTF-8"), TableLanguage::chinese);
  EXPECT_EQ(language_of_locale("C.UTF-8", "", "zh_CN.UTF-8"), TableLanguage::english);
  EXPECT_EQ(language_of_locale("", "zh_TW.UTF-8", "en_US.UTF-8"), TableLanguage::chinese);
  EXPECT_EQ(language_of_locale("", "", ""), TableLanguage::english);

  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  const Case cases[] = {
      {{"--bogus"}, "acfee-calc：无法识别的参数：--bogus\n"},
      {{"--bills", "u.csv"}, "acfee-calc：--bills 需要 --month YYYY-MM\n"},
      {{"--month", "2026-07"}, "acfee-calc：--month 只能与 --bills 一起使用\n"},
      {{"--plant-name", "A"}, "acfee-calc：--plant-name 只能与 --sheet 或 --notices 一起使用\n"},
      {{"--basis", "x"},
       "acfee-calc：--basis：x 不是可选的值之一 "
       "{energy,按能量取基本费,能量,area,按面积取基本费,面积}\n"},
      {{"--bills", "u.csv", "--month", "2026-13"},
       "acfee-calc：--month \"2026-13\" 不是 YYYY-MM 形式的月份\n"},
      // The system's reason too.
      {{"--bills", "no-such-usage.csv", "--month", "2026-07"},
       "acfee-calc：无法读取 no-such-usage.csv：文件或文件夹不存在\n"},
  };
  const testing::UserLocale chinese("zh_CN.UTF-8");
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    if (args.front() == "--bills") {
      args = Plant::worked_example().args(args);
    }
    const auto result = run(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
  }
  // A page's rejection names the page and the field by their captions.
  const auto rejected = run(Plant::worked_example().with("work-days", "32").args({}));
  EXPECT_NE(rejected.err.find("“单价核算——人力资料成本核算”页面不接受运行人员每月上班时间天数（--"
                              "work-days，字段 Txt1(1)）"),
            std::string::npos)
      << rejected.err;
}

}  // namespace
}  // namespace acfee

namespace acfee {
namespace {

// A workbook a spreadsheet program holds open is read from its last save: its lock file beside
// it, LibreOffice's or Excel's (which drops a long name's first two characters), draws a note.
class LockFiles : public testing::ScratchFolder {
 protected:
  LockFiles() : ScratchFolder("acfee-locks-") {}
};

TEST_F(LockFiles, BesideAnInputDrawANote) {
  struct Case {
    const char* input;
    const char* lock;  // nullptr: none beside it
    bool noted;
  };
  const Case cases[] = {
      {"用量.xlsx", ".~lock.用量.xlsx#", true},
      {"用量.xlsx", "~$用量.xlsx", true},
      {"七月用量表.xlsx", "~$用量表.xlsx", true},
      {"用量.xlsx", "~$.xlsx", false},  // no shortened form of a two-character stem
      {"用量.xlsx", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    write(c.input, "");
    if (c.lock != nullptr) write(c.lock, "");
    const auto note = open_elsewhere({FileRole::usage_table, path(c.input)});
    EXPECT_EQ(note.has_value(), c.noted);
    if (note) {
      EXPECT_EQ(note->other, path(c.lock));
    }
  }
  EXPECT_FALSE(open_elsewhere({FileRole::usage_table, "-"}));
}

}  // namespace
}  // namespace acfee

namespace acfee {
namespace {

// A table file the readers cannot take, as a Chinese user of acfee-calc reads why: a plant
// table priced, a plant taken from a table, a usage table.
class UnreadableTables : public testing::ScratchFolder {
 protected:
  UnreadableTables() : ScratchFolder("acfee-unreadable-") {}
};

TEST_F(UnreadableTables, AreRefusedInChineseUnderAChineseLocale) {
  write("bytes.csv", "名称\n\xFF\xFF\n");
  write("text.xlsx", "名称\n金茂\n");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
#if ACFEE_TESTS_HAVE_GB18030
  const std::string bytes = "：第 2 行：有既不是 UTF-8 也不是 GB18030 的字节\n";
#else  // a build without a GB18030 converter (the Windows build) says why it reads only UTF-8
  const std::string bytes =
      "：第 2 行：不是 UTF-8，而本系统没有 GB18030 转换器，无法按其他编码读取；请将该表另存为 "
      "UTF-8\n";
#endif
  const Case cases[] = {
      {{"--table", path("bytes.csv")}, "acfee-calc：" + path("bytes.csv") + bytes},
      {{"--table", path("bytes.csv"), "--table-sheet", "Sheet1"},
       "acfee-calc：" + path("bytes.csv") +
           "：--table-sheet 指的是工作簿中的工作表，但该表是 CSV 文本\n"},
      {Plant::worked_example().args({"--bills", path("bytes.csv"), "--month", "2026-07"}),
       "acfee-calc：" + path("bytes.csv") + bytes},
      {{"--plant-table", path("text.xlsx"), "--plant", "金茂", "--sheet", path("sheet.html")},
       "acfee-calc：" + path("text.xlsx") +
           "：不是工作簿，尽管名称像工作簿：其内容不是 ZIP 压缩包（文件已损坏，或是用了工作簿名称"
           "的文本）\n"},
  };
  const testing::UserLocale chinese("zh_CN.UTF-8");
  for (const Case& c : cases) {
    const auto result = run(c.args);
    EXPECT_EQ(result.status, 1) << c.args.front();
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace acfee
