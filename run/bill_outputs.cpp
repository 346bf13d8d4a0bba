#include "run/bill_outputs.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "bill/capitals.h"
#include "bill/settlement_lines.h"
#include "model/quoted_text.h"
#include "table/xlsx_writer.h"

namespace acfee {

namespace {

using Json = nlohmann::ordered_json;

NumberShown shown_as(CellKind kind) {
  if (kind == CellKind::amount) return NumberShown::amount;
  if (kind == CellKind::price) return NumberShown::price;
  return NumberShown::general;
}

// A spreadsheet keeps and shows a number to 15 significant digits: a figure of more stays text,
// so that no fen of it is lost.
bool fits_a_spreadsheet_number(std::string_view text) {
  std::size_t digits = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || (digits == 0 && c == '0')) continue;
    ++digits;
  }
  return digits <= 15;
}

// The writer's cells over `texts`: the number columns as numbers, so a spreadsheet stores them
// as numbers (a figure of at most 15 digits is the double nearest to it), amounts shown with
// two decimals and prices in the "0.00#" form, as written; a longer figure as its text.
template <std::size_t n>
void put_cells(const std::array<OutputColumn, n>& columns, const std::array<std::string, n>& texts,
               std::vector<TableCell>& cells) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& text = texts[i];
    TableCell cell{text};
    cell.shown = shown_as(columns[i].kind);
    if (columns[i].kind != CellKind::text && !text.empty() && fits_a_spreadsheet_number(text)) {
      double value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error == std::errc{} && end == text.data() + text.size()) {
        cell.is_number = true;
        cell.value = value;
      }
    }
    cells[i] = cell;
  }
}

Json cell_json(const std::string& text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

}  // namespace

// Each column as wide as its widest cell, so that a workbook shows every text whole.
template <std::size_t n>
void widen_to(TableWriter& writer, const std::array<std::string, n>& texts) {
  for (std::size_t i = 0; i < n; ++i) writer.widen(i, display_width(texts[i]));
}

void widen_columns(TableWriter& writer, std::span<const Bill> bills, const BillFees& fees,
                   TableLanguage language, bool lines) {
  if (!lines) {
    BillCells texts;
    for (const Bill& bill : bills) {
      bill_cells(bill, language, texts);
      widen_to(writer, texts);
    }
    return;
  }
  BillLineCells texts;
  for (const Bill& bill : bills) {
    for (const BillLine& line : bill.lines) {
      bill_line_cells(bill, line, fees, language, texts);
      widen_to(writer, texts);
    }
  }
}

void write_bills_table(TableWriter& writer, std::span<const Bill> bills, const BillFees& fees,
                       TableLanguage language, bool lines) {
  std::vector<TableCell> cells;
  if (writer.keeps_widths()) widen_columns(writer, bills, fees, language, lines);
  if (!lines) {
    writer.header(header_of(bill_columns, language));
    cells.resize(bill_columns.size());
    BillCells texts;
    for (const Bill& bill : bills) {
      bill_cells(bill, language, texts);
      put_cells(bill_columns, texts, cells);
      writer.row(cells);
      if (writer.failed()) return;
    }
    return;
  }
  writer.header(header_of(bill_line_columns, language));
  cells.resize(bill_line_columns.size());
  BillLineCells texts;
  for (const Bill& bill : bills) {
    for (const BillLine& line : bill.lines) {
      bill_line_cells(bill, line, fees, language, texts);
      put_cells(bill_line_columns, texts, cells);
      writer.row(cells);
      if (writer.failed()) return;
    }
  }
}

Json bill_json(const Bill& bill, const BillFees& fees) {
  BillCells texts;
  bill_cells(bill, TableLanguage::english, texts);
  Json json = Json::object();
  for (std::size_t i = 0; i < bill_columns.size(); ++i) {
    const std::string_view name = bill_columns[i].name;
    if (name == "items") {
      json[name] = bill.items;
    } else if (name == "messages") {
      json[name] = bill_messages(bill, TableLanguage::english);
    } else {
      json[name] = cell_json(texts[i]);
    }
  }
  Json lines = Json::array();
  BillLineCells line_texts;
  for (const BillLine& line : bill.lines) {
    bill_line_cells(bill, line, fees, TableLanguage::english, line_texts);
    Json item = Json::object();
    for (std::size_t i = 0; i < bill_line_columns.size(); ++i) {
      const std::string_view name = bill_line_columns[i].name;
      if (name == "user" || name == "status") continue;  // the bill's own
      if (name == "line") {
        item[name] = line.line;
      } else if (name == "messages") {
        item[name] = line.fault ? Json::array({row_fault_text(*line.fault, TableLanguage::english)})
                                : Json::array();
      } else {
        item[name] = cell_json(line_texts[i]);
      }
    }
    lines.push_back(std::move(item));
  }
  json["lines"] = std::move(lines);
  return json;
}

Json settlement_json(const Settlement& settlement) {
  Json json = Json::object();
  for (const SettlementLine& line : settlement_lines(settlement)) {
    if (!line.figure) {
      json[line.name] = nullptr;
    } else if (line.kind == FigureKind::count) {
      json[line.name] = std::stoull(*line.figure);
    } else {
      json[line.name] = *line.figure;
    }
  }
  return json;
}

void print_bills_plain(std::span<const Bill> bills, TableLanguage language, std::ostream& out) {
  for (const Bill& bill : bills) {
    // A user's name from the table reaches a terminal escaped, never as a command.
    out << "用户 " << escaped_for_message(bill.user) << "：";
    if (bill.issued()) {
      out << yuan_text(bill.total_fen()) << " 元（" << amount_in_capitals(bill.total_fen())
          << "）\n";
      continue;
    }
    out << "未开具\n";
    for (const RowFault& fault : bill.faults) {
      out << "  " << row_fault_text(fault, language) << '\n';
    }
  }
}

void print_settlement_plain(const Settlement& settlement, std::ostream& out) {
  for (const SettlementLine& line : settlement_lines(settlement)) {
    out << line.caption << "：";
    if (line.figure) {
      out << *line.figure << ' ' << line.unit << '\n';
    } else {
      out << line.none_text << '\n';
    }
  }
  out << plant_cost_explanation << '\n';
}

}  // namespace acfee
