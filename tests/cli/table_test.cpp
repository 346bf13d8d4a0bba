// acfee-calc --table, run in process: every row of a mixed table priced with the right figure or
// the right message, as CSV and as JSON Lines, and the errors that stop a run before any output.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/acfee_calc.h"
#include "run/columns.h"
#include "run/result_columns.h"
#include "table/csv_records.h"
#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Prices whole tables, through price_table_stream on in-memory streams or, where files and options
// matter, through the command line. One mixed table and its list of expected outcomes serve both
// the CSV and the JSON Lines test, so the two formats are held to the same verdicts. The header
// mixes option names with Chinese captions, one of them with its colon, since either may name a
// column. Its sixteen columns must keep the order of worked_cells.
const std::string cost_header =
    "cooling-pump-kw,冷冻水泵输入总功率：,cooling-tower-kw,chiller-input-kw,电力单价,"
    "staff-wages,work-days,operating-profit,makeup-water,water-price,depreciation,"
    "maintenance-fund,management-profit,chiller-output-kw,served-area,metered-percent";
const std::string worked_cells =
    "30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000,70";
// 1e300 fits in a double, but the overflow row uses it for both power and price, and their product
// of 1e600 is past the limit of about 1.8e308.
const std::string huge = "1" + std::string(300, '0');

// One row of every kind; the plant names double as the row's story.
const std::string mixed_table =
    "\xEF\xBB\xBF名称," + cost_header + ",选择取基本方式\r\n" + "Tower A," + worked_cells +
    ",energy\r\n" + "\"North, \"\"B\"\"\r\nwing\"," + worked_cells + ",按面积取基本费\r\n" +
    "\r\n" +  // a blank line is no row
    "=HYPERLINK(\"http://x\")," +
    "30,37,11,200,0.8,24000,32,5000,300,3,10000,3000,2000,700,10000,70,\r\n" + "-bad basis," +
    worked_cells + ",volume\r\n" + "too many," + worked_cells + ",energy,x\r\n" + "short,30\r\n" +
    "overflow,30,37,11," + huge + "," + huge +
    ",24000,30,5000,300,3,10000,3000,2000,700,10000,70,\r\n" + "trailing empties," + worked_cells +
    ",area,,,\r\n";

// An empty field means that the cell must be empty too, not that it goes unchecked.
struct Expected {
  std::string plant;
  std::string result;
  std::string usage_fee_text, base_fee_text;
  std::string option, message;
};

// In the table's row order, with no entry for the blank line. The header has 18 columns: the name,
// sixteen cost fields and the basis. The x in "too many" is therefore a 19th cell, while the empty
// cells past the end of the last row do no harm. The row "short" stops after one figure and is
// rejected at the next field as if that were blank. An empty basis is not malformed: the row with
// 32 work days is still judged by its figures.
const std::vector<Expected> mixed_expected = {
    {"Tower A", "accepted", "0.652", "62.118", "", ""},
    {"North, \"B\"\r\nwing", "accepted", "0.652", "4.348", "", ""},
    {"=HYPERLINK(\"http://x\")", "rejected", "", "", "work-days", "每月上班时间天数错误！"},
    {"-bad basis", "malformed", "", "", "",
     "basis \"volume\" is neither energy (按能量取基本费) nor area (按面积取基本费)"},
    {"too many", "malformed", "", "", "",
     "the row has 1 cell with text beyond the header's 18 columns"},
    {"short", "rejected", "", "", "chilled-pump-kw", "冷冻水泵输入总功率请填写数值"},
    {"overflow", "no_result", "", "", "", "计算结果超出数值范围，请检查输入的数值！"},
    {"trailing empties", "accepted", "0.652", "4.348", "", ""},
};

