// Why a file cannot be read as a table, in English and in Chinese, for each kind of file the
// readers refuse: as read_table_records gives it to the runs.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "table/table_records.h"
#include "tests/table/workbook_builder.h"

namespace acfee {
namespace {

using namespace std::string_literals;
using testing::sheet_xml;
using testing::workbook_of;
using testing::zip_of;

struct ErrorCase {
  std::string name;
  std::string bytes;
  std::string file = "table.csv";
  std::string sheet;
  std::string english;
  std::string chinese;
};

std::optional<TableError> read_error(const ErrorCase& c, bool rewindable) {
  std::istringstream in(c.bytes);
  const TableSource source{in, rewindable, c.file, c.sheet, false};
  return read_table_records(source, [](auto&&...) { return true; });
}

// A compound document whose directory names the stream `name` (UTF-16LE).
std::string compound_document(const std::string& name) {
  std::string bytes = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s + std::string(504, '\0');
  for (const char c : name) bytes += std::string{c, '\0'};
  return bytes + std::string(2, '\0');
}

// A workbook whose package relationships, stored uncompressed, have a byte changed since their
// checksum was taken.
std::string changed_since_its_checksum() {
  std::string bytes = zip_of({{"_rels/.rels", "<Relationships/>", true}});
  bytes.replace(bytes.find("<Relationships/>"), 16, "<Relationshipz/>");
  return bytes;
}

const std::string one_row = sheet_xml(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");

std::vector<ErrorCase> error_cases() {
  std::vector<ErrorCase> cases = {
      {"utf16",
       "\xFF\xFE"
       "n\0a\0m\0e\0\n\0"s,
       "table.csv", "",
       "the table is UTF-16 text (what Excel saves as \"Unicode Text\"); save it as CSV UTF-8",
       "该表是 UTF-16 文本（Excel 存为“Unicode 文本”的格式）；请另存为“CSV UTF-8”"},
      {"text named as a workbook", "名称\n金茂\n", "table.xlsx", "",
       "not a workbook, though named like one: its bytes are no ZIP archive (the file is "
       "damaged, or a text under a workbook's name)",
       "不是工作簿，尽管名称像工作簿：其内容不是 ZIP 压缩包（文件已损坏，或是用了工作簿名称的"
       "文本）"},
      {"sheet of a CSV table", "名称\n金茂\n", "table.csv", "Sheet1",
       "--table-sheet names a sheet of a workbook, but this table is CSV text",
       "--table-sheet 指的是工作簿中的工作表，但该表是 CSV 文本"},
      {"old binary workbook", compound_document("Workbook"), "table.xls", "",
       "an old binary Excel workbook (.xls), which acfee-calc does not read; save it as .xlsx or "
       "CSV",
       "旧的二进制 Excel 工作簿（.xls），acfee-calc 不读取；请另存为 .xlsx 或 CSV"},
      {"password-protected workbook", compound_document("EncryptedPackage"), "table.xlsx", "",
       "a password-protected workbook, which acfee-calc cannot open; save it again without a "
       "password",
       "受密码保护的工作簿，acfee-calc 无法打开；请去掉密码后重新保存"},
      {"other Office document", compound_document("WordDocument"), "table.doc", "",
       "an old Office document, not a workbook acfee-calc reads; save the table as .xlsx or CSV",
       "旧的 Office 文档，不是 acfee-calc 读取的工作簿；请将该表另存为 .xlsx 或 CSV"},
      {"workbook cut short", "PK\x03\x04"s + std::string(60, 'x'), "table.xlsx", "",
       "the workbook is damaged or cut short: its ZIP directory cannot be read",
       "工作簿已损坏或不完整：无法读取其 ZIP 目录"},
      {"workbook without a worksheet", workbook_of({{"图表", "<chartsheet/>", "chartsheet"}}),
       "table.xlsx", "", "the workbook has no worksheet", "该工作簿没有工作表"},
      {"sheet not in the workbook", workbook_of({{"说明", one_row}, {"数据", one_row}}),
       "table.xlsx", "汇总",
       "the workbook has no sheet named \"汇总\"; its sheets are \"说明\", \"数据\"",
       "该工作簿没有名为“汇总”的工作表；它的工作表有“说明”、“数据”"},
      {"sheet that is a chart", workbook_of({{"图表", "<chartsheet/>", "chartsheet"}}),
       "table.xlsx", "图表", "the workbook's sheet \"图表\" is a chart, not a table of cells",
       "该工作簿的表“图表”是图表，不是由单元格组成的表"},
  };
  cases.push_back({"OpenDocument spreadsheet",
                   zip_of({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true}}),
                   "table.ods", "",
                   "an OpenDocument spreadsheet (.ods), which acfee-calc does not read; save it as "
                   ".xlsx or CSV",
                   "OpenDocument 电子表格（.ods），acfee-calc 不读取；请另存为 .xlsx 或 CSV"});
  cases.push_back({"ZIP file of something else", zip_of({{"readme.txt", "hello"}}), "table.zip", "",
                   "a ZIP file but not an XLSX workbook", "是 ZIP 文件，但不是 XLSX 工作簿"});
  cases.push_back({"part changed since its checksum", changed_since_its_checksum(), "table.xlsx",
                   "", "the workbook is damaged: its part _rels/.rels fails its CRC check",
                   "工作簿已损坏：其部件 _rels/.rels 未通过 CRC 校验"});
  cases.push_back({"worksheet not well-formed", workbook_of({{"Sheet1", "<worksheet><sheetData>"}}),
                   "table.xlsx", "",
                   "the workbook is damaged: its part xl/worksheets/sheet1.xml is not well-formed "
                   "XML (line 1: no element found)",
                   "工作簿已损坏：其部件 xl/worksheets/sheet1.xml 不是格式正确的 XML（第 1 行：no "
                   "element found）"});
  cases.push_back(
      {"worksheet's rows out of order",
       workbook_of({{"Sheet1", sheet_xml(R"(<row r="2"><c r="A2"><v>1</v></c></row>)"
                                         R"(<row r="1"><c r="A1"><v>1</v></c></row>)")}}),
       "table.xlsx", "", "the worksheet's row 1 comes after row 2",
       "工作表的第 1 行排在第 2 行之后"});
  cases.push_back(
      {"worksheet's cell without its shared string",
       workbook_of({{"Sheet1", sheet_xml(R"(<row r="1"><c r="B1" t="s"><v>7</v></c></row>)")}}),
       "table.xlsx", "",
       "the worksheet's cell B1 refers to shared string \"7\", which the workbook lacks",
       "工作表的单元格 B1 引用了共享字符串“7”，而工作簿中没有它"});
  // A quote never closed would run the lines after it into one cell, and lose them as rows.
  cases.push_back(
      {"quote never closed", "名称,电力单价\n一号楼,\"0.8\n二号楼,0.9\n", "table.csv", "",
       "line 2: a quote opened there is never closed, so every line after it would "
       "run into one cell; close the quote or remove it",
       "第 2 行：此行的引号没有闭合，其后各行都会并入一个单元格；请补上或删去这个引号"});
#if ACFEE_TESTS_HAVE_GB18030
  cases.push_back({"neither UTF-8 nor GB18030", "名称\n\xFF\xFF\n", "table.csv", "",
                   "line 2: bytes that are neither UTF-8 nor GB18030",
                   "第 2 行：有既不是 UTF-8 也不是 GB18030 的字节"});
#else
  cases.push_back({"no GB18030 converter", "名称\n\xC3\xFB\n", "table.csv", "",
                   "line 2: not UTF-8, and this system has no GB18030 converter to read it "
                   "otherwise; save the table as UTF-8",
                   "第 2 行：不是 UTF-8，而本系统没有 GB18030 转换器，无法按其他编码读取；请将该表"
                   "另存为 UTF-8"});
#endif
  return cases;
}

TEST(TableErrors, EachKindIsWordedInEnglishAndChinese) {
  for (const ErrorCase& c : error_cases()) {
    for (const bool rewindable : {true, false}) {
      // Standard input has no name to tell a workbook by.
      if (!rewindable && c.name == "text named as a workbook") continue;
      const auto error = read_error(c, rewindable);
      ASSERT_TRUE(error) << c.name;
      EXPECT_EQ(error->english, c.english) << c.name << (rewindable ? "" : ", standard input");
      EXPECT_EQ(error->chinese, c.chinese) << c.name << (rewindable ? "" : ", standard input");
    }
  }
}

}  // namespace
}  // namespace acfee
