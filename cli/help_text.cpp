#include "cli/help_text.h"

#include <vector>

#include "table/xlsx_writer.h"

namespace acfee {

namespace {

// The column an option's description starts at, as CLI11 lays the help out; 0 for other lines.
std::size_t description_column(std::string_view line) {
  if (!line.starts_with("  -")) return 0;
  const std::size_t gap = line.find("  ", 2);
  if (gap == std::string_view::npos) return 0;
  const std::size_t text = line.find_first_not_of(' ', gap);
  return text == std::string_view::npos ? 0 : text;
}

std::size_t leading_blanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? 0 : first;
}

void wrap_line(std::string_view line, std::size_t width, std::string& out) {
  if (display_width(line) <= static_cast<double>(width)) {
    out.append(line);
    out += '\n';
    return;
  }
  std::size_t indent = description_column(line);
  if (indent == 0 || indent > width / 2) indent = leading_blanks(line);
  std::string current;
  std::size_t at = 0;
  while (at < line.size()) {
    // A bracketed place ("[电力成本核算 — 电力单价]") stays on one line.
    const std::size_t start = line.find_first_not_of(' ', at);
    const std::size_t close =
        start != std::string_view::npos && line[start] == '[' ? line.find(']', start) : start;
    const std::size_t blank =
        line.find(' ', close == std::string_view::npos ? at + 1 : std::max(close, at + 1));
    const std::string_view word =
        line.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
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
    at = blank == std::string_view::npos ? line.size() : blank;
  }
  out += current;
  out += '\n';
}

}  // namespace

std::string wrapped_help(std::string_view help, std::size_t width) {
  std::string out;
  std::size_t at = 0;
  while (at < help.size()) {
    const std::size_t end = help.find('\n', at);
    const std::string_view line =
        help.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    wrap_line(line, width, out);
    at = end == std::string_view::npos ? help.size() : end + 1;
  }
  if (!help.ends_with('\n') && !out.empty()) out.pop_back();
  return out;
}

}  // namespace acfee
