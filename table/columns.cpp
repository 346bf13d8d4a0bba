#include "table/columns.h"

#include <algorithm>

#include "model/basis_names.h"
#include "model/field_catalogue.h"
#include "model/page_captions.h"

namespace acfee {

namespace {

// Full-width colon, several bytes long in UTF-8, so it is removed by its size and not as one char.
// An ASCII ":" does not match it.
constexpr std::string_view closing_colon = "：";

std::string_view without_colon(std::string_view caption) {
  if (caption.ends_with(closing_colon)) caption.remove_suffix(closing_colon.size());
  return caption;
}

// The fields of the catalogue in the order of the wizard, its pages and on each page its fields
// by index; between them the basis, after them the fees typed over and the plant's name.
std::array<TableColumn, 24> columns_of_the_catalogue() {
  std::array<TableColumn, 24> columns{};
  std::size_t at = 0;
  for (const CostCatalogueField& field : cost_field_catalogue) {
    columns.at(at++) = {field.name, without_colon(field.caption), ColumnKind::cost_field};
  }
  columns.at(at++) = {"basis", captions::basis_frame, ColumnKind::basis};
  for (const FanCoilCatalogueField& field : fan_coil_field_catalogue) {
    columns.at(at++) = {field.name, without_colon(field.caption), ColumnKind::fan_coil_field};
  }
  columns.at(at++) = {"usage-fee", without_colon(captions::usage_fee), ColumnKind::usage_fee};
  columns.at(at++) = {"base-fee", without_colon(captions::base_fee), ColumnKind::base_fee};
  columns.at(at) = {"plant", "名称", ColumnKind::plant};
  return columns;
}

// Trims only the ASCII space; tabs and full-width spaces stay. For "  basis " the first and last
// kept positions are 2 and 6, giving a length of 5.
std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An all-blank text has to leave here, as substr would throw with npos as its start.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct NamedColumn {
  const TableColumn* column = nullptr;
  bool by_caption = false;
};

NamedColumn column_named(std::string_view cell) {
  std::string_view name = trim_blanks(cell);
  for (const TableColumn& column : table_columns) {
    if (name == column.name) return {&column, false};
    if (name == column.caption) return {&column, true};
  }
  if (name.ends_with(closing_colon)) {
    name.remove_suffix(closing_colon.size());
    for (const TableColumn& column : table_columns) {
      if (name == column.caption) return {&column, true};
    }
  }
  return {};
}

}  // namespace

const std::array<TableColumn, 24> table_columns = columns_of_the_catalogue();

bool TableHeader::has(ColumnKind kind) const {
  return std::any_of(columns.begin(), columns.end(),
                     [kind](const TableColumn* column) { return column->kind == kind; });
}

HeaderMatch match_header(std::span<const std::string> cells) {
  std::size_t count = cells.size();
  while (count > 0 && trim_blanks(cells[count - 1]).empty()) --count;
  if (count == 0) return {std::nullopt, "the table has no header row"};

  TableHeader header;
  std::size_t by_caption = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& cell = cells[i];
    const std::string where = "column " + std::to_string(i + 1);
    if (trim_blanks(cell).empty()) return {std::nullopt, where + " has no name"};
    const auto [column, caption] = column_named(cell);
    if (column == nullptr) return {std::nullopt, where + ": unknown column \"" + cell + "\""};
    by_caption += caption ? 1 : 0;
    if (std::find(header.columns.begin(), header.columns.end(), column) != header.columns.end()) {
      return {std::nullopt,
              where + ": column \"" + cell + "\" repeats " + std::string(column->name)};
    }
    header.columns.push_back(column);
  }
  if (by_caption * 2 > count) header.language = TableLanguage::chinese;
  return {std::move(header), {}};
}

std::optional<BaseFeeMode> basis_of_cell(std::string_view cell) {
  const std::string_view text = trim_blanks(cell);
  // The two words scripts write first: every row of a table has its basis looked up.
  if (text.empty() || text == "energy") return BaseFeeMode::ByEnergy;
  if (text == "area") return BaseFeeMode::ByArea;
  return base_fee_mode_named(text);
}

std::string basis_cell_rule() {
  return std::string(captions::basis_frame) + "应为" + names_of_basis(BaseFeeMode::ByEnergy, "、") +
         "或" + names_of_basis(BaseFeeMode::ByArea, "、");
}

}  // namespace acfee
