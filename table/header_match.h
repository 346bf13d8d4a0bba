#pragma once
// Matching a table's header row to a catalogue of columns. Each cell names its column by the
// column's English name or by its Chinese caption (a closing "：" after the caption is accepted
// too), blanks at the ends of a cell ignored; one header may mix the two. Empty cells at the end
// of the header are dropped; an empty, unknown or repeated name anywhere else is a fault, kept as
// data and worded by header_fault_text in either language: an unknown name with the nearest
// name or caption, and a first row that names no column at all with the hint that row 1 must be
// the header.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/table_language.h"

namespace acfee {

// A cell without blanks (the space character) at its ends.
std::string_view header_cell_text(std::string_view cell);

// How a header cell named its column.
enum class NamedBy { name, caption };

template <typename Column>
struct MatchedColumn {
  const Column* column;
  NamedBy named_by;
};

enum class HeaderFaultKind {
  no_header_row,    // the first row is empty
  nameless_column,  // column `column` has no name
  unknown_column,   // column `column` is `found`, no column's name or caption
  repeated_column,  // column `column`, `found`, names `name` again
  missing_column,   // the header lacks the column `name` (`caption`)
};

struct HeaderFault {
  HeaderFaultKind kind = HeaderFaultKind::no_header_row;
  std::size_t column = 0;  // from 1
  std::string found;
  std::string name;               // the column concerned, by its name
  std::string caption;            // and by its caption
  std::string suggestion;         // an unknown column's nearest name or caption, if one is near
  bool row_is_no_header = false;  // no cell of the row names a column: a title row, or data
  TableLanguage language = TableLanguage::english;  // the header's, as far as it shows
};

// "column 2: unknown column \"power price\" (nearest: \"power-price\")" or in Chinese
// "第 2 列：未知的列\"…\"".
std::string header_fault_text(const HeaderFault& fault, TableLanguage language);

// The name or caption of `names` nearest to `text`, if it is near enough to be a slip.
std::string nearest_name(std::string_view text, std::span<const std::string_view> names);

// The language the header speaks, as far as its cells show: captions matched against names, a
// tie (or no match) told by whether the first unmatched text is Chinese.
TableLanguage header_language(std::size_t by_name, std::size_t by_caption, std::string_view text);

// The column of each header cell, in the header's order, or why the header cannot be used.
// `Column` has `name` and `caption`.
template <typename Column>
std::variant<std::vector<MatchedColumn<Column>>, HeaderFault> match_header_columns(
    std::span<const std::string> cells, std::span<const Column> catalogue) {
  constexpr std::string_view closing_colon = "：";
  std::size_t count = cells.size();
  while (count > 0 && header_cell_text(cells[count - 1]).empty()) --count;
  HeaderFault fault;
  if (count == 0) return fault;

  std::vector<MatchedColumn<Column>> matched;
  std::size_t by_caption = 0;
  const auto column_of = [&](std::string_view cell, NamedBy& named_by) -> const Column* {
    std::string_view text = header_cell_text(cell);
    if (text.ends_with(closing_colon)) text.remove_suffix(closing_colon.size());
    for (const Column& column : catalogue) {
      named_by = NamedBy::name;
      if (header_cell_text(cell) == column.name) return &column;
      named_by = NamedBy::caption;
      if (text == column.caption) return &column;
    }
    return nullptr;
  };
  for (std::size_t i = 0; i < count; ++i) {
    fault.column = i + 1;
    fault.found = cells[i];
    fault.language = header_language(matched.size() - by_caption, by_caption, cells[i]);
    if (header_cell_text(cells[i]).empty()) {
      fault.kind = HeaderFaultKind::nameless_column;
      return fault;
    }
    NamedBy named_by = NamedBy::name;
    const Column* found = column_of(cells[i], named_by);
    if (found == nullptr) {
      fault.kind = HeaderFaultKind::unknown_column;
      std::vector<std::string_view> names;
      for (const Column& column : catalogue) {
        names.push_back(column.name);
        names.push_back(column.caption);
      }
      fault.suggestion = nearest_name(header_cell_text(cells[i]), names);
      NamedBy ignored = NamedBy::name;
      fault.row_is_no_header = std::none_of(
          cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count),
          [&](const std::string& cell) { return column_of(cell, ignored) != nullptr; });
      return fault;
    }
    const bool repeated = std::any_of(matched.begin(), matched.end(),
                                      [found](const auto& m) { return m.column == found; });
    if (repeated) {
      fault.kind = HeaderFaultKind::repeated_column;
      fault.name = std::string(found->name);
      fault.caption = std::string(found->caption);
      return fault;
    }
    by_caption += named_by == NamedBy::caption ? 1 : 0;
    matched.push_back({found, named_by});
  }
  return matched;
}

}  // namespace acfee
