// acfee-calc --bills in process: the exit statuses, what goes to standard output and to the
// files, and the usage errors that stop a run before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "tests/cli/calculator_runs.h"
#include "tests/cli/scratch_folder.h"

namespace acfee {
namespace {

namespace fs = std::filesystem;
using testing::Plant;
using testing::run;

constexpr std::string_view models_csv =
    "fan-coil-model,high-power-kw,middle-power-kw,low-power-kw\n"
    "FP-68,4.2,3.3,2.4\n"
    "FP-BAD,1,2,1\n";

// Two users, one of them on two rows apart, at the worked example's fees 0.652 and 62.118.
constexpr std::string_view usage_csv =
    "user,item,fan-coil-model,units,high-hours,middle-hours,low-hours,metered-kwh,installed-kw\n"
    "1-101,客厅,FP-68,2,10.5,20,3.25,,\n"
    "商铺A,电表,,,,,,1000,10\n"
    "1-101,卧室,FP-68,1,0,0,0,,\n";

using Options = std::vector<std::pair<std::string, std::string>>;

class Bills : public testing::ScratchFolder {
 protected:
  Bills() : ScratchFolder("acfee-bills-") {}
  void SetUp() override {
    ScratchFolder::SetUp();
    write("models.csv", models_csv);
    write("usage.csv", usage_csv);
  }
  std::vector<std::string> month(std::vector<std::string> extra = {}) const {
    return month_with({}, {}, std::move(extra));
  }

