#pragma once
// The columns a plant table may have. Each is named by its option name without the dashes or by
// the caption of its field as the page shows it (without the closing "：", though that is
// accepted too); one file may mix the two kinds.
//
// The kind most of the header's columns are named by is the table's language: a table headed by
// the captions, as the template is, is priced in Chinese; one headed by option names, as scripts
// write it, in English. A tie is English, the form scripts rely on.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/base_fee_mode.h"
#include "model/page_captions.h"
#include "model/table_language.h"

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
  TableLanguage language = TableLanguage::english;
  [[nodiscard]] bool has(ColumnKind kind) const;
};

// The columns of `cells` (blanks at the ends of a cell ignored, empty cells at the end of the
// header dropped), or why the header cannot be used: an unknown, nameless or repeated column.
struct HeaderMatch {
  std::optional<TableHeader> header;
  std::string error;
};
HeaderMatch match_header(std::span<const std::string> cells);

// The charging basis a basis cell names (one of basis_names), blanks at the ends ignored; an empty
// cell is energy, as an option left out is. Nothing for other texts.
std::optional<BaseFeeMode> basis_of_cell(std::string_view cell);

// What a basis cell may hold, said in Chinese:
// "选择取基本方式应为energy、按能量取基本费、能量或area、…".
std::string basis_cell_rule();

// The caption of each charging basis, as its option button shows it.
inline constexpr std::string_view by_energy_caption = captions::by_energy;
inline constexpr std::string_view by_area_caption = captions::by_area;

}  // namespace acfee
