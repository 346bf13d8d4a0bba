#include "cli/help_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "table/xlsx_writer.h"

namespace acfee {

namespace {

// The column an option's description starts at, as CLI11 lays the help out; 0 for other lines.
// With `any_term`, also that of a term of the footer's lists ("  2  某个字段不被接受").
std::size_t description_column(std::string_view line, bool any_term) {
  if (!line.starts_with(any_term ? "  " : "  -") || line.starts_with("   ")) return 0;
  const std::size_t gap = line.find("  ", 2);
  if (gap == std::string_view::npos) return 0;
  const std::size_t text = line.find_first_not_of(' ', gap);
  return text == std::string_view::npos ? 0 : text;
}

std::size_t leading_blanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? 0 : first;
}

std::size_t character_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// Chinese text has no blanks: a line may also break beside a wide character, but never before a
// closing mark nor after an opening one.
bool closes(std::string_view character) {
  constexpr std::array<std::string_view, 19> marks{",", ".",  ";",  ":",  ")",  "]",  "!",
                                                   "?", "，", "。", "、", "；", "：", "）",
                                                   "”", "」", "！", "？", "》"};
  return std::find(marks.begin(), marks.end(), character) != marks.end();
}

bool opens(std::string_view character) {
  constexpr std::array<std::string_view, 5> marks{"(", "（", "“", "「", "《"};
  return std::find(marks.begin(), marks.end(), character) != marks.end();
}

// The end of the piece from `at` (its leading blanks included) that no line break may split: up
// to the next blank, or with `beside_wide` to the next break beside a wide character. A bracketed
// place ("[电力成本核算 — 电力单价]") stays whole.
std::size_t piece_end(std::string_view line, std::size_t at, bool beside_wide) {
  std::size_t i = line.find_first_not_of(' ', at);
  if (i == std::string_view::npos) return line.size();
  if (line[i] == '[') {
    const std::size_t close = line.find(']', i);
    if (close != std::string_view::npos) i = close;
  }
  bool first = true;
  bool previous_wide = false;
  bool previous_opens = false;
  while (i < line.size() && line[i] != ' ') {
    const std::string_view character = line.substr(i, character_length(line[i]));
    const bool wide = display_width(character) > 1;
    if (beside_wide && !first && !previous_opens && !closes(character) && (wide || previous_wide))
      break;
    first = false;
    previous_wide = wide;
    previous_opens = opens(character);
    i += character.size();
  }
  return std::min(i, line.size());
}

void wrap_line(std::string_view line, std::size_t width, bool beside_wide, std::string& out) {
  if (display_width(line) <= static_cast<double>(width)) {
    out.append(line);
    out += '\n';
    return;
  }
  std::size_t indent = description_column(line, beside_wide);
  if (indent == 0 || indent > width / 2) indent = leading_blanks(line);
  std::string current;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = piece_end(line, at, beside_wide);
    const std::string_view word = line.substr(at, end - at);
    const bool fits = display_width(current) + display_width(word) <= static_cast<double>(width);
    if (!fits && !current.empty() && current.find_first_not_of(' ') != std::string::npos) {
      out += current;
      out += '\n';
      current.assign(indent, ' ');
      std::string_view rest = word;
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      current.append(rest);
    } else {
      current.append(word);
    }
    at = end;
  }
  out += current;
  out += '\n';
}

}  // namespace

std::string wrapped_help(std::string_view help, TableLanguage language, std::size_t width) {
  std::string out;
  std::size_t at = 0;
  while (at < help.size()) {
    const std::size_t end = help.find('\n', at);
    const std::string_view line =
        help.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    wrap_line(line, width, language == TableLanguage::chinese, out);
    at = end == std::string_view::npos ? help.size() : end + 1;
  }
  if (!help.ends_with('\n') && !out.empty()) out.pop_back();
  return out;
}

}  // namespace acfee
