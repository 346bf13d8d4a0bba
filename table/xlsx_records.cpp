#include "table/xlsx_records.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "table/csv_records.h"
#include "table/merged_ranges.h"
#include "table/shared_strings.h"
#include "table/workbook_parts.h"
#include "table/xlsx_cell_text.h"
#include "table/xml_part.h"
#include "table/zip_archive.h"

namespace acfee {

namespace {

constexpr std::size_t worksheet_rows = 1048576;

enum class CellType { number, shared_string, inline_string, formula_string, boolean, error };

CellType cell_type(std::optional<std::string_view> t) {
  if (!t) return CellType::number;
  if (*t == "s") return CellType::shared_string;
  if (*t == "inlineStr") return CellType::inline_string;
  if (*t == "str") return CellType::formula_string;
  if (*t == "b") return CellType::boolean;
  if (*t == "e") return CellType::error;
  return CellType::number;  // "n", and "d" (an ISO 8601 text, kept as written)
}

std::optional<std::size_t> whole_number(std::string_view text) {
  std::size_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

// Turns the worksheet's XML into records, one <row> at a time.
class WorksheetHandler final : public XmlHandler {
 public:
  WorksheetHandler(const SharedStrings& strings, const XlsxRecordHandler& record,
                   std::vector<CellRange> merged)
      : strings_(strings), record_(record), covered_(std::move(merged)) {}

  // Elements of other namespaces than SpreadsheetML's (in extension lists) are not the sheet's
  // cells.
  void start(XmlName name, const XmlAttributes& attributes) override {
    if (!name.spreadsheet) return;
    const std::string_view local = name.local;
    if (in_cell_) {
      if (local == "v") {
        in_value_ = true;
        has_value_ = true;
      } else if (local == "f") {
        has_formula_ = true;
      } else if (local == "is") {
        in_inline_ = true;
        inline_.begin();
      } else if (in_inline_) {
        inline_.start(name);
      }
    } else if (local == "c" && in_row_) {
      start_cell(attributes);
    } else if (local == "row" && in_sheet_data_) {
      start_row(attributes);
    } else if (local == "sheetData") {
      in_sheet_data_ = true;
    }
  }

  void end(XmlName name) override {
    if (!name.spreadsheet) return;
    const std::string_view local = name.local;
    if (in_cell_) {
      if (local == "c") return end_cell();
      if (local == "v") in_value_ = false;
      if (local == "is") in_inline_ = false;
      if (in_inline_) inline_.end(name);
    } else if (local == "row" && in_row_) {
      end_row();
    } else if (local == "sheetData") {
      in_sheet_data_ = false;
    }
  }

  void text(std::string_view text) override {
    if (in_value_) {
      value_.append(text);
    } else if (in_inline_) {
      inline_.text(text);
    }
  }

 private:
  void start_row(const XmlAttributes& attributes) {
    std::size_t number = last_row_ + 1;
    if (const auto r = attributes.get("r")) {
      const auto given = whole_number(*r);
      if (!given || *given == 0 || *given > worksheet_rows) {
        const std::string given_text(*r);
        return fail({"the worksheet has a row numbered \"" + given_text + "\"",
                     "工作表中有编号为“" + given_text + "”的行"});
      }
      number = *given;
    }
    if (number <= last_row_) {
      const std::string row = std::to_string(number), before = std::to_string(last_row_);
      return fail({"the worksheet's row " + row + " comes after row " + before,
                   "工作表的第 " + row + " 行排在第 " + before + " 行之后"});
    }
    in_row_ = true;
    row_ = last_row_ = number;
    covered_.start_row(number);
    count_ = 0;
    next_column_ = 0;
    unsaved_.clear();
  }

  void start_cell(const XmlAttributes& attributes) {
    std::size_t column = next_column_;
    if (const auto r = attributes.get("r")) {
      const auto given = column_of_reference(*r);
      if (!given) {
        const std::string name(*r);
        return fail({"the worksheet has a cell named \"" + name + "\"",
                     "工作表中有名为“" + name + "”的单元格"});
      }
      column = *given;
    }
    if (column >= worksheet_columns) {
      const std::string row = std::to_string(row_);
      return fail({"the worksheet's row " + row + " has a cell beyond XFD",
                   "工作表的第 " + row + " 行有超出 XFD 列的单元格"});
    }
    if (column < next_column_) {
      const std::string cell = column_letters(column) + std::to_string(row_);
      const std::string before = column_letters(next_column_ - 1) + std::to_string(row_);
      return fail({"the worksheet's cell " + cell + " comes after cell " + before,
                   "工作表的单元格 " + cell + " 排在单元格 " + before + " 之后"});
    }
    in_cell_ = true;
    column_ = column;
    type_ = cell_type(attributes.get("t"));
    value_.clear();
    // A cell may hold an inline string without an <is> element (an empty one, as openpyxl
    // writes ""): nothing of the cell before it may stay behind as its text.
    inline_.begin();
    has_value_ = has_formula_ = in_value_ = in_inline_ = false;
  }

  void end_cell() {
    in_cell_ = false;
    if (cells_.size() <= column_) cells_.resize(column_ + 1);
    while (count_ < column_) cells_[count_++].clear();
    std::string& cell = cells_[column_];
    cell.clear();
    count_ = column_ + 1;
    next_column_ = column_ + 1;
    // A merged range shows its first cell only: what the file keeps in the others is unseen.
    if (covered_.covered(column_)) return;
    const bool text_result = type_ == CellType::formula_string || type_ == CellType::inline_string;
    if (has_formula_ && (!has_value_ || (value_.empty() && !text_result))) {
      unsaved_.push_back(column_);
      return;
    }
    switch (type_) {
      case CellType::number:
        append_number_text(value_, cell);
        break;
      case CellType::shared_string:
        if (const auto index = whole_number(value_); index && *index < strings_.size()) {
          cell.append(strings_[*index]);
        } else {
          const std::string at = column_letters(column_) + std::to_string(row_);
          fail({"the worksheet's cell " + at + " refers to shared string \"" + value_ +
                    "\", which the workbook lacks",
                "工作表的单元格 " + at + " 引用了共享字符串“" + value_ + "”，而工作簿中没有它"});
        }
        break;
      case CellType::inline_string:
        inline_.finish(cell);
        break;
      case CellType::formula_string:
        append_unescaped(value_, cell);
        break;
      case CellType::boolean:
        cell.append(boolean_text(value_));
        break;
      case CellType::error:
        cell.append(value_);
        break;
    }
  }

  void end_row() {
    in_row_ = false;
    const std::span<const std::string> cells(cells_.data(), count_);
    const bool blank = std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
      return CsvRecords::is_blank(cell);
    });
    if (blank && unsaved_.empty()) return;
    if (!record_(XlsxRecord{row_, cells, unsaved_})) stop();
  }

