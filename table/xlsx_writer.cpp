#include "table/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace acfee {

namespace {

// Wide characters: Hangul Jamo, CJK and full-width forms, as East Asian Width counts them
// roughly; a column sized by this fits its header.
bool is_wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

double display_width(std::string_view utf8) {
  double width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    width += is_wide(c) ? 2 : 1;
    i += length;
  }
  return width;
}

XlsxWriter::XlsxWriter(const std::filesystem::path& path, std::string shown_name)
    : shown_name_(std::move(shown_name)),
      path_text_(path.string()),
      // The row data waits in temporary files beside the output, not in a possibly small /tmp.
      temp_dir_(path.has_parent_path() ? path.parent_path().string() : std::string(".")) {}

XlsxWriter::~XlsxWriter() {
  // A workbook never finished is closed all the same, so its temporary files go away.
  if (workbook_ != nullptr) workbook_close(workbook_);
}

// The workbook comes into being with the header, not before: libxlsxwriter (1.1.4) never closes
// the temporary file of a constant-memory worksheet that holds no cell, so a run that stops
// before its header would keep that file open, and on Windows undeletable, until the process
// ends.
bool XlsxWriter::open() {
  if (workbook_ != nullptr || failed()) return !failed();
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = temp_dir_.data();
  options.use_zip64 = LXW_TRUE;
  workbook_ = workbook_new_opt(path_text_.c_str(), &options);
  if (workbook_ != nullptr) sheet_ = workbook_add_worksheet(workbook_, nullptr);
  if (sheet_ == nullptr) error_ = "cannot write " + shown_name_;
  return !failed();
}

void XlsxWriter::check(int status, std::string_view what) {
  if (status == LXW_NO_ERROR || !error_.empty()) return;
  error_ = "cannot write " + shown_name_ + ": " + std::string(what) + ": " +
           lxw_strerror(static_cast<lxw_error>(status));
}

void XlsxWriter::header(std::span<const std::string> names) {
  if (!open()) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto column = static_cast<lxw_col_t>(i);
    // A little over the header's width, and never narrower than the default column.
    const double width = std::max(8.43, display_width(names[i]) + 2);
    check(worksheet_set_column(sheet_, column, column, width, nullptr), "header");
    check(worksheet_write_string(sheet_, 0, column, names[i].c_str(), nullptr), "header");
  }
  worksheet_freeze_panes(sheet_, 1, 0);
  row_ = 1;
}

void XlsxWriter::row(std::span<const TableCell> cells) {
  if (failed()) return;
  const std::string where = "row " + std::to_string(row_);
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto column = static_cast<lxw_col_t>(i);
    const TableCell cell = typed_input_cell(cells[i]);
    if (cell.text.empty()) continue;
    if (cell.is_number) {
      check(worksheet_write_number(sheet_, row_, column, cell.value, nullptr), where);
    } else {
      text.assign(cell.text);
      check(worksheet_write_string(sheet_, row_, column, text.c_str(), nullptr), where);
    }
  }
  ++row_;
}

bool XlsxWriter::finish() {
  // Nothing is written without a header, and claiming a file was would be false.
  if (workbook_ == nullptr && row_ == 0 && !failed()) {
    error_ = "cannot write " + shown_name_ + ": the table has no header";
  }
  if (workbook_ != nullptr) {
    const lxw_error status = workbook_close(workbook_);
    workbook_ = nullptr;
    check(status, "closing the workbook");
  }
  return !failed();
}

}  // namespace acfee
