#include "table/header_match.h"

#include "model/quoted_text.h"

namespace acfee {

namespace {

// The code points of a UTF-8 text, so that a Chinese character counts as one.
std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80 && !points.empty()) {
      points.back() = (points.back() << 6) | (byte & 0x3F);
    } else {
      points.push_back(byte);
    }
  }
  return points;
}

std::size_t edit_distance(const std::vector<char32_t>& a, const std::vector<char32_t>& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

bool has_non_ascii(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string english(const HeaderFault& f) {
  const std::string where = "column " + std::to_string(f.column);
  switch (f.kind) {
    case HeaderFaultKind::no_header_row:
      return "the table has no header row";
    case HeaderFaultKind::nameless_column:
      return where + " has no name";
    case HeaderFaultKind::unknown_column: {
      std::string text = where + ": unknown column " + quoted_text(f.found);
      if (!f.suggestion.empty()) text += " (nearest: " + quoted_text(f.suggestion) + ")";
      if (f.row_is_no_header) {
        text +=
            "; no cell of row 1 names a column: row 1 must be the header, with no title row "
            "above it";
      }
      return text;
    }
    case HeaderFaultKind::repeated_column:
      return where + ": column " + quoted_text(f.found) + " repeats " + f.name;
    case HeaderFaultKind::missing_column:
      return "the header has no " + f.name + " column (" + f.caption + ")";
  }
  return {};
}

std::string chinese(const HeaderFault& f) {
  const std::string where = "第 " + std::to_string(f.column) + " 列";
  switch (f.kind) {
    case HeaderFaultKind::no_header_row:
      return "表格没有表头行";
    case HeaderFaultKind::nameless_column:
      return where + "没有列名";
    case HeaderFaultKind::unknown_column: {
      std::string text = where + "：未知的列" + quoted_text(f.found);
      if (!f.suggestion.empty()) text += "（最接近的是" + quoted_text(f.suggestion) + "）";
      if (f.row_is_no_header) {
        text += "；第 1 行没有一个单元格是列名：第 1 行必须是表头，表头上面不要有标题行";
      }
      return text;
    }
    case HeaderFaultKind::repeated_column:
      return where + "：列" + quoted_text(f.found) + "与前面的" + f.caption + "重复";
    case HeaderFaultKind::missing_column:
      return "表头缺少" + f.caption + "列（" + f.name + "）";
  }
  return {};
}

}  // namespace

std::string_view header_cell_text(std::string_view cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

std::string header_fault_text(const HeaderFault& fault, TableLanguage language) {
  return language == TableLanguage::chinese ? chinese(fault) : english(fault);
}

std::string nearest_name(std::string_view text, std::span<const std::string_view> names) {
  const std::vector<char32_t> typed = code_points(text);
  std::string_view nearest;
  std::size_t best = 0;
  for (const std::string_view name : names) {
    const std::vector<char32_t> candidate = code_points(name);
    const std::size_t distance = edit_distance(typed, candidate);
    // A slip changes a character or two, never most of the name.
    const std::size_t allowed = std::min<std::size_t>(2, (candidate.size() - 1) / 2);
    if (distance > allowed || (!nearest.empty() && distance >= best)) continue;
    nearest = name;
    best = distance;
  }
  return std::string(nearest);
}

TableLanguage header_language(std::size_t by_name, std::size_t by_caption, std::string_view text) {
  if (by_caption != by_name) {
    return by_caption > by_name ? TableLanguage::chinese : TableLanguage::english;
  }
  return has_non_ascii(text) ? TableLanguage::chinese : TableLanguage::english;
}

}  // namespace acfee
