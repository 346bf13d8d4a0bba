#pragma once
// Matching a table's header row to a catalogue of columns. Each cell names its column by the
// column's English name or by its Chinese caption (a closing "：" after the caption is accepted
// too), blanks at the ends of a cell ignored; one header may mix the two. Empty cells at the end
// of the header are dropped; an empty, unknown or repeated name anywhere else is an error.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// The column of each header cell, in the header's order, or why the header cannot be used.
// `Column` has `name` and `caption`.
template <typename Column>
std::variant<std::vector<MatchedColumn<Column>>, std::string> match_header_columns(
    std::span<const std::string> cells, std::span<const Column> catalogue) {
  constexpr std::string_view closing_colon = "：";
  std::size_t count = cells.size();
  while (count > 0 && header_cell_text(cells[count - 1]).empty()) --count;
  if (count == 0) return std::string("the table has no header row");

  std::vector<MatchedColumn<Column>> matched;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string where = "column " + std::to_string(i + 1);
    std::string_view text = header_cell_text(cells[i]);
    if (text.empty()) return where + " has no name";
    if (text.ends_with(closing_colon)) text.remove_suffix(closing_colon.size());
    const Column* found = nullptr;
    NamedBy named_by = NamedBy::name;
    for (const Column& column : catalogue) {
      if (header_cell_text(cells[i]) == column.name) {
        found = &column;
        break;
      }
      if (text == column.caption) {
        found = &column;
        named_by = NamedBy::caption;
        break;
      }
    }
    if (found == nullptr) return where + ": unknown column \"" + cells[i] + "\"";
    const bool repeated = std::any_of(matched.begin(), matched.end(),
                                      [found](const auto& m) { return m.column == found; });
    if (repeated) {
      return where + ": column \"" + cells[i] + "\" repeats " + std::string(found->name);
    }
    matched.push_back({found, named_by});
  }
  return matched;
}

}  // namespace acfee
