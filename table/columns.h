#pragma once
// The columns a plant table may have. Each is named by its option name without the dashes or by
// the caption of its field as the page shows it (without the closing "：", though that is
// accepted too); one file may mix the two kinds.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/base_fee_mode.h"
#include "model/page_captions.h"

namespace acfee {

enum class ColumnKind {
  cost_field,      // one field of a cost page
  basis,           // the charging basis
  fan_coil_field,  // one field of the fan-coil parameter page
  usage_fee,       // the usage fee typed over on the result page
  base_fee,        // the base fee typed over on the result page
  plant,           // the row's name, copied through
};

struct TableColumn {
  std::string_view name;     // the option name without its dashes
  std::string_view caption;  // the field's caption without its closing "："
  ColumnKind kind;
};

extern const std::array<TableColumn, 24> table_columns;

// The header cells matched to their columns, one per cell, in the header's order.
struct TableHeader {
  std::vector<const TableColumn*> columns;
  [[nodiscard]] bool has(ColumnKind kind) const;
};

// The columns of `cells` (blanks at the ends of a cell ignored, empty cells at the end of the
// header dropped), or why the header cannot be used: an unknown, nameless or repeated column.
struct HeaderMatch {
  std::optional<TableHeader> header;
  std::string error;
};
HeaderMatch match_header(std::span<const std::string> cells);

// The charging basis a basis cell names: "energy" or "area", or the two options' captions, blanks
// at the ends ignored; an empty cell is energy, as an option left out is. Nothing for other texts.
std::optional<BaseFeeMode> basis_of_cell(std::string_view cell);

// The caption of each charging basis, as its option button shows it.
inline constexpr std::string_view by_energy_caption = captions::by_energy;
inline constexpr std::string_view by_area_caption = captions::by_area;

}  // namespace acfee
