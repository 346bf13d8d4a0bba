#include "run/columns.h"

#include <algorithm>

#include "model/basis_names.h"
#include "model/field_catalogue.h"
#include "model/page_captions.h"
#include "table/header_match.h"

namespace acfee {

namespace {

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

}  // namespace

const std::array<TableColumn, 24> table_columns = columns_of_the_catalogue();

bool TableHeader::has(ColumnKind kind) const {
  return std::any_of(columns.begin(), columns.end(),
                     [kind](const TableColumn* column) { return column->kind == kind; });
}

HeaderMatch match_header(std::span<const std::string> cells) {
  auto matched = match_header_columns(cells, std::span<const TableColumn>(table_columns));
  if (auto* fault = std::get_if<HeaderFault>(&matched)) {
    return {std::nullopt, header_fault_text(*fault, fault->language)};
  }
  TableHeader header;
  std::size_t by_caption = 0;
  for (const auto& column : std::get<0>(matched)) {
    header.columns.push_back(column.column);
    by_caption += column.named_by == NamedBy::caption ? 1 : 0;
  }
  if (by_caption * 2 > header.columns.size()) header.language = TableLanguage::chinese;
  return {std::move(header), {}};
}

std::optional<BaseFeeMode> basis_of_cell(std::string_view cell) {
  const std::string_view text = header_cell_text(cell);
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
