#include "run/table_template.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/basis_names.h"
#include "run/columns.h"

namespace acfee {

namespace {

// The worked example, by column name; a column not listed is left empty (the fees typed over).
struct ExampleCell {
  std::string_view column;
  std::string_view text;
};

constexpr ExampleCell worked_example[] = {
    {"plant", "示例"},
    {"cooling-pump-kw", "30"},
    {"chilled-pump-kw", "37"},
    {"cooling-tower-kw", "11"},
    {"chiller-input-kw", "200"},
    {"power-price", "0.8"},
    {"staff-wages", "24000"},
    {"work-days", "30"},
    {"operating-profit", "5000"},
    {"makeup-water", "300"},
    {"water-price", "3"},
    {"depreciation", "10000"},
    {"maintenance-fund", "3000"},
    {"management-profit", "2000"},
    {"chiller-output-kw", "700"},
    {"served-area", "10000"},
    {"metered-percent", "70"},
    {"basis", by_energy_caption},
    {"fan-coil-model", "FP-68"},
    {"high-power-kw", "4.2"},
    {"middle-power-kw", "3.3"},
    {"low-power-kw", "2.4"},
};

std::string_view example_text(std::string_view column) {
  for (const ExampleCell& cell : worked_example) {
    if (cell.column == column) return cell.text;
  }
  return {};
}

// Shown while a cell of the basis column is selected; the library takes 255 characters at most.
std::string basis_prompt() {
  return names_of_basis(BaseFeeMode::ByEnergy, "、") + "；" +
         names_of_basis(BaseFeeMode::ByArea, "、") + "；空白即" + std::string(by_energy_caption);
}

}  // namespace

void write_table_template(TableWriter& writer) {
  // The plant's name first, then the columns in the wizard's order.
  std::vector<const TableColumn*> columns;
  for (const TableColumn& column : table_columns) {
    if (column.kind == ColumnKind::plant)
      columns.insert(columns.begin(), &column);
    else
      columns.push_back(&column);
  }
  std::vector<std::string> header;
  std::vector<TableCell> example;
  for (const TableColumn* column : columns) {
    header.emplace_back(column->caption);
    example.push_back(input_cell(example_text(column->name)));
  }
  writer.header(header);
  // The basis column offers every name it takes (a workbook only).
  const auto basis = std::find_if(columns.begin(), columns.end(), [](const TableColumn* column) {
    return column->kind == ColumnKind::basis;
  });
  std::vector<std::string> names;
  for (const BasisName& name : basis_names) names.emplace_back(name.name);
  writer.offer_choices(static_cast<std::size_t>(basis - columns.begin()), names, basis_prompt(),
                       basis_cell_rule());
  writer.row(example);
}

}  // namespace acfee