// Rows are keyed by column name, so tests need not know positions. On a map, [] inserts an empty
// string for an absent name, which is why the tables and rows read below are not const.
struct Table {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

Table parse_csv(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  Table table;
  CsvRecords records([&](std::span<const std::string> cells) {
    if (table.header.empty()) {
      table.header.assign(cells.begin(), cells.end());
      return;
    }
    EXPECT_EQ(cells.size(), table.header.size());
    auto& row = table.rows.emplace_back();
    for (std::size_t i = 0; i < cells.size() && i < table.header.size(); ++i) {
      row[table.header[i]] = cells[i];
    }
  });
  records.feed(text);
  EXPECT_FALSE(records.finish());
  return table;
}

struct StreamRun {
  int status;
  std::string out, err;
};

StreamRun price(const std::string& table, bool json = false) {
  std::istringstream in(table);
  std::ostringstream out, err;
  const int status = price_table_stream(in, out, err, json);
  return {status, out.str(), err.str()};
}

// Gives each test a directory named after it, so that a test can count the files left there. The
// directory is cleared before as well as after, because a run that was broken off leaves its files
// behind.
class TableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("acfee-table-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps the bytes as given on every platform. The unnamed stream closes at the end
  // of its statement, so the file is complete before the path is returned.
  std::string write(const std::string& name, const std::string& bytes) const {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir_;
};

TEST(TableRun, EveryRowGetsItsFigureOrItsMessage) {
  const StreamRun run = price(mixed_table);
  EXPECT_EQ(run.status, 2) << run.err;  // some rows have no figures
  // The run ends with its summary: the lines, not the rows, of those without figures (a quoted
  // cell of row 2 spans two lines, and a blank line follows it).
  EXPECT_EQ(run.err,
            "acfee-calc: 8 rows: 3 priced, 2 rejected, 1 without a result, 2 malformed; rows "
            "without figures: lines 6, 7, 8, 9, 10\n");
  EXPECT_FALSE(run.out.starts_with("\xEF\xBB\xBF"));  // standard output: no mark, LF
  Table table = parse_csv(run.out);
  ASSERT_EQ(table.rows.size(), mixed_expected.size());
  EXPECT_EQ(table.header.front(), "名称");
  EXPECT_EQ(table.header.at(2), "冷冻水泵输入总功率：");  // input columns as given
  EXPECT_EQ(std::vector<std::string>(table.header.end() - 9, table.header.end()),
            (std::vector<std::string>{"result", "usage_fee_text", "base_fee_text", "base_fee_unit",
                                      "usage_fee", "base_fee", "page", "option", "message"}));
  for (std::size_t i = 0; i < mixed_expected.size(); ++i) {
    const Expected& e = mixed_expected[i];
    auto row = table.rows[i];
    // A formula-like text comes back behind an apostrophe.
    const std::string plant = row["名称"].starts_with('\'') ? row["名称"].substr(1) : row["名称"];
    EXPECT_EQ(plant, e.plant) << i;
    EXPECT_EQ(row["result"], e.result) << i;
    EXPECT_EQ(row["usage_fee_text"], e.usage_fee_text) << i;
    EXPECT_EQ(row["base_fee_text"], e.base_fee_text) << i;
    EXPECT_EQ(row["option"], e.option) << i;
    EXPECT_EQ(row["message"], e.message) << i;
    // Either all the figures or none.
    const bool figures = e.result == "accepted";
    for (const char* column :
         {"usage_fee_text", "base_fee_text", "base_fee_unit", "usage_fee", "base_fee"}) {
      EXPECT_EQ(row[column].empty(), !figures) << i << " " << column;
    }
  }
  EXPECT_EQ(table.rows[0]["base_fee"], "62.1182857142857");
  EXPECT_EQ(table.rows[0]["base_fee_unit"], "元/月·KW");
  EXPECT_EQ(table.rows[1]["base_fee_unit"], "元/月·平方米");
  EXPECT_EQ(table.rows[2]["名称"], "'=HYPERLINK(\"http://x\")");
  EXPECT_EQ(table.rows[2]["page"], "Frm_r_dj");
  EXPECT_EQ(table.rows[3]["名称"], "'-bad basis");
}

TEST(TableRun, JsonLinesAreTheSingleRunsObjectsNumberedByRecord) {
  const StreamRun priced = price(mixed_table, true);
  EXPECT_EQ(priced.status, 2) << priced.err;
  std::istringstream lines(priced.out);
  std::vector<json> objects;
  // Splitting at line ends works although the second plant's name contains one, because JSON
  // writes it as an escape.
  for (std::string line; std::getline(lines, line);) objects.push_back(json::parse(line));
  // The blank line gets no object and uses up no number: the row after it is number 3.
  ASSERT_EQ(objects.size(), mixed_expected.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]["row"], i + 1);  // records, not lines: row 2 spans two lines
    EXPECT_EQ(objects[i]["plant"], mixed_expected[i].plant);  // JSON carries texts unchanged
    EXPECT_EQ(objects[i]["result"], mixed_expected[i].result);
  }
  // The same object a single --json run prints, after row, plant and result.
  const auto single = [](const std::vector<std::string>& args) {
    std::vector<std::string> with_json = args;
    with_json.push_back("--json");
    return json::parse(run(with_json).out);
  };
  auto strip = [](json object) {
    for (const char* key : {"row", "plant", "result"}) object.erase(key);
    return object;
  };
  EXPECT_EQ(strip(objects[0]), single(Plant::worked_example().args()));
  EXPECT_EQ(strip(objects[1]), single(Plant::worked_example().args({"--basis", "area"})));
  EXPECT_EQ(strip(objects[2]), single(Plant::worked_example().with("work-days", "32").args()));
  // A malformed row is not compared with a single run; its verdict and message are checked
  // instead.
  EXPECT_EQ(objects[3]["accepted"], false);
  EXPECT_EQ(objects[3]["message"], mixed_expected[3].message);
}