  const SharedStrings& strings_;
  const XlsxRecordHandler& record_;
  CoveredCells covered_;
  std::vector<std::string> cells_;  // kept between rows, so their storage is reused
  std::size_t count_ = 0;           // the cells of the current row
  std::vector<std::size_t> unsaved_;
  RichTextCollector inline_;
  std::string value_;
  std::size_t row_ = 0;
  std::size_t last_row_ = 0;
  std::size_t column_ = 0;
  std::size_t next_column_ = 0;
  CellType type_ = CellType::number;
  bool in_sheet_data_ = false;
  bool in_row_ = false;
  bool in_cell_ = false;
  bool in_value_ = false;
  bool in_inline_ = false;
  bool has_value_ = false;
  bool has_formula_ = false;
};

// The sheets' names, quoted: "\"A\", \"B\"" and "“A”、“B”".
TableError sheet_names(const std::vector<WorkbookSheet>& sheets) {
  TableError names;
  for (const WorkbookSheet& sheet : sheets) {
    names.english += (names.english.empty() ? "" : ", ") + ("\"" + sheet.name + "\"");
    names.chinese += (names.chinese.empty() ? "" : "、") + ("“" + sheet.name + "”");
  }
  return names;
}

// The sheet `name` asks for, or why there is none to read.
std::variant<const WorkbookSheet*, TableError> chosen_sheet(const WorkbookParts& parts,
                                                            std::string_view name) {
  const auto& sheets = parts.sheets;
  if (name.empty()) {
    const auto first = std::find_if(sheets.begin(), sheets.end(), [](const WorkbookSheet& s) {
      return s.kind == SheetKind::worksheet;
    });
    if (first == sheets.end())
      return TableError{"the workbook has no worksheet", "该工作簿没有工作表"};
    return &*first;
  }
  const std::string sheet(name);
  const auto named = std::find_if(sheets.begin(), sheets.end(),
                                  [&](const WorkbookSheet& s) { return s.name == name; });
  if (named == sheets.end()) {
    const TableError names = sheet_names(sheets);
    return TableError{
        "the workbook has no sheet named \"" + sheet + "\"" +
            (names.english.empty() ? std::string() : "; its sheets are " + names.english),
        "该工作簿没有名为“" + sheet + "”的工作表" +
            (names.chinese.empty() ? std::string() : "；它的工作表有" + names.chinese)};
  }
  if (named->kind != SheetKind::worksheet) {
    const bool chart = named->kind == SheetKind::chart;
    return TableError{"the workbook's sheet \"" + sheet + "\" is " +
                          (chart ? "a chart" : "not a worksheet") + ", not a table of cells",
                      "该工作簿的表“" + sheet + "”" + (chart ? "是图表" : "不是工作表") +
                          "，不是由单元格组成的表"};
  }
  return &*named;
}

}  // namespace

