// Workbooks as users' programs save them (LibreOffice Calc, see scripts/make-table-fixtures):
// read cell by cell as typed, priced byte for byte as their CSV twin, and every damaged, hostile
// or foreign file refused with a message that names it, with nothing written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_outcomes.h"
#include "table/xlsx_records.h"
#include "table/zip_archive.h"
#include "tests/table/workbook_builder.h"

namespace acfee {
namespace {

const std::string fixtures = ACFEE_TABLE_FIXTURES;

std::string fixture(const std::string& name) {
  return fixtures + "/" + name;
}

std::vector<std::vector<std::string>> records_of(const std::string& file,
                                                 const std::string& sheet) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<std::string>> records;
  const auto error = read_xlsx_records(
      in, sheet,
      [&](const XlsxRecord& record) {
        records.emplace_back(record.cells.begin(), record.cells.end());
        return true;
      },
      true);
  EXPECT_FALSE(error) << *error;
  return records;
}

TEST(XlsxFixtures, EachKindOfCellAsLibreOfficeSavesIt) {
  const std::vector<std::vector<std::string>> expected = {
      // an escaped underscore kept literal, a typed number, a formula's and a text formula's
      // saved values, a boolean (saved as a number), an error, a date, rich text runs joined
      {"金茂大厦_x0041_座", "62.1182857142857", "124.236571428571", "FP-68", "1", "#N/A", "45293",
       "金茂大厦"},
      // a merged range's value in its first cell, a skipped cell, 1E-007 in plain form
      {"合并", "", "", "", "0.0000001"},
      // row 3 blank, row 4 sparse
      {"稀疏", "", "", "4"},
  };
  EXPECT_EQ(records_of(fixture("features_libreoffice.xlsx"), ""), expected);
  EXPECT_EQ(records_of(fixture("features_libreoffice.xlsx"), "第二页"),
            (std::vector<std::vector<std::string>>{{"second"}}));
}

struct TableRun {
  int status = 0;
  std::string out;
  std::string err;
};

TableRun run(const std::string& table, bool json, std::optional<std::string> output = {},
             const std::string& standard_input = "") {
  TableRequest request;
  request.table = table;
  request.output = std::move(output);
  std::istringstream in(standard_input);
  std::ostringstream out, err;
  const int status = show_table_outcome(run_table(request, json, TableStreams{in, out}),
                                        TableLanguage::english, err);
  return {status, out.str(), err.str()};
}

std::string bytes_of(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(XlsxFixtures, PlantsPriceByteForByteAsTheirCsv) {
  const std::string csv = fixture("plants.csv");
  const std::string xlsx = fixture("plants_libreoffice.xlsx");
  for (const bool json : {false, true}) {
    const TableRun from_csv = run(csv, json);
    ASSERT_EQ(from_csv.status, 2) << from_csv.err;  // some rows rejected, one without a result
    for (const TableRun& from_xlsx : {run(xlsx, json), run("-", json, {}, bytes_of(xlsx))}) {
      EXPECT_EQ(from_xlsx.status, from_csv.status) << from_xlsx.err;
      EXPECT_EQ(from_xlsx.out, from_csv.out) << (json ? "JSON Lines" : "CSV");
      EXPECT_EQ(from_xlsx.err, from_csv.err);  // the same summary, worksheet rows for lines
    }
  }
}

TEST(XlsxFixtures, PlantsPricedIntoAWorkbookHoldTheSameCells) {
  const auto dir = std::filesystem::temp_directory_path() / "acfee-xlsx-fixtures-test";
  std::filesystem::create_directories(dir);
  const std::string from_csv = (dir / "from_csv.xlsx").string();
  const std::string from_xlsx = (dir / "from_xlsx.xlsx").string();
  ASSERT_EQ(run(fixture("plants.csv"), false, from_csv).status, 2);
  ASSERT_EQ(run(fixture("plants_libreoffice.xlsx"), false, from_xlsx).status, 2);
  std::ifstream a(from_csv, std::ios::binary), b(from_xlsx, std::ios::binary);
  const auto one = ZipArchive::open(a), other = ZipArchive::open(b);
  ASSERT_TRUE(one && other);
  // Every part but docProps/core.xml, which holds the time the workbook was made.
  for (const char* part : {"xl/worksheets/sheet1.xml", "xl/workbook.xml", "xl/styles.xml",
                           "[Content_Types].xml", "xl/_rels/workbook.xml.rels"}) {
    const auto left = one->read_small(part, 1 << 20), right = other->read_small(part, 1 << 20);
    ASSERT_TRUE(left && right) << part;
    EXPECT_EQ(*left, *right) << part;
  }
  a.close();
  b.close();
  std::filesystem::remove_all(dir);
}

TEST(XlsxFixtures, AHeaderCellHoldingAFormulaWithoutItsValueIsAHeaderError) {
  const std::string header = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>plant</t></is></c>)"
                             R"(<c r="B1"><f>"power-"&amp;"price"</f><v></v></c></row>)";
  const TableRun result =
      run("-", false, {}, testing::workbook_of({{"Sheet1", testing::sheet_xml(header)}}));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(
      result.err.starts_with("acfee-calc: standard input: the header's cell B1 holds a "
                             "formula without a saved value;"))
      << result.err;
}

struct Refusal {
  std::string file;
  std::string message;
  bool by_content = true;  // refused on standard input too, where no name tells
};

TEST(XlsxFixtures, ForeignDamagedAndHostileFilesAreRefusedWithNothingWritten) {
  const Refusal refusals[] = {
      {"plants.ods",
       "an OpenDocument spreadsheet (.ods), which acfee-calc does not read; save "
       "it as .xlsx or CSV"},
      {"plants.xls",
       "an old binary Excel workbook (.xls), which acfee-calc does not read; save "
       "it as .xlsx or CSV"},
      {"hostile/password_protected.xlsx", "a password-protected workbook"},
      {"hostile/text_named_xlsx.xlsx", "not a workbook, though named like one", false},
      {"hostile/cut_short.xlsx", "the workbook is damaged or cut short"},
      {"hostile/damaged_byte.xlsx", "xl/worksheets/sheet1.xml fails its CRC check"},
      {"hostile/zip_bomb.xlsx", "refused as a ZIP bomb"},
      {"hostile/entity_bomb.xlsx", "xl/worksheets/sheet1.xml declares a document type"},
      {"hostile/external_entity.xlsx", "xl/sharedStrings.xml declares a document type"},
  };
  const auto dir = std::filesystem::temp_directory_path() / "acfee-xlsx-refusals-test";
  std::filesystem::create_directories(dir);
  const std::string output = (dir / "priced.csv").string();
  for (const Refusal& refusal : refusals) {
    const std::string file = fixture(refusal.file);
    std::vector<TableRun> runs = {run(file, false), run(file, true), run(file, false, output)};
    if (refusal.by_content) runs.push_back(run("-", false, {}, bytes_of(file)));
    for (const TableRun& result : runs) {
      EXPECT_EQ(result.status, 1) << refusal.file;
      EXPECT_EQ(result.out, "") << refusal.file;
      EXPECT_NE(result.err.find(refusal.message), std::string::npos)
          << refusal.file << ": " << result.err;
      EXPECT_TRUE(result.err.starts_with("acfee-calc: ")) << result.err;
    }
    EXPECT_NE(run(file, false).err.find(file + ": "), std::string::npos) << refusal.file;
    EXPECT_FALSE(std::filesystem::exists(output)) << refusal.file;
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << refusal.file;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace acfee