// Covers fees taken from the plant, fees typed over, a fee typed over without a fan coil, and a
// low power above the middle one. Only the last is rejected, and that alone makes the status 2.
TEST(TableRun, FanCoilColumnsPriceTheRowsThatFillThem) {
  const std::string table = "plant," + cost_header +
                            ",fan-coil-model,高档换热功率,middle-power-kw,low-power-kw,使用费,"
                            "base-fee\n" +
                            "example," + worked_cells + ", FP-68 ,4.2,3.3,2.4,,\n" + "typed over," +
                            worked_cells + ",FP-68,4.2,3.3,2.4,0.681,4.25\n" + "no fan coil," +
                            worked_cells + ",,,,,0.681,\n" + "low above middle," + worked_cells +
                            ",FP-68,3,3,4,,\n";
  const StreamRun run = price(table);
  EXPECT_EQ(run.status, 2) << run.err;
  Table priced = parse_csv(run.out);
  ASSERT_EQ(priced.rows.size(), 4u);
  // The blanks around FP-68 in the cell do not reach the caption.
  EXPECT_EQ(priced.rows[0]["fan_coil_caption"], "FP-68型风机盘管的时间单价：");
  // 4.2 × 0.652 is 2.7384, while the unrounded fee 0.6523 would give 2.73966 and another text.
  EXPECT_EQ(priced.rows[0]["high_time_price_text"], "2.738");  // from the shown 0.652
  EXPECT_EQ(priced.rows[1]["high_time_price_text"], "2.86");   // 4.2 × 0.681
  // 3.3 × 4.25, the middle power times the typed-over base fee.
  EXPECT_EQ(priced.rows[1]["monthly_base_fee_text"], "14.025");
  // A table passes over a fee typed in without a fan coil, whereas on the command line it is a
  // usage error.
  EXPECT_EQ(priced.rows[2]["result"], "accepted");
  EXPECT_EQ(priced.rows[2]["fan_coil_caption"], "");
  EXPECT_EQ(priced.rows[3]["result"], "rejected");
  EXPECT_EQ(priced.rows[3]["option"], "low-power-kw");
}

TEST(TableRun, HeaderFaultsStopBeforeAnyOutput) {
  struct Case {
    std::string table, message;
  };
  const Case cases[] = {
    {"plant,power price\nA,1\n",
     "acfee-calc: standard input: column 2: unknown column \"power price\" (nearest: "
     "\"power-price\")\n"},
    {"plant,名称\nA,B\n", "acfee-calc: standard input: column 2: column \"名称\" repeats plant\n"},
    {"", "acfee-calc: standard input: the table has no header row\n"},
#if ACFEE_TESTS_HAVE_GB18030
    {"\xFF\xFF\n",
     "acfee-calc: standard input: line 1: bytes that are neither UTF-8 nor GB18030\n"},
#else  // no GB18030 converter to tell: refused all the same, never misread
    {"\xFF\xFF\n",
     "acfee-calc: standard input: line 1: not UTF-8, and this system has no GB18030 converter "
     "to read it otherwise; save the table as UTF-8\n"},
#endif
  };
  for (const auto& [table, message] : cases) {
    const StreamRun run = price(table);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message);
  }
}

