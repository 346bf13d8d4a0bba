#include "cli/progress_line.h"

#include <string>

#include "cli/table_lines.h"

namespace acfee {

std::size_t terminal_width(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    width += byte >= 0xE0 ? 2 : 1;
  }
  return width;
}

void ProgressLine::show(const TableProgressState& state) {
  const std::string line = progress_line_of(state);
  const std::size_t width = terminal_width(line);
  std::string written = "\r" + line;
  if (width < width_) written.append(width_ - width, ' ');
  width_ = width;
  out_ << written << std::flush;
}

void ProgressLine::finish() {
  if (width_ == 0) return;
  out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

}  // namespace acfee
