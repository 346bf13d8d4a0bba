// Writes one generated table of plants twice, as NAME.csv and as NAME.xlsx (libxlsxwriter, in
// its constant-memory mode), with the template's columns under their captions and the very
// same cells: figures as numbers in the workbook, written in the CSV in their shortest form,
// so that pricing either file gives the same output byte for byte.
//
//   acfee_table_workbook ROWS NAME

#include <xlsxwriter.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "run/columns.h"

namespace {

// The template's columns: the plant's name first, then the rest in the wizard's order.
std::vector<const acfee::TableColumn*> template_columns() {
  std::vector<const acfee::TableColumn*> columns;
  for (const acfee::TableColumn& column : acfee::table_columns) {
    if (column.kind == acfee::ColumnKind::plant) {
      columns.insert(columns.begin(), &column);
    } else {
      columns.push_back(&column);
    }
  }
  return columns;
}

struct Cell {
  std::string text;  // "" for a cell left empty
  bool number = false;
  double value = 0;
};

Cell number(double value) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return {std::string(buffer.data(), end), true, value};
}

// Row i: the worked example with varied figures, both charging bases, a fan coil every third
// row, the fees never typed over.
Cell cell_of(const acfee::TableColumn& column, long i) {
  const std::string_view name = column.name;
  if (name == "plant") return {"大厦 " + std::to_string(i)};
  if (name == "basis") {
    return {std::string(i % 2 ? acfee::by_energy_caption : acfee::by_area_caption)};
  }
  if (name == "fan-coil-model") return {i % 3 == 0 ? "FP-" + std::to_string(68 + i % 5) : ""};
  if (i % 3 != 0 &&
      (name == "high-power-kw" || name == "middle-power-kw" || name == "low-power-kw")) {
    return {};
  }
  const struct {
    std::string_view name;
    double value;
  } figures[] = {
      {"cooling-pump-kw", 30.0 + i % 7},
      {"chilled-pump-kw", 37.0 + i % 11},
      {"cooling-tower-kw", 11.0 + i % 3},
      {"chiller-input-kw", 200.0 + i % 97},
      {"power-price", 0.5 + 0.1 * static_cast<double>(i % 5)},
      {"staff-wages", 24000.0 + i % 1000},
      {"work-days", 20.0 + i % 11},
      {"operating-profit", 5000.0 + i % 300},
      {"makeup-water", 300.0 + i % 50},
      {"water-price", 2.5 + i % 3},
      {"depreciation", 10000.0 + i % 999},
      {"maintenance-fund", 3000.0 + i % 77},
      {"management-profit", 2000.0 + i % 55},
      {"chiller-output-kw", 700.0 + i % 300},
      {"served-area", 10000.0 + i % 5000},
      {"metered-percent", 60.0 + i % 41},
      {"high-power-kw", 4.2},
      {"middle-power-kw", 3.3},
      {"low-power-kw", 2.4},
  };
  for (const auto& figure : figures) {
    if (figure.name == name) return number(figure.value);
  }
  return {};
}

void write_csv_cell(std::ostream& out, const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) {
    out << text;
    return;
  }
  out << '"';
  for (const char c : text) out << (c == '"' ? "\"\"" : std::string(1, c));
  out << '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: acfee_table_workbook ROWS NAME\n";
    return 2;
  }
  const long rows = std::stol(argv[1]);
  const std::string name = argv[2];
  const auto columns = template_columns();

  std::ofstream csv(name + ".csv", std::ios::binary);
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.use_zip64 = LXW_TRUE;
  lxw_workbook* workbook = workbook_new_opt((name + ".xlsx").c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);

  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string caption(columns[c]->caption);
    if (c > 0) csv << ',';
    write_csv_cell(csv, caption);
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), caption.c_str(), nullptr);
  }
  csv << '\n';
  for (long i = 1; i <= rows; ++i) {
    const auto row = static_cast<lxw_row_t>(i);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Cell cell = cell_of(*columns[c], i);
      if (c > 0) csv << ',';
      write_csv_cell(csv, cell.text);
      const auto column = static_cast<lxw_col_t>(c);
      if (cell.number) {
        worksheet_write_number(sheet, row, column, cell.value, nullptr);
      } else if (!cell.text.empty()) {
        worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
      }
    }
    csv << '\n';
  }
  const bool written = workbook_close(workbook) == LXW_NO_ERROR && csv.flush();
  if (!written) std::cerr << "cannot write " << name << ".csv or .xlsx\n";
  return written ? 0 : 1;
}