// The header of the template: every cost field and the basis by its caption.
std::string caption_header() {
  std::string header = "名称";
  for (const TableColumn& column : table_columns) {
    if (column.kind == ColumnKind::cost_field || column.kind == ColumnKind::basis) {
      header += "," + std::string(column.caption);
    }
  }
  return header;
}

std::string caption_of(std::string_view option) {
  for (const TableColumn& column : table_columns) {
    if (column.name == option) return std::string(column.caption);
  }
  return {};
}

// A function, not a constant: the columns are only there once the program has started.
std::string chinese_table() {
  return caption_header() + "\n" +                                                        //
         "甲," + worked_cells + ",按能量取基本费\n" +                                     //
         "乙," + worked_cells + ",面积\n" +                                               //
         "丙,30,37,11,200,0.8,24000,32,5000,300,3,10000,3000,2000,700,10000,70,能量\n" +  //
         "丁," + worked_cells + ",体积\n" +                                               //
         "戊," + worked_cells + ",energy,多余\n" +                                        //
         "己,30,37,11," + huge + "," + huge +
         ",24000,30,5000,300,3,10000,3000,2000,700,10000,70,\n";
}

TEST(TableRun, ACaptionHeadedTableIsPricedInChinese) {
  const StreamRun run = price(chinese_table());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "acfee-calc: 共 6 行：通过 2 行，未通过 1 行，无结果 1 行，格式错误 2 行；"
            "未得出单价的行：第 4、5、6、7 行\n");
  Table table = parse_csv(run.out);
  ASSERT_EQ(table.rows.size(), 6u);
  const ResultColumns& added = result_columns(TableLanguage::chinese);
  std::vector<std::string> tail(added.unit_prices.begin(), added.unit_prices.end());
  tail.insert(tail.end(), added.reason.begin(), added.reason.end());
  EXPECT_EQ(std::vector<std::string>(table.header.end() - 9, table.header.end()), tail);
  // Each added column under a caption of its own, apart from every input column's.
  for (const std::string& name : tail) {
    EXPECT_EQ(std::count(table.header.begin(), table.header.end(), name), 1) << name;
  }
  const std::string& result = added.unit_prices[0];
  const std::string& usage_fee = added.unit_prices[1];
  const std::string& base_fee = added.unit_prices[2];
  const std::string& page = added.reason[0];
  const std::string& field = added.reason[1];
  const std::string& message = added.reason[2];
  const std::vector<std::string> results = {"通过",     "通过",     "未通过",
                                            "格式错误", "格式错误", "无结果"};
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(table.rows[i][result], results[i]) << i;
  }
  EXPECT_EQ(table.rows[0][usage_fee], "0.652");
  EXPECT_EQ(table.rows[0][base_fee], "62.118");
  EXPECT_EQ(table.rows[1][base_fee], "4.348");  // 面积: by area
  // The rejection names the page by its window caption and the field by its caption.
  EXPECT_EQ(table.rows[2][page], "单价核算——人力资料成本核算");
  EXPECT_EQ(table.rows[2][field], caption_of("work-days"));
  EXPECT_EQ(table.rows[2][message], "每月上班时间天数错误！");
  EXPECT_EQ(
      table.rows[3][message],
      "选择取基本方式应为energy、按能量取基本费、能量或area、按面积取基本费、面积，而不是“体积”");
  EXPECT_EQ(table.rows[4][message], "本行在表头的 18 列之外还有 1 个单元格有内容");
  EXPECT_EQ(table.rows[5][message], "计算结果超出数值范围，请检查输入的数值！");
  for (const auto& row : table.rows) {
    for (const auto& [column, cell] : row) {
      EXPECT_EQ(cell.find("Frm_"), std::string::npos) << column;
      EXPECT_EQ(cell.find("accepted"), std::string::npos) << column;
    }
  }
}