  // The month's options with some of the plant's fields and of the run's options given other
  // texts (or added), and `extra` after them.
  std::vector<std::string> month_with(const Options& fields, const Options& options,
                                      std::vector<std::string> extra = {}) const {
    Plant plant = Plant::worked_example();
    for (const auto& [field, text] : fields) plant = plant.with(field, text);
    Options run{{"bills", path("usage.csv")},
                {"fan-coil-models", path("models.csv")},
                {"month", "2026-07"}};
    for (const auto& [option, text] : options) {
      const auto given = std::find_if(run.begin(), run.end(),
                                      [&](const auto& entry) { return entry.first == option; });
      if (given != run.end()) {
        given->second = text;
      } else {
        run.emplace_back(option, text);
      }
    }
    std::vector<std::string> args;
    for (const auto& [option, text] : run) {
      args.push_back("--" + option);
      args.push_back(text);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return plant.args(args);
  }
};

TEST_F(Bills, PrintTheBillsAndTheSettlement) {
  const auto result = run(month());
  EXPECT_EQ(result.status, 0) << result.err;
  // FP-68 at 2.738, 2.152 and 1.565 an hour and 204.989 a month: 2 × 76.87525 = 153.7505 and
  // 2 × 204.989 = 409.978; one more unit not run, its base fee only: 204.99.
  EXPECT_NE(result.out.find("用户 1-101：768.72 元（柒佰陆拾捌元柒角贰分）"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("用户 商铺A：1273.18 元"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("本月成本（核算）：98276.00 元"), std::string::npos);
  EXPECT_NE(result.out.find("不是物业实际支付的"), std::string::npos);
}

TEST_F(Bills, PrintJsonLinesAndTheSettlementObject) {
  const auto result = run(month({"--json"}));
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream lines(result.out);
  std::vector<nlohmann::json> objects;
  for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0]["user"], "1-101");
  EXPECT_EQ(objects[0]["total"], "768.72");
  EXPECT_EQ(objects[0]["lines"].size(), 2u);
  EXPECT_EQ(objects[0]["lines"][1]["line"], 4);
  EXPECT_EQ(objects[2]["bills_issued"], 2);
  EXPECT_EQ(objects[2]["grand_total"], "2041.90");
  EXPECT_EQ(objects[2]["plant_cost"], "98276.00");
  EXPECT_EQ(objects[2]["kwh_equivalent"], "1235.800");
}

TEST_F(Bills, ListABillNotIssuedWithItsLinesAndExitTwo) {
  write("usage.csv", std::string(usage_csv) + "1-102,,FP-BAD,1,1,1,1,,\n1-101,,FP-68,x,1,1,1,,\n");
  const auto result = run(month({"--output", path("bills.csv")}));
  EXPECT_EQ(result.status, 2);
  const std::string table = read("bills.csv");
  EXPECT_NE(table.find("1-101,3,,,,,not_issued,\"line 6: units \"\"x\"\" is not a number\""),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("风机盘管中档热功率不能大于高档热功率！"), std::string::npos);
  EXPECT_NE(result.err.find("line 6: units \"x\" is not a number"), std::string::npos);
  EXPECT_NE(result.out.find("未开具账单：2 份"), std::string::npos) << result.out;
}

TEST_F(Bills, WriteOneRowPerItemWithBillLines) {
  const auto result = run(month({"--output", path("lines.csv"), "--bill-lines"}));
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string table = read("lines.csv");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4);  // the header and three items
  EXPECT_NE(table.find("1-101,2,客厅,fan_coil,FP-68,2,10.5,20,3.25,,,2.738,2.152,1.565,,204.989,"
                       "409.98,153.75,563.73,,issued,"),
            std::string::npos)
      << table;
}

TEST_F(Bills, AnswerAChineseHeaderInChinese) {
  write("usage.csv", "用户,风机盘管型号,高档时间\n1-101,FP-68,1\n");
  const auto result = run(month({"--output", path("bills.csv")}));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(
      read("bills.csv")
          .starts_with("\xEF\xBB\xBF用户,项数,基本费金额,使用费金额,合计,合计大写,状态,说明"));
}

// A table headed by captions hears every problem in Chinese: the bills table's 说明, standard
// error; one headed by names keeps the English scripts rely on.
TEST_F(Bills, SayTheReasonsInTheTablesLanguage) {
  write("models.csv", "风机盘管型号,高档换热功率,中档换热功率,低档换热功率\nFP-68,4.2,3.3,2.4\n");
  write("usage.csv",
        "用户,风机盘管型号,高档时间,上月读数,本月读数,装机容量,备注\n"
        "1-101,FP-68,1,,,,客厅\n1-401,FP-68,-5,,,,\n商铺,,,200,150,10,\n");
  const auto result = run(month({"--output", path("bills.csv")}));
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_EQ(
      result.err,
      "acfee-calc：" + path("usage.csv") +
          "：用户\"1-401\"的账单未开具：第 3 行：高档时间\"-5\"为负数\n"
          "acfee-calc：" +
          path("usage.csv") +
          "：用户\"商铺\"的账单未开具：第 4 行：本月读数小于上月读数：本月读数\"150\"，上月读数"
          "\"200\"\n");
  EXPECT_NE(read("bills.csv").find("1-401,1,,,,,未开具,\"第 3 行：高档时间\"\"-5\"\"为负数\""),
            std::string::npos)
      << read("bills.csv");

  struct HeaderCase {
    const char* header;
    const char* message;
  };
  const HeaderCase headers[] = {
      {"用户,风机盘管型号,上月度数", "：第 3 列：未知的列\"上月度数\"（最接近的是\"上月读数\"）\n"},
      {"2026年7月用量表,,",
       "：第 1 列：未知的列\"2026年7月用量表\"；第 1 行没有一个单元格是列名：第 1 "
       "行必须是表头，表头上面不要有标题行\n"},
      {"风机盘管型号,高档时间", "：表头缺少用户列（user）\n"},
      {"user,fan-coil-model,high-hourz",
       ": column 3: unknown column \"high-hourz\" (nearest: \"high-hours\")\n"},
      {"user,colour", ": column 2: unknown column \"colour\"\n"},
  };
  for (const auto& [header, message] : headers) {
    write("usage.csv", std::string(header) + "\n1-101,FP-68,1\n");
    const auto refused = run(month({"--output", path("bills.csv")}));
    EXPECT_EQ(refused.status, 1);
    const bool chinese = std::string_view(message).starts_with("：");
    EXPECT_EQ(refused.err,
              (chinese ? "acfee-calc：" : "acfee-calc: ") + path("usage.csv") + message);
  }
}

// Forgetting the models table is one usage error, not one per fan-coil row.
TEST_F(Bills, RefuseFanCoilItemsWithoutAModelsTableOnce) {
  std::vector<std::string> args = Plant::worked_example().args(
      {"--bills", path("usage.csv"), "--month", "2026-07", "--output", path("bills.csv")});
  const auto result = run(args);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "acfee-calc: " + path("usage.csv") +
                            ": line 2: a fan-coil item (model \"FP-68\") and no models table: give "
                            "--fan-coil-models FILE\n");
  EXPECT_FALSE(fs::exists(path("bills.csv")));
}

TEST_F(Bills, FillTheTemplatesSoThatTheyBill) {
  ASSERT_EQ(run({"--force", "--bills-template", path("usage.csv")}).status, 0);
  ASSERT_EQ(run({"--force", "--models-template", path("models.csv")}).status, 0);
  const auto result = run(month({"--basis", "area"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("已开具账单：3 份"), std::string::npos) << result.out;
}

struct UsageError {
  Options fields;   // the plant's fields given other texts
  Options options;  // the run's options given other texts, or added
  const char* message;
};

TEST_F(Bills, RefuseAUsageErrorBeforeWritingAnything) {
  write("unknown.csv", "user,colour\n1,red\n");
  write("twice.csv",
        "fan-coil-model,high-power-kw,middle-power-kw,low-power-kw\nA,1,1,1\nA,2,2,2\n");
  const UsageError errors[] = {
      {{}, {{"notices", path("no such folder/notices.html")}}, "cannot write"},
      {{}, {{"output", path("bills.txt")}}, "is written as .csv, .xlsx or .jsonl"},
      {{}, {{"output", path("same.csv")}, {"notices", path("same.csv")}}, "name the same file"},
      // Two spellings of one file not there yet: the notices would replace the bills table.
      {{}, {{"output", path("same.csv")}, {"notices", path("./same.csv")}}, "name the same file"},
      {{}, {{"output", path("usage.csv")}}, "it is the input table"},
      {{}, {{"month", "2026-13"}}, "is not a month YYYY-MM"},
      {{}, {{"month", "2026-7"}}, "is not a month YYYY-MM"},
      {{}, {{"bills", path("unknown.csv")}}, "unknown column \"colour\""},
      {{}, {{"bills", path("missing.csv")}}, ": No such file or directory"},
      {{}, {{"fan-coil-models", path("twice.csv")}}, "is named on lines 2 and 3"},
      {{}, {{"usage-fee", "-0.5"}}, "is negative: a bill cannot charge less than nothing"},
      {{}, {{"base-fee", "0.1234567"}}, "has more than 6 decimals"},
      {{{"work-days", "32"}},
       {},
       "--work-days was rejected by page Frm_r_dj: no bill can be priced"},
      {{{"chiller-output-kw", "0"}}, {}, "no bill can be priced"},
      {{}, {{"fan-coil-model", "FP-68"}}, "--fan-coil-model does not apply to --bills"},
      {{}, {{"sheet", path("sheet.html")}}, "--sheet does not apply to --bills"},
      {{}, {{"bills", "-"}, {"fan-coil-models", "-"}}, "cannot both read standard input"},
  };
  for (const auto& [fields, options, message] : errors) {
    Options with_output{{"output", path("bills.csv")}};
    with_output.insert(with_output.end(), options.begin(), options.end());
    const auto result = run(month_with(fields, with_output));
    EXPECT_EQ(result.status, 1) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << message;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "models.csv" || name == "usage.csv" || name == "unknown.csv" ||
                  name == "twice.csv")
          << name << " left by: " << message;
    }
  }
}

// A filled month must not be replaced by the example without a word: each template refuses an
// existing file, naming it, and leaves it as it was; --force replaces it, and "-" is standard
// output.
TEST_F(Bills, TemplatesRefuseToReplaceAFileUnlessForced) {
  for (const char* option : {"--bills-template", "--models-template", "--table-template"}) {
    SCOPED_TRACE(option);
    write("filled.csv", "user\n1-101\n");
    const auto refused = run({option, path("filled.csv")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "acfee-calc: " + path("filled.csv") +
                  " exists: a template does not replace a file (--force replaces it)\n");
    EXPECT_EQ(read("filled.csv"), "user\n1-101\n");
    EXPECT_EQ(run({"--force", option, path("filled.csv")}).status, 0);
    EXPECT_NE(read("filled.csv"), "user\n1-101\n");
    const auto shown = run({option, "-"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, run({option}).out);
    EXPECT_FALSE(fs::exists("-"));
  }
  EXPECT_NE(run({"--force"}).err.find("--force applies only to a template"), std::string::npos);
}

struct Refusal {
  std::vector<std::string> args;  // after the plant's fields
  const char* message;
};

TEST_F(Bills, RefuseOptionsThatBelongToNoBillsRun) {
  const Refusal errors[] = {
      {{"--bill-lines"}, "--bill-lines applies only to --bills"},
      {{"--month", "2026-07"}, "--month applies only to --bills"},
      {{"--notices", "n.html"}, "--notices applies only to --bills"},
      {{"--plant-name", "A"}, "--plant-name applies only to --sheet and --notices"},
      {{"--bills-template", "--models-template"}, "exclude each other"},
      {{"--bills-template", "--month", "2026-07"}, "does not apply to a template"},
  };
  for (const auto& [args, message] : errors) {
    const auto result = run(Plant::worked_example().args(args));
    EXPECT_EQ(result.status, 1) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
  const auto no_month = run(Plant::worked_example().args({"--bills", path("usage.csv")}));
  EXPECT_NE(no_month.err.find("--bills needs --month YYYY-MM"), std::string::npos);
}

TEST(BillsHelp, NamesTheColumnsScriptsRelyOn) {
  const auto help = run({"--help"});
  for (const char* name : {"--bills", "--fan-coil-models", "--month", "--notices", "--bill-lines",
                           "--bills-template", "--models-template", "metered-kwh", "装机容量",
                           "total_in_words", "not_issued", "break_even_usage_fee", "plant_cost"}) {
    EXPECT_NE(help.out.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace acfee
