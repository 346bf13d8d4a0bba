#include "run/table_progress.h"

#include <cmath>
#include <cstdio>

namespace acfee {

namespace {

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

}  // namespace

std::size_t terminal_width(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    width += byte >= 0xE0 ? 2 : 1;
  }
  return width;
}

TableProgress::TableProgress(std::ostream& out, Clock clock, std::uintmax_t size, Position position)
    : out_(out), clock_(std::move(clock)), size_(size), position_(std::move(position)) {
  start_ = clock_();
  shown_ = start_;
}

void TableProgress::look(std::size_t rows) {
  const auto now = clock_();
  if (now - shown_ < interval) return;
  shown_ = now;
  show(text(rows, now - start_, position_ ? position_() : 0));
}

std::string TableProgress::text(std::size_t rows, std::chrono::duration<double> elapsed,
                                std::uintmax_t read) const {
  const double seconds = elapsed.count();
  const std::string per_second =
      std::to_string(seconds > 0 ? static_cast<std::uintmax_t>(std::llround(rows / seconds)) : 0);
  const std::string share =
      size_ > 0 ? std::to_string(std::min<std::uintmax_t>(read, size_) * 100 / size_) + "%" : "";
  if (language_ == TableLanguage::chinese) {
    std::string line = "acfee-calc: 已处理 " + std::to_string(rows) + " 行，每秒 " + per_second +
                       " 行，已用 " + seconds_text(seconds) + " 秒";
    if (!share.empty()) line += "，已读 " + share;
    return line;
  }
  std::string line = "acfee-calc: " + std::to_string(rows) + " rows, " + per_second + " rows/s, " +
                     seconds_text(seconds) + " s";
  if (!share.empty()) line += ", " + share + " read";
  return line;
}

void TableProgress::show(const std::string& line) {
  const std::size_t width = terminal_width(line);
  std::string written = "\r" + line;
  if (width < width_) written.append(width_ - width, ' ');
  width_ = width;
  out_ << written << std::flush;
}

void TableProgress::finish() {
  if (width_ == 0) return;
  out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

}  // namespace acfee