std::optional<TableError> read_xlsx_records(std::istream& workbook, std::string_view sheet,
                                            const XlsxRecordHandler& record, bool check_first) {
  const auto archive = ZipArchive::open(workbook);
  if (!archive) {
    return TableError{"the workbook is damaged or cut short: its ZIP directory cannot be read",
                      "工作簿已损坏或不完整：无法读取其 ZIP 目录"};
  }
  auto parts = read_workbook_parts(*archive);
  if (auto* error = std::get_if<TableError>(&parts)) return std::move(*error);
  const auto chosen = chosen_sheet(std::get<WorkbookParts>(parts), sheet);
  if (const auto* error = std::get_if<TableError>(&chosen)) return *error;
  const WorkbookSheet& worksheet = *std::get<const WorkbookSheet*>(chosen);

  SharedStrings strings;
  if (const std::string& part = std::get<WorkbookParts>(parts).shared_strings; !part.empty()) {
    auto read = read_shared_strings(*archive, part);
    if (auto* error = std::get_if<TableError>(&read)) return std::move(*error);
    strings = std::move(std::get<SharedStrings>(read));
  }
  // The merged ranges follow the cells in the worksheet's text: a first pass finds them (and,
  // with `check_first`, checks the entry whole).
  MergedRangeScanner merged;
  if (auto error = archive->read(worksheet.part, [&merged](std::string_view piece) {
        merged.feed(piece);
        return true;
      })) {
    if (check_first) return error;
  }
  WorksheetHandler reading(strings, record, std::move(merged).ranges());
  return read_xml_part(*archive, worksheet.part, reading);
}

std::string unsaved_formula_message(const XlsxRecord& record, TableLanguage language) {
  constexpr std::size_t named_at_most = 3;
  const auto& columns = record.unsaved_formulas;
  const bool chinese = language == TableLanguage::chinese;
  std::string cells;
  for (std::size_t i = 0; i < std::min(columns.size(), named_at_most); ++i) {
    if (i > 0) cells += chinese ? "、" : i + 1 == columns.size() ? " and " : ", ";
    cells += column_letters(columns[i]) + std::to_string(record.sheet_row);
  }
  const std::size_t more = columns.size() > named_at_most ? columns.size() - named_at_most : 0;
  if (chinese) {
    return "单元格 " + cells + (more > 0 ? " 等 " + std::to_string(columns.size()) + " 格" : " ") +
           "中的公式没有保存计算结果；请用电子表格程序打开并保存该工作簿，使计算结果随之保存";
  }
  if (more > 0) cells += " and " + std::to_string(more) + " more";
  const bool one = columns.size() == 1;
  return std::string(one ? "cell " : "cells ") + cells +
         (one ? " holds a formula" : " hold formulas") +
         " without a saved value; open the workbook in a spreadsheet program and save it, so "
         "that the values are saved with it";
}

}  // namespace acfee