TEST(TableRun, JsonLinesStayEnglishWhateverTheHeader) {
  const StreamRun chinese = price(chinese_table(), true);
  std::istringstream lines(chinese.out);
  std::vector<json> objects;
  for (std::string line; std::getline(lines, line);) objects.push_back(json::parse(line));
  ASSERT_EQ(objects.size(), 6u);
  EXPECT_EQ(objects[0]["result"], "accepted");
  EXPECT_EQ(objects[2]["result"], "rejected");
  EXPECT_EQ(objects[2]["page"], "Frm_r_dj");
  EXPECT_EQ(objects[2]["option"], "work-days");
  EXPECT_EQ(objects[3]["result"], "malformed");
  // The summary is for a person, in the table's language.
  EXPECT_TRUE(chinese.err.starts_with("acfee-calc: 共 6 行")) << chinese.err;
}

TEST(TableRun, TabsOrSemicolonsInTheHeaderSeparateTheCells) {
  std::string commas = "plant," + cost_header + ",basis\nA," + worked_cells + ",area\n" +
                       "\"B;\tC\"," + worked_cells + ",energy\n";
  const StreamRun expected = price(commas);
  ASSERT_EQ(expected.status, 0) << expected.err;
  for (const char delimiter : {'\t', ';'}) {
    std::string text = commas;
    std::replace(text.begin(), text.end(), ',', delimiter);
    const StreamRun run = price(text);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected.out) << delimiter;  // priced as CSV with commas, as always
  }
}

