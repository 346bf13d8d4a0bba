#include "run/bill_input_tables.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "table/csv_records.h"
#include "table/header_match.h"
#include "table/table_records.h"

namespace acfee {

namespace {

using CellsHandler = std::function<bool(std::size_t line, std::span<const std::string> cells,
                                        const RecordFault& fault)>;

// Every record of the table, CSV or a workbook's first worksheet, with the line it stands on.
// Both tables are read whole before anything is written, so a workbook found damaged half-way
// leaves no output behind.
std::optional<TableError> read_records(const BillTableSource& source, const CellsHandler& handler) {
  const TableSource table{source.stream, source.rewindable, source.name, {}, true};
  const auto error =
      read_table_records(table, [&](std::span<const std::string> cells, const RecordFault& fault,
                                    std::size_t line) { return handler(line, cells, fault); });
  if (error) return *error;
  return std::nullopt;
}

// Why the reader could not take a row whole: a fault of the record (a formula saved without
// its value), or text beyond the header's columns, as plant tables word it.
std::optional<RowFault> malformed(std::span<const std::string> cells, std::size_t columns,
                                  const RecordFault& record) {
  RowFault fault;
  if (!record.english.empty()) {
    fault.kind = RowFaultKind::record_incomplete;
    fault.detail = record.english;
    fault.detail_chinese = record.chinese;
    return fault;
  }
  const auto beyond = static_cast<std::size_t>(std::count_if(
      cells.begin() + static_cast<std::ptrdiff_t>(std::min(columns, cells.size())), cells.end(),
      [](const std::string& cell) { return !CsvRecords::is_blank(cell); }));
  if (beyond == 0) return std::nullopt;
  fault.kind = RowFaultKind::beyond_header;
  fault.count = beyond;
  fault.limit = columns;
  return fault;
}

HeaderFault missing_column(const BillColumn& column, bool all_captions) {
  HeaderFault fault;
  fault.kind = HeaderFaultKind::missing_column;
  fault.name = std::string(column.name);
  fault.caption = std::string(column.caption);
  fault.language = all_captions ? TableLanguage::chinese : TableLanguage::english;
  return fault;
}

// A header read against a table's columns: the column of each of its cells, and its language
// (Chinese when every column is named by its caption).
struct HeaderRead {
  std::vector<std::size_t> column_of_cell;
  TableLanguage language = TableLanguage::english;
};

// The header `cells` against `catalogue`, whose first `required` columns must be there; or why
// it is no header of that table.
template <std::size_t n>
std::variant<HeaderRead, HeaderFault> read_header(std::span<const std::string> cells,
                                                  const std::array<BillColumn, n>& catalogue,
                                                  std::size_t required) {
  auto matched = match_header_columns(cells, std::span<const BillColumn>(catalogue));
  if (auto* why = std::get_if<HeaderFault>(&matched)) return std::move(*why);
  const auto& columns = std::get<0>(matched);
  const bool all_captions = std::all_of(
      columns.begin(), columns.end(), [](const auto& m) { return m.named_by == NamedBy::caption; });
  for (std::size_t i = 0; i < required; ++i) {
    const bool present = std::any_of(columns.begin(), columns.end(),
                                     [&](const auto& m) { return m.column == &catalogue[i]; });
    if (!present) return missing_column(catalogue[i], all_captions);
  }
  HeaderRead header;
  header.language = all_captions ? TableLanguage::chinese : TableLanguage::english;
  for (const auto& m : columns) {
    header.column_of_cell.push_back(static_cast<std::size_t>(m.column - catalogue.data()));
  }
  return header;
}

}  // namespace

std::variant<TableLanguage, BillTableFailure> read_usage_table(
    const BillTableSource& source, const std::function<bool(const UsageRow&)>& row) {
  std::vector<std::size_t> column_of_cell;  // the UsageColumn of each header cell
  std::optional<TableLanguage> language;
  std::optional<HeaderFault> header_error;
  UsageRow usage;
  const auto error = read_records(
      source, [&](std::size_t line, std::span<const std::string> cells, const RecordFault& fault) {
        if (!language) {
          auto header = read_header(cells, usage_columns, 1);  // the user column
          if (auto* why = std::get_if<HeaderFault>(&header)) {
            header_error = std::move(*why);
            return false;
          }
          language = std::get<HeaderRead>(header).language;
          column_of_cell = std::move(std::get<HeaderRead>(header).column_of_cell);
          return true;
        }
        usage.line = line;
        for (std::string& cell : usage.cells) cell.clear();
        for (std::size_t i = 0; i < std::min(cells.size(), column_of_cell.size()); ++i) {
          usage.cells[column_of_cell[i]] = cells[i];
        }
        usage.malformed = malformed(cells, column_of_cell.size(), fault);
        return row(usage);
      });
  if (error) return BillTableFailure{*error, std::nullopt};
  if (header_error) return BillTableFailure{{}, std::move(header_error)};
  if (!language) return BillTableFailure{{}, HeaderFault{}};
  return *language;
}

std::variant<std::vector<ModelRow>, BillTableFailure> read_models_table(
    const BillTableSource& source) {
  std::vector<std::size_t> column_of_cell;
  bool header_read = false;
  std::optional<HeaderFault> header_error;
  std::vector<ModelRow> rows;
  const auto error = read_records(
      source, [&](std::size_t line, std::span<const std::string> cells, const RecordFault& fault) {
        if (!header_read) {
          auto header = read_header(cells, model_columns, model_columns.size());
          if (auto* why = std::get_if<HeaderFault>(&header)) {
            header_error = std::move(*why);
            return false;
          }
          column_of_cell = std::move(std::get<HeaderRead>(header).column_of_cell);
          header_read = true;
          return true;
        }
        std::array<std::string, model_columns.size()> texts;
        for (std::size_t i = 0; i < std::min(cells.size(), column_of_cell.size()); ++i) {
          texts[column_of_cell[i]] = cells[i];
        }
        ModelRow& row = rows.emplace_back();
        row.line = line;
        row.texts = FanCoilTexts{texts[0], texts[1], texts[2], texts[3]};
        if (const auto why = malformed(cells, column_of_cell.size(), fault)) {
          row.malformed = row_fault_text(*why, TableLanguage::english);
          row.malformed_chinese = row_fault_text(*why, TableLanguage::chinese);
        }
        return true;
      });
  if (error) return BillTableFailure{*error, std::nullopt};
  if (header_error) return BillTableFailure{{}, std::move(header_error)};
  if (!header_read) return BillTableFailure{{}, HeaderFault{}};
  return rows;
}

}  // namespace acfee
