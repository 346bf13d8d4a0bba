#include "run/bill_templates.h"

#include <array>
#include <string>
#include <vector>

#include "bill/bill_columns.h"

namespace acfee {

namespace {

template <std::size_t n>
void write_example(TableWriter& writer, const std::array<BillColumn, n>& columns,
                   std::span<const std::array<std::string_view, n>> rows) {
  std::vector<std::string> header;
  for (const BillColumn& column : columns) header.emplace_back(column.caption);
  writer.header(header);
  std::vector<TableCell> cells(n);
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < n; ++i) cells[i] = input_cell(row[i]);
    writer.row(cells);
  }
}

// Two households with fan-coil units (one of them on two rows), and a shop on an energy meter
// with both base-fee quantities, so the example bills under either basis.
constexpr std::array<std::array<std::string_view, usage_column_count>, 4> usage_example{{
    {"1-101", "客厅", "FP-68", "2", "10.5", "20", "3.25", "", "", ""},
    {"1-102", "", "FP-34", "1", "0", "12", "30", "", "", ""},
    {"1-101", "卧室", "FP-34", "1", "4", "0", "18.5", "", "", ""},
    {"商铺A", "电表 3", "", "", "", "", "", "1234.567", "10", "250"},
}};

constexpr std::array<std::array<std::string_view, 4>, 2> models_example{{
    {"FP-68", "4.2", "3.3", "2.4"},
    {"FP-34", "2.1", "1.7", "1.2"},
}};

}  // namespace

void write_usage_template(TableWriter& writer) {
  write_example(writer, usage_columns,
                std::span<const std::array<std::string_view, usage_column_count>>(usage_example));
}

void write_models_template(TableWriter& writer) {
  write_example(writer, model_columns,
                std::span<const std::array<std::string_view, 4>>(models_example));
}

}  // namespace acfee
