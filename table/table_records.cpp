#include "table/table_records.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "model/file_paths.h"
#include "table/csv_records.h"
#include "table/prefixed_input.h"
#include "table/table_file_kind.h"
#include "table/table_text.h"
#include "table/xlsx_records.h"

namespace acfee {

namespace {

TableError sheet_of_csv() {
  return {"--table-sheet names a sheet of a workbook, but this table is CSV text",
          "--table-sheet 指的是工作簿中的工作表，但该表是 CSV 文本"};
}

// A name a workbook goes by; such a file that is not a ZIP archive is damaged, or something
// else under a workbook's name, and reading it as CSV would only mislead.
bool has_workbook_name(std::string_view name) {
  const std::string extension = lower_case_extension(name);
  return extension == ".xlsx" || extension == ".xlsm" || extension == ".xltx";
}

// Each record with the line it starts on, which the CSV reader counts as it goes.
std::optional<TableError> read_csv_records(std::istream& in, bool rewindable,
                                           const TableRecordHandler& record) {
  static const RecordFault whole;
  bool go_on = true;
  CsvRecords* reader = nullptr;
  CsvRecords records([&](std::span<const std::string> cells) {
    if (go_on) go_on = record(cells, whole, reader->record_line());
  });
  reader = &records;
  auto error = read_table_text(in, rewindable, [&](std::string_view text) {
    records.feed(text);
    return go_on;
  });
  if (error || !go_on) return error;
  if (const auto open = records.finish()) {
    const std::string line = std::to_string(*open);
    return TableError{"line " + line +
                          ": a quote opened there is never closed, so every line after it would "
                          "run into one cell; close the quote or remove it",
                      "第 " + line +
                          " 行：此行的引号没有闭合，其后各行都会并入一个单元格；"
                          "请补上或删去这个引号"};
  }
  return std::nullopt;
}

std::optional<TableError> read_workbook_records(std::istream& in, const TableSource& source,
                                                const TableRecordHandler& record) {
  return read_xlsx_records(
      in, source.sheet,
      [&](const XlsxRecord& row) {
        static const RecordFault whole;
        if (row.unsaved_formulas.empty()) return record(row.cells, whole, row.sheet_row);
        return record(row.cells,
                      {unsaved_formula_message(row, TableLanguage::english),
                       unsaved_formula_message(row, TableLanguage::chinese)},
                      row.sheet_row);
      },
      !source.output_revocable);
}

}  // namespace

std::optional<TableError> read_table_records(const TableSource& source,
                                             const TableRecordHandler& record) {
  std::istream& in = source.stream;
  std::string first(file_kind_sample_size, '\0');
  in.read(first.data(), static_cast<std::streamsize>(first.size()));
  first.resize(static_cast<std::size_t>(in.gcount()));
  const TableFileKind kind = table_file_kind(first);

  if (source.rewindable) {
    in.clear();
    in.seekg(0);
    if (kind == TableFileKind::compound_document) return refuse_compound_document(in);
    if (kind == TableFileKind::zip) return read_workbook_records(in, source, record);
    if (has_workbook_name(source.name)) {
      return TableError{
          "not a workbook, though named like one: its bytes are no ZIP archive "
          "(the file is damaged, or a text under a workbook's name)",
          "不是工作簿，尽管名称像工作簿：其内容不是 ZIP "
          "压缩包（文件已损坏，或是用了工作簿名称的文本）"};
    }
    if (!source.sheet.empty()) return sheet_of_csv();
    return read_csv_records(in, true, record);
  }

  // Standard input, read once: its first bytes go back in front of the rest.
  PrefixedInput rest(std::move(first), *in.rdbuf());
  std::istream whole(&rest);
  if (kind == TableFileKind::compound_document) return refuse_compound_document(whole);
  if (kind == TableFileKind::zip) {
    // A ZIP archive is read from its end (its directory), so the workbook is held in memory;
    // it never goes to a temporary file.
    std::string bytes{std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>()};
    std::istringstream workbook(std::move(bytes));
    return read_workbook_records(workbook, source, record);
  }
  if (!source.sheet.empty()) return sheet_of_csv();
  return read_csv_records(whole, false, record);
}

}  // namespace acfee
