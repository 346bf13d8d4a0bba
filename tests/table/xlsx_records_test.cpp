// Worksheets read as table records: what each kind of cell becomes, sparse and blank rows, the
// sheet chosen, and every damaged or hostile workbook refused with a message before a single
// record is handed on.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/workbook_parts.h"
#include "table/xlsx_records.h"
#include "tests/table/workbook_builder.h"

namespace acfee {
namespace {

using testing::shared_strings_xml;
using testing::sheet_xml;
using testing::workbook_of;
using testing::ZipPart;

struct Read {
  std::vector<std::vector<std::string>> records;
  std::vector<std::size_t> rows;                  // each record's sheet row
  std::vector<std::vector<std::size_t>> unsaved;  // each record's unsaved formulas
  std::optional<std::string> error;
};

Read read(const std::string& bytes, const std::string& sheet = "", bool check_first = true) {
  std::istringstream in(bytes);
  Read read;
  read.error = read_xlsx_records(
      in, sheet,
      [&](const XlsxRecord& record) {
        read.records.emplace_back(record.cells.begin(), record.cells.end());
        read.rows.push_back(record.sheet_row);
        read.unsaved.emplace_back(record.unsaved_formulas.begin(), record.unsaved_formulas.end());
        return true;
      },
      check_first);
  return read;
}

std::string one_sheet(const std::string& rows, const std::string& strings = "") {
  return workbook_of({{"Sheet1", sheet_xml(rows)}}, strings);
}

const std::string strings = shared_strings_xml(
    "<si><t>金茂大厦_x0041_座</t></si>"
    "<si><t>_x005F_x0041_</t></si>"
    "<si><r><t>金茂</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">大厦 </t></r>"
    "<rPh sb=\"0\" eb=\"2\"><t>きんもう</t></rPh><phoneticPr fontId=\"1\"/></si>"
    "<si><t xml:space=\"preserve\"> 12 </t></si>"
    "<si><t/></si>");

struct CellCase {
  std::string name;
  std::string cell;  // the <c> element, in column A
  std::string field;
  bool unsaved = false;
};

TEST(XlsxRecords, EachKindOfCellBecomesItsFieldText) {
  const CellCase cases[] = {
      {"shared string with an escape", R"(<c r="A1" t="s"><v>0</v></c>)", "金茂大厦A座"},
      {"escaped underscore", R"(<c r="A1" t="s"><v>1</v></c>)", "_x0041_"},
      {"rich text runs joined, phonetic run left out", R"(<c r="A1" t="s"><v>2</v></c>)",
       "金茂大厦 "},
      {"blanks kept", R"(<c r="A1" t="s"><v>3</v></c>)", " 12 "},
      {"inline string in runs",
       R"(<c r="A1" t="inlineStr"><is><r><t>FP-</t></r><r><t>68_x0041_</t></r></is></c>)",
       "FP-68A"},
      {"inline string", R"(<c r="A1" t="inlineStr"><is><t>一号楼</t></is></c>)", "一号楼"},
      {"number", R"(<c r="A1"><v>30</v></c>)", "30"},
      {"number of type n", R"(<c r="A1" t="n"><v>0.80000000000000004</v></c>)", "0.8"},
      {"number with an exponent", R"(<c r="A1"><v>1E-7</v></c>)", "0.0000001"},
      {"date-formatted number", R"(<c r="A1" s="3"><v>45293</v></c>)", "45293"},
      {"formula with its saved number", R"(<c r="A1"><f>B1*2</f><v>60</v></c>)", "60"},
      {"shared formula with its saved number", R"(<c r="A1"><f t="shared" si="0"/><v>7</v></c>)",
       "7"},
      {"formula with its saved text", R"(<c r="A1" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>)", "ab"},
      {"formula whose saved text is empty", R"(<c r="A1" t="str"><f>""</f><v></v></c>)", ""},
      {"formula with its saved error", R"(<c r="A1" t="e"><f>1/0</f><v>#DIV/0!</v></c>)",
       "#DIV/0!"},
      {"formula without a value", R"(<c r="A1"><f>B1*2</f></c>)", "", true},
      {"formula with an empty value", R"(<c r="A1"><f>B1*2</f><v></v></c>)", "", true},
      {"boolean true", R"(<c r="A1" t="b"><v>1</v></c>)", "TRUE"},
      {"boolean false", R"(<c r="A1" t="b"><v>0</v></c>)", "FALSE"},
      {"error", R"(<c r="A1" t="e"><v>#N/A</v></c>)", "#N/A"},
      {"a number stored as text", R"(<c r="A1" t="s"><v>3</v></c>)", " 12 "},
  };
  for (const CellCase& c : cases) {
    // A second cell keeps the row from being blank when the first is empty.
    const Read result = read(one_sheet(
        "<row r=\"1\">" + c.cell + R"(<c r="B1" t="inlineStr"><is><t>x</t></is></c></row>)",
        strings));
    ASSERT_FALSE(result.error) << c.name << ": " << *result.error;
    ASSERT_EQ(result.records.size(), 1u) << c.name;
    EXPECT_EQ(result.records[0], (std::vector<std::string>{c.field, "x"})) << c.name;
    EXPECT_EQ(result.unsaved[0],
              c.unsaved ? std::vector<std::size_t>{0} : std::vector<std::size_t>{})
        << c.name;
  }
}

TEST(XlsxRecords, MissingCellsAreEmptyAndBlankRowsAreNoRecords) {
  const std::string rows =
      R"(<row r="1"><c r="A1" t="inlineStr"><is><t>a</t></is></c>)"
      R"(<c r="C1" t="inlineStr"><is><t>c</t></is></c></row>)"  // B1 left out
      R"(<row r="2"><c r="A2" s="1"/><c r="B2" t="inlineStr"><is><t> </t></is></c></row>)"
      R"(<row r="3" customHeight="1" ht="30"/>)"
      R"(<row r="5"><c r="D5"><v>4</v></c></row>)"    // row 4 missing; A5 to C5 too
      R"(<row><c><v>1</v></c><c><v>2</v></c></row>)"  // no references: the next row and columns
      R"(<row r="8"><c r="B8"><f>A8</f></c></row>)";  // only an unsaved formula: not blank
  const Read result = read(one_sheet(rows));
  ASSERT_FALSE(result.error) << *result.error;
  const std::vector<std::vector<std::string>> expected = {
      {"a", "", "c"}, {"", "", "", "4"}, {"1", "2"}, {"", ""}};
  EXPECT_EQ(result.records, expected);
  EXPECT_EQ(result.rows, (std::vector<std::size_t>{1, 5, 6, 8}));
  EXPECT_EQ(result.unsaved[3], std::vector<std::size_t>{1});
}

TEST(XlsxRecords, AnInlineStringWithoutTextIsEmptyNotTheCellBefore) {
  // openpyxl writes "" as an inline string with no <is> element at all.
  const std::string rows =
      R"(<row r="1"><c r="A1" t="inlineStr"><is><t>user</t></is></c>)"
      R"(<c r="B1" t="inlineStr"></c><c r="C1" t="inlineStr"/><c r="D1" t="inlineStr"><is/></c>)"
      R"(<c r="E1" t="inlineStr"><is><t>5</t></is></c></row>)";
  const Read result = read(one_sheet(rows));
  ASSERT_FALSE(result.error) << *result.error;
  EXPECT_EQ(result.records, (std::vector<std::vector<std::string>>{{"user", "", "", "", "5"}}));
}

TEST(XlsxRecords, AMergedRangeHasItsValueInTheTopLeftCellOnly) {
  const std::string xml =
      std::string(
          R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)") +
      R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>合并</t></is></c><c r="B1" s="1"/>)"
      R"(<c r="C1"><v>3</v></c></row><row r="2"><c r="A2" s="1"/><c r="B2" s="1"/>)"
      R"(<c r="C2"><v>4</v></c></row></sheetData>)"
      R"(<mergeCells count="1"><mergeCell ref="A1:B2"/></mergeCells></worksheet>)";
  const Read result = read(workbook_of({{"Sheet1", xml}}));
  ASSERT_FALSE(result.error) << *result.error;
  EXPECT_EQ(result.records,
            (std::vector<std::vector<std::string>>{{"合并", "", "3"}, {"", "", "4"}}));
}

TEST(XlsxRecords, CellsOfOtherNamespacesAreNotTheSheets) {
  const std::string xml =
      R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
      R"(xmlns:o="urn:other"><x:sheetData><x:row r="1"><x:c r="A1"><x:v>1</x:v></x:c>)"
      R"(<o:c r="B1"><o:v>2</o:v></o:c></x:row></x:sheetData></x:worksheet>)";
  const Read result = read(workbook_of({{"Sheet1", xml}}));
  ASSERT_FALSE(result.error) << *result.error;
  EXPECT_EQ(result.records, (std::vector<std::vector<std::string>>{{"1"}}));
}

// The sheet's elements told by their namespace, not by their prefix: the strict URI reads as
// the transitional one, and a URI that merely begins like SpreadsheetML's, or none at all,
// holds no cells of the sheet, whichever namespace came just before.
TEST(XlsxRecords, SheetElementsAreKnownByTheirNamespace) {
  const std::string transitional = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string strict = "http://purl.oclc.org/ooxml/spreadsheetml/main";
  auto sheet = [](const std::string& root_uri, const std::string& declarations,
                  const std::string& cells) {
    return "<x:worksheet xmlns:x=\"" + root_uri + "\"" + declarations +
           "><x:sheetData><x:row r=\"1\">" + cells + "</x:row></x:sheetData></x:worksheet>";
  };
  const struct {
    std::string name;
    std::string xml;
    std::vector<std::vector<std::string>> records;
  } cases[] = {
      {"strict", sheet(strict, "", R"(<x:c r="A1"><x:v>1</x:v></x:c>)"), {{"1"}}},
      {"a longer URI after the sheet's",
       sheet(transitional, " xmlns:o=\"" + transitional + "2\"",
             R"(<x:c r="A1"><x:v>1</x:v></x:c><o:c r="B1"><o:v>2</o:v></o:c>)"
             R"(<x:c r="C1"><x:v>3</x:v></x:c>)"),
       {{"1", "", "3"}}},
      {"the sheet's URI after a longer one",
       sheet(transitional, " xmlns:o=\"" + transitional + "2\"",
             R"(<o:c r="A1"><o:v>1</o:v></o:c><x:c r="B1"><x:v>2</x:v></x:c>)"),
       {{"", "2"}}},
      {"a shorter URI",
       sheet(transitional, " xmlns:o=\"http://schemas.openxmlformats.org/\"",
             R"(<o:c r="A1"><o:v>1</o:v></o:c><x:c r="B1"><x:v>2</x:v></x:c>)"),
       {{"", "2"}}},
      {"no namespace",
       sheet(transitional, "", R"(<c xmlns="" r="A1"><v>1</v></c><x:c r="B1"><x:v>2</x:v></x:c>)"),
       {{"", "2"}}},
      {"the transitional and the strict URI in one sheet",
       sheet(transitional, " xmlns:s=\"" + strict + "\"",
             R"(<s:c r="A1"><s:v>1</s:v></s:c><x:c r="B1"><s:v>2</s:v></x:c>)"),
       {{"1", "2"}}},
  };
  for (const auto& [name, xml, records] : cases) {
    const Read result = read(workbook_of({{"Sheet1", xml}}));
    ASSERT_FALSE(result.error) << name << ": " << *result.error;
    EXPECT_EQ(result.records, records) << name;
  }
}

TEST(XlsxRecords, ALongSheetStreamsWhole) {
  // Far more than one piece of inflated XML, with texts cut across the pieces' borders.
  std::string rows;
  constexpr int count = 20000;
  for (int r = 1; r <= count; ++r) {
    const std::string n = std::to_string(r);
    rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>大厦 " + n +
            "</t></is></c><c r=\"B" + n + "\"><v>" + n + ".25</v></c></row>";
  }
  const Read result = read(one_sheet(rows));
  ASSERT_FALSE(result.error) << *result.error;
  ASSERT_EQ(result.records.size(), std::size_t{count});
  for (int r = 1; r <= count; r += 997) {
    const std::string n = std::to_string(r);
    EXPECT_EQ(result.records[static_cast<std::size_t>(r - 1)],
              (std::vector<std::string>{"大厦 " + n, n + ".25"}));
  }
}

TEST(XlsxRecords, TheFirstWorksheetInWorkbookOrderOrTheOneNamed) {
  const std::string chart = "<chartsheet/>";
  const std::string bytes =
      workbook_of({{"图表", chart, "chartsheet"},
                   {"说明", sheet_xml(R"(<row r="1"><c r="A1"><v>1</v></c></row>)")},
                   {"数据", sheet_xml(R"(<row r="1"><c r="A1"><v>2</v></c></row>)")}});
  EXPECT_EQ(read(bytes).records, (std::vector<std::vector<std::string>>{{"1"}}));
  EXPECT_EQ(read(bytes, "数据").records, (std::vector<std::vector<std::string>>{{"2"}}));

  const Read missing = read(bytes, "汇总");
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(
      *missing.error,
      "the workbook has no sheet named \"汇总\"; its sheets are \"图表\", \"说明\", \"数据\"");
  const Read of_chart = read(bytes, "图表");
  ASSERT_TRUE(of_chart.error);
  EXPECT_EQ(*of_chart.error, "the workbook's sheet \"图表\" is a chart, not a table of cells");

  const Read only_chart = read(workbook_of({{"图表", chart, "chartsheet"}}));
  ASSERT_TRUE(only_chart.error);
  EXPECT_EQ(*only_chart.error, "the workbook has no worksheet");
  const Read none = read(workbook_of({}));
  ASSERT_TRUE(none.error);
  EXPECT_EQ(*none.error, "the workbook has no worksheet");
}

TEST(XlsxRecords, PartsArePlacedByTheirRelationships) {
  const std::pair<std::string, std::string> cases[] = {
      {"worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"../xl/./sheet.xml", "xl/sheet.xml"},
      {"../../../a.xml", "a.xml"},
  };
  for (const auto& [target, part] : cases) {
    EXPECT_EQ(resolve_part("xl/workbook.xml", target), part) << target;
  }
  EXPECT_EQ(resolve_part("", "xl/workbook.xml"), "xl/workbook.xml");
}

// A billion laughs: ten levels of ten entities each.
std::string entity_bomb(const std::string& root) {
  std::string doctype = "<!DOCTYPE " + root + " [<!ENTITY a0 \"ha\">";
  for (int level = 1; level < 10; ++level) {
    doctype += "<!ENTITY a" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) doctype += "&a" + std::to_string(level - 1) + ";";
    doctype += "\">";
  }
  return "<?xml version=\"1.0\"?>" + doctype + "]>";
}

struct RefusalCase {
  std::string name;
  std::string bytes;
  std::string message;  // found in the error
};

std::string with_stored_sheet(const std::string& rows) {
  return testing::zip_of(testing::workbook_parts(
      {{"Sheet1", sheet_xml(rows)}}, "", {{"xl/worksheets/sheet1.xml", sheet_xml(rows), true}}));
}

std::vector<RefusalCase> refusal_cases() {
  std::vector<RefusalCase> cases;
  const std::string good_rows = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
  const std::string bomb = entity_bomb("worksheet");
  cases.push_back(
      {"an entity bomb in the worksheet",
       workbook_of({{"Sheet1",
                     bomb + R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/)"
                            R"(2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>)"
                            R"(&a9;</t></is></c></row></sheetData></worksheet>)"}}),
       "xl/worksheets/sheet1.xml declares a document type"});
  cases.push_back({"an entity bomb in the shared strings",
                   one_sheet(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
                             entity_bomb("sst") + "<sst><si><t>&a9;</t></si></sst>"),
                   "xl/sharedStrings.xml declares a document type"});
  cases.push_back({"an external entity",
                   one_sheet(good_rows,
                             "<!DOCTYPE sst [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                             "<sst><si><t>&x;</t></si></sst>"),
                   "declares a document type"});
  cases.push_back({"a ZIP bomb",
                   workbook_of({{"Sheet1", sheet_xml(good_rows)}}, "",
                               {{"xl/worksheets/sheet1.xml",
                                 sheet_xml(good_rows) + std::string(40u << 20, ' ')}}),
                   "refused as a ZIP bomb"});

  std::string bad_crc = with_stored_sheet(R"(<row r="1"><c r="A1"><v>12345</v></c></row>)");
  bad_crc.replace(bad_crc.find("12345"), 5, "12346");
  cases.push_back({"a damaged byte", bad_crc, "fails its CRC check"});

  const std::string whole = one_sheet(good_rows);
  cases.push_back(
      {"an archive cut short", whole.substr(0, whole.size() / 2), "damaged or cut short"});
  cases.push_back({"a sheet that is not well-formed",
                   workbook_of({{"Sheet1", sheet_xml("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")}}),
                   "xl/worksheets/sheet1.xml is not well-formed XML (line 2: mismatched tag)"});
  cases.push_back({"a sheet part missing", testing::zip_of([] {
                     auto parts = testing::workbook_parts({{"Sheet1", sheet_xml("")}});
                     std::erase_if(parts, [](const ZipPart& p) {
                       return p.name.find("sheet1") != std::string::npos;
                     });
                     return parts;
                   }()),
                   "has no part xl/worksheets/sheet1.xml"});
  cases.push_back({"a shared string the workbook lacks",
                   one_sheet(R"(<row r="1"><c r="B1" t="s"><v>9</v></c></row>)", strings),
                   "cell B1 refers to shared string \"9\", which the workbook lacks"});
  cases.push_back({"rows out of order",
                   one_sheet(R"(<row r="2"><c r="A2"><v>1</v></c></row><row r="1"/>)"),
                   "the worksheet's row 1 comes after row 2"});
  cases.push_back({"cells out of order",
                   one_sheet(R"(<row r="1"><c r="B1"><v>1</v></c><c r="A1"><v>1</v></c></row>)"),
                   "the worksheet's cell A1 comes after cell B1"});
  cases.push_back({"a bad cell reference", one_sheet(R"(<row r="1"><c r="1A"><v>1</v></c></row>)"),
                   "a cell named \"1A\""});
  cases.push_back({"a row beyond the sheet", one_sheet(R"(<row r="1048577"><c><v>1</v></c></row>)"),
                   "a row numbered \"1048577\""});
  cases.push_back(
      {"an OpenDocument spreadsheet",
       testing::zip_of({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                        {"content.xml", "<office:document-content/>"}}),
       "an OpenDocument spreadsheet (.ods), which acfee-calc does not read; save it as "
       ".xlsx or CSV"});
  cases.push_back(
      {"a binary workbook",
       testing::zip_of({{"_rels/.rels",
                         "<Relationships><Relationship Id=\"r\" Type=\"http://x/"
                         "officeDocument\" Target=\"xl/workbook.bin\"/></Relationships>"}}),
       "a binary workbook (.xlsb)"});
  cases.push_back(
      {"a word-processing document",
       testing::zip_of({{"_rels/.rels",
                         "<Relationships><Relationship Id=\"r\" Type=\"http://x/"
                         "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
                        {"word/document.xml", "<w:document xmlns:w=\"urn:w\"/>"}}),
       "an Office file whose main part is a document, not a workbook"});
  cases.push_back({"a plain ZIP file", testing::zip_of({{"readme.txt", "hello"}}),
                   "a ZIP file but not an XLSX workbook"});
  cases.push_back({"an encrypted entry",
                   testing::zip_of(testing::workbook_parts(
                       {{"Sheet1", sheet_xml(good_rows)}}, "",
                       {{"xl/worksheets/sheet1.xml", sheet_xml(good_rows), false, "secret"}})),
                   "the workbook's part xl/worksheets/sheet1.xml is encrypted"});
  return cases;
}

TEST(XlsxRecords, DamagedAndHostileWorkbooksAreRefused) {
  for (const RefusalCase& c : refusal_cases()) {
    const Read result = read(c.bytes);
    ASSERT_TRUE(result.error) << c.name;
    EXPECT_NE(result.error->find(c.message), std::string::npos) << c.name << ": " << *result.error;
  }
}

// A damaged byte near the end of a long worksheet: checked first, it is found before any
// record; otherwise after the records before it, but found all the same.
TEST(XlsxRecords, DamageAtTheEndOfTheSheetIsFoundBeforeAnyRecordWhenCheckedFirst) {
  std::string rows;
  for (int r = 1; r <= 5000; ++r) {
    rows += "<row r=\"" + std::to_string(r) + "\"><c><v>" + std::to_string(r) + "</v></c></row>";
  }
  std::string bytes = with_stored_sheet(rows + R"(<row r="5001"><c><v>98765</v></c></row>)");
  bytes.replace(bytes.find("98765"), 5, "98766");
  const Read checked = read(bytes, "", true);
  ASSERT_TRUE(checked.error);
  EXPECT_NE(checked.error->find("fails its CRC check"), std::string::npos) << *checked.error;
  EXPECT_TRUE(checked.records.empty());
  const Read streamed = read(bytes, "", false);
  ASSERT_TRUE(streamed.error);
  EXPECT_NE(streamed.error->find("fails its CRC check"), std::string::npos) << *streamed.error;
  EXPECT_EQ(streamed.records.size(), 5001u);
}

TEST(XlsxRecords, TheHandlerMayStopTheReading) {
  std::istringstream in(
      one_sheet(R"(<row r="1"><c><v>1</v></c></row><row r="2"><c><v>2</v></c></row>)"));
  int seen = 0;
  EXPECT_FALSE(read_xlsx_records(
      in, "", [&](const XlsxRecord&) { return ++seen < 1; }, true));
  EXPECT_EQ(seen, 1);
}

TEST(XlsxRecords, UnsavedFormulasAreNamedByTheirCells) {
  const struct {
    std::vector<std::size_t> columns;
    std::string start, chinese_start;
  } cases[] = {
      {{2}, "cell C5 holds a formula", "单元格 C5 中的公式"},
      {{0, 3}, "cells A5 and D5 hold formulas", "单元格 A5、D5 中的公式"},
      {{0, 1, 2}, "cells A5, B5 and C5 hold formulas", "单元格 A5、B5、C5 中的公式"},
      {{0, 1, 2, 3, 4},
       "cells A5, B5, C5 and 2 more hold formulas",
       "单元格 A5、B5、C5 等 5 格中的公式"},
  };
  for (const auto& [columns, start, chinese_start] : cases) {
    const XlsxRecord record{5, {}, columns};
    const std::string message = unsaved_formula_message(record);
    EXPECT_EQ(message.substr(0, start.size()), start);
    EXPECT_NE(message.find("without a saved value"), std::string::npos) << message;
    // The same in a table priced in Chinese.
    const std::string chinese = unsaved_formula_message(record, TableLanguage::chinese);
    EXPECT_EQ(chinese.substr(0, chinese_start.size()), chinese_start);
    EXPECT_NE(chinese.find("没有保存计算结果"), std::string::npos) << chinese;
  }
}

}  // namespace
}  // namespace acfee