// With no data rows there is none without figures, hence status 0. The header is accepted even
// without the cost columns.
TEST(TableRun, OnlyAHeaderIsAnEmptyPricedTable) {
  const StreamRun run = price("plant\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(parse_csv(run.out).rows.size(), 0u);
}

TEST_F(TableFiles, OutputFileHasAByteOrderMarkAndCrlf) {
  const std::string input = write("in.csv", "plant," + cost_header + "\nA," + worked_cells + "\n");
  const std::string output = (dir_ / "priced.csv").string();
  const CalculatorRun result = run({"--table", input, "--output", output});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  const std::string text = read(output);
  EXPECT_TRUE(text.starts_with("\xEF\xBB\xBFplant,"));
  EXPECT_NE(text.find(",accepted,0.652,62.118,"), std::string::npos);
  // No cell here holds a line break, so both characters occur only at the ends of lines and their
  // counts must agree.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
  // Nothing beside it: the temporary file was renamed onto the name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(TableFiles, AFailedRunLeavesNoOutputFile) {
  const std::string input = write("in.csv", "plant,colour\nA,red\n");
  const CalculatorRun result = run({"--table", input, "--output", (dir_ / "out.xlsx").string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "acfee-calc: " + input + ": column 2: unknown column \"colour\"\n");
  // Only in.csv may be left: neither the output nor a temporary file survives the header fault.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TableFiles, FileErrorsNameTheFile) {
  const std::string missing = (dir_ / "missing.csv").string();
  // With the system's reason.
  CalculatorRun result = run({"--table", missing});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "acfee-calc: cannot read " + missing + ": " + std::strerror(ENOENT) + "\n");

  result = run({"--table", dir_.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "acfee-calc: cannot read " + dir_.string() + ": " + std::strerror(EISDIR) + "\n");

  const std::string input = write("in.csv", "plant\nA\n");
  const std::string unwritable = (dir_ / "no such folder" / "out.csv").string();
  result = run({"--table", input, "--output", unwritable});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "acfee-calc: cannot write " + unwritable + ": No such file or directory\n");
}

TEST_F(TableFiles, TheOutputNeverReplacesTheTableBeingRead) {
  const std::string table = "plant," + cost_header + "\nA," + worked_cells + "\n";
  const std::string input = write("in.csv", table);
  for (const std::string& output : {input, (dir_ / "." / "in.csv").string()}) {
    const CalculatorRun result = run({"--table", input, "--output", output});
    EXPECT_EQ(result.status, 1) << output;
    EXPECT_EQ(result.err,
              "acfee-calc: cannot write " + output + ": it is the input table " + input + "\n");
    EXPECT_EQ(read(input), table);
  }
}

TEST_F(TableFiles, TheTemplateRoundTrips) {
  const std::string file = (dir_ / "template.csv").string();
  ASSERT_EQ(run({"--table-template", file}).status, 0);
  const CalculatorRun priced = run({"--table", file, "--json"});
  EXPECT_EQ(priced.status, 0) << priced.err;
  // json::parse refuses anything after the first object, so this also holds the template to a
  // single row.
  const json row = json::parse(priced.out);
  EXPECT_EQ(row["plant"], "示例");
  EXPECT_EQ(row["usage_fee_text"], "0.652");
  EXPECT_EQ(row["base_fee_text"], "62.118");
  EXPECT_EQ(row["fan_coil"]["caption"], "FP-68型风机盘管的时间单价：");

  const CalculatorRun shown = run({"--table-template"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_TRUE(shown.out.starts_with("名称,冷却水泵输入总功率,"));
  EXPECT_EQ(shown.out.find('\r'), std::string::npos);
}

TEST(TableUsage, OptionsThatCannotGoTogether) {
  const std::vector<std::string> cases[] = {
      {"--table", "x.csv", "--power-price", "1"},
      {"--table", "x.csv", "--output", "x.txt"},
      {"--table", "x.csv", "--json", "--output", "y.csv"},
      {"--table", "x.csv", "--table-template"},
      {"--output", "y.csv"},
      {"--table-template", "t.ods"},
      {"--table="},
      {"--table", "x.csv", "--output="},
      {"--progress"},
      {"--table", "x.csv", "--progress", "--no-progress"},
      {"--table-template", "--no-progress"},
  };
  for (const auto& args : cases) {
    const CalculatorRun result = run(args);
    EXPECT_EQ(result.status, 1) << args.back();
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("acfee-calc: ")) << result.err;
  }
}

// Every run words a refused file alike: an output that is a folder, one that cannot be made,
// one that names an input, an input that cannot be read.
class FileRules : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("acfee-rules-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "folder.csv");
    fs::create_directories(dir_ / "folder.html");
    ASSERT_EQ(run({"--table-template", path("plants.csv")}).status, 0);
    ASSERT_EQ(run({"--bills-template", path("usage.csv")}).status, 0);
  }
  void TearDown() override { fs::remove_all(dir_); }
  [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(FileRules, EveryRunRefusesAFileInTheSameWords) {
  const Plant worked = Plant::worked_example();
  const std::vector<std::string> bills{"--bills", path("usage.csv"), "--month", "2026-07"};
  const auto with = [&](std::vector<std::string> run, const std::vector<std::string>& more) {
    run.insert(run.end(), more.begin(), more.end());
    return run;
  };
  const std::string folder =
      "acfee-calc: cannot write " + path("folder.csv") + ": it is a folder\n";
  const std::string sheet_folder =
      "acfee-calc: cannot write " + path("folder.html") + ": it is a folder\n";
  const std::string missing =
      "acfee-calc: cannot write " + path("no/x.csv") + ": No such file or directory\n";
  const std::string not_read =
      "acfee-calc: cannot read " + path("missing.csv") + ": No such file or directory\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--table", path("plants.csv"), "--output", path("folder.csv")}, folder},
      {worked.args(with(bills, {"--output", path("folder.csv")})), folder},
      {{"--table-template", path("folder.csv")}, folder},
      {{"--bills-template", path("folder.csv")}, folder},
      {{"--table", path("plants.csv"), "--sheet", path("folder.html")}, sheet_folder},
      {worked.args({"--sheet", path("folder.html")}), sheet_folder},
      {worked.args(with(bills, {"--notices", path("folder.html")})), sheet_folder},
      {{"--table", path("plants.csv"), "--output", path("no/x.csv")}, missing},
      {worked.args(with(bills, {"--output", path("no/x.csv")})), missing},
      {{"--table", path("missing.csv")}, not_read},
      {worked.args({"--bills", path("missing.csv"), "--month", "2026-07"}), not_read},
      {{"--table", path("plants.csv"), "--output", path("plants.csv")},
       "acfee-calc: cannot write " + path("plants.csv") + ": it is the input table " +
           path("plants.csv") + "\n"},
      {worked.args(with(bills, {"--output", path("usage.csv")})),
       "acfee-calc: cannot write " + path("usage.csv") + ": it is the input table " +
           path("usage.csv") + "\n"},
  };
  for (const auto& [args, err] : cases) {
    const CalculatorRun result = run(args);
    EXPECT_EQ(result.status, 1) << err;
    EXPECT_EQ(result.err, err);
  }
}

}  // namespace
}  // namespace acfee::testing
