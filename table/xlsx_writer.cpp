#include "table/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif
#include <fcntl.h>

#include "model/file_paths.h"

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

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// True when `text` at `at` begins `_x`, one to four hex digits and `_`: Excel decodes four digits
// as any character, LibreOffice fewer too (as a control character or the underscore). A NUL
// closes a pattern too, as it is stored as an escape that begins with an underscore.
bool is_escape_pattern(std::string_view text, std::size_t at) {
  if (text.size() - at < 4 || text[at + 1] != 'x') return false;
  std::size_t digits = 0;
  while (digits < 4 && at + 2 + digits < text.size() && is_hex_digit(text[at + 2 + digits])) {
    ++digits;
  }
  return digits > 0 && at + 2 + digits < text.size() &&
         (text[at + 2 + digits] == '_' || text[at + 2 + digits] == '\0');
}

// libxlsxwriter prints lines of its own on the C library's standard error when it cannot make
// or fill its files (a full disk, say), besides returning the error, which the program reports
// in its own words. While it works on the files, that stream goes to the null device.
class LibraryQuiet {
 public:
  LibraryQuiet() {
#ifdef _WIN32
    constexpr const char* null_device = "NUL";
#else
    constexpr const char* null_device = "/dev/null";
#endif
    std::fflush(stderr);
    saved_ = dup(fileno(stderr));
    const int null = ::open(null_device, O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, fileno(stderr));
    if (null >= 0) close(null);
  }
  ~LibraryQuiet() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, fileno(stderr));
    close(saved_);
  }
  LibraryQuiet(const LibraryQuiet&) = delete;
  LibraryQuiet& operator=(const LibraryQuiet&) = delete;

 private:
  int saved_ = -1;
};

// The errors of making the files themselves, not of what goes into them. The system's reason is
// in errno when the write that failed was the library's last call; not always (its temporary
// files, made after, clear errno), and not on Windows, where its zip files are written by the
// C library's fopen.
bool is_file_error(int status) {
  return status >= LXW_ERROR_CREATING_XLSX_FILE && status <= LXW_ERROR_ZIP_CLOSE;
}

std::string with_thousands(unsigned count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

void stored_text(std::string_view text, std::string& stored) {
  stored.clear();
  std::size_t done = 0;
  for (std::size_t at = text.find_first_of(std::string_view("_\0", 2));
       at != std::string_view::npos; at = text.find_first_of(std::string_view("_\0", 2), at + 1)) {
    if (text[at] == '\0') {
      // The library takes C strings, so a NUL would end the cell: it is stored as the escape
      // the library writes for the other control characters.
      stored.append(text.substr(done, at - done)).append("_x0000_");
      done = at + 1;
      continue;
    }
    if (!is_escape_pattern(text, at)) continue;
    stored.append(text.substr(done, at - done)).append("_x005F");
    done = at;  // the pattern's own underscore follows, then its letters
  }
  stored.append(text.substr(done));
}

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

XlsxWriter::XlsxWriter(const std::filesystem::path& path, std::string shown_name,
                       unsigned row_limit)
    : path_(path), shown_name_(std::move(shown_name)), row_limit_(row_limit) {}

XlsxWriter::~XlsxWriter() {
  // A workbook never finished is closed all the same, so its temporary files go away.
  if (workbook_ == nullptr) return;
  const LibraryQuiet quiet;
  workbook_close(workbook_);
}

// The workbook comes into being with the header, not before: libxlsxwriter (1.1.4) never closes
// the temporary file of a constant-memory worksheet that holds no cell, so a run that stops
// before its header would keep that file open, and on Windows undeletable, until the process
// ends.
bool XlsxWriter::open() {
  if (workbook_ != nullptr || failed()) return !failed();
  if (!can_open()) return false;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = temp_dir_.data();
  options.use_zip64 = LXW_TRUE;
  int reason = 0;
  {
    const LibraryQuiet quiet;
    errno = 0;
    workbook_ = workbook_new_opt(path_text_.c_str(), &options);
    if (workbook_ != nullptr) sheet_ = workbook_add_worksheet(workbook_, nullptr);
    reason = errno;
  }
  if (sheet_ == nullptr) {
    error_ = "cannot write " + shown_name_ +
             (reason != 0 ? ": " + std::string(std::strerror(reason)) : "");
  }
  return !failed();
}

// The library reports a file it cannot make with lines of its own on standard error and no
// reason the program could give. So the file is made here first, by the path's own form, and
// the library gets a narrow name known to open it.
bool XlsxWriter::can_open() {
  errno = 0;
  std::FILE* file = open_file(path_, "wb");
  if (file == nullptr || std::fclose(file) != 0) {
    error_ = "cannot write " + shown_name_ + ": " + std::strerror(errno);
    return false;
  }
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
  const std::optional<std::string> file_name = narrow_name_of(path_);
  const std::optional<std::string> folder_name = narrow_name_of(folder);
  if (!file_name || !folder_name) {
    error_ = "cannot write " + shown_name_ +
             ": the XLSX library cannot open a file of this name on this system; choose a "
             "folder whose name the system's code page holds, or write CSV";
    return false;
  }
  path_text_ = *file_name;
  // The row data waits in temporary files beside the output, not in a possibly small /tmp.
  temp_dir_ = *folder_name;
  return true;
}

void XlsxWriter::check(int status, std::string_view what, int reason) {
  if (status == LXW_NO_ERROR || !error_.empty()) return;
  if (is_file_error(status)) {
    error_ = "cannot write " + shown_name_ + ": " +
             (reason != 0 ? std::strerror(reason) : "the file could not be written whole");
    return;
  }
  error_ = "cannot write " + shown_name_ + ": " + std::string(what) + ": " +
           lxw_strerror(static_cast<lxw_error>(status));
}

void XlsxWriter::widen(std::size_t column, double characters) {
  if (widths_.size() <= column) widths_.resize(column + 1);
  widths_[column] = std::max(widths_[column], characters);
}

lxw_format* XlsxWriter::format_of(const TableCell& cell) {
  if (cell.shown == NumberShown::general || workbook_ == nullptr) return nullptr;
  std::string pattern = "0.00";
  if (cell.shown == NumberShown::price) {
    const std::size_t point = cell.text.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : cell.text.size() - point - 1;
    pattern += std::string(std::max<std::size_t>(decimals, 3) - 2, '#');
  }
  auto [found, added] = formats_.try_emplace(pattern, nullptr);
  if (added) {
    found->second = workbook_add_format(workbook_);
    if (found->second != nullptr) format_set_num_format(found->second, pattern.c_str());
  }
  return found->second;
}

void XlsxWriter::header(std::span<const std::string> names) {
  if (!open()) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto column = static_cast<lxw_col_t>(i);
    // A little over the header's width (or the content's, when told), never narrower than the
    // default column.
    const double asked = i < widths_.size() ? widths_[i] : 0;
    const double width = std::max({8.43, display_width(names[i]) + 2, asked + 2});
    check(worksheet_set_column(sheet_, column, column, width, nullptr), "header");
    stored_text(names[i], text_);
    check(worksheet_write_string(sheet_, 0, column, text_.c_str(), nullptr), "header");
  }
  worksheet_freeze_panes(sheet_, 1, 0);
  row_ = 1;
}

void XlsxWriter::row(std::span<const TableCell> cells) {
  if (failed()) return;
  if (row_ >= row_limit_) {
    error_ = "cannot write " + shown_name_ + ": the table has more rows than a worksheet holds (" +
             with_thousands(row_limit_) + " with the header); write it as CSV instead";
    return;
  }
  const std::string where = "row " + std::to_string(row_);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto column = static_cast<lxw_col_t>(i);
    const TableCell cell = typed_input_cell(cells[i]);
    if (cell.text.empty()) continue;
    if (cell.is_number) {
      check(worksheet_write_number(sheet_, row_, column, cell.value, format_of(cell)), where);
    } else {
      stored_text(cell.text, text_);
      check(worksheet_write_string(sheet_, row_, column, text_.c_str(), nullptr), where);
    }
  }
  ++row_;
}

void XlsxWriter::offer_choices(std::size_t column, std::span<const std::string> choices,
                               std::string_view prompt, std::string_view refusal) {
  if (failed() || sheet_ == nullptr) return;
  // The library takes C strings; it copies them into the sheet.
  std::vector<std::string> texts(choices.begin(), choices.end());
  std::vector<char*> list;
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  std::string prompt_text(prompt);
  std::string refusal_text(refusal);
  lxw_data_validation validation{};
  validation.validate = LXW_VALIDATION_TYPE_LIST;
  validation.value_list = list.data();
  validation.input_message = prompt_text.data();
  validation.error_message = refusal_text.data();
  validation.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
  const auto at = static_cast<lxw_col_t>(column);
  check(worksheet_data_validation_range(sheet_, 1, at, static_cast<lxw_row_t>(row_limit_ - 1), at,
                                        &validation),
        "choices");
}

bool XlsxWriter::finish() {
  // Nothing is written without a header, and claiming a file was would be false.
  if (workbook_ == nullptr && row_ == 0 && !failed()) {
    error_ = "cannot write " + shown_name_ + ": the table has no header";
  }
  if (workbook_ != nullptr) {
    lxw_error status = LXW_NO_ERROR;
    int reason = 0;
    {
      const LibraryQuiet quiet;
      errno = 0;
      status = workbook_close(workbook_);
      reason = errno;
    }
    workbook_ = nullptr;
    check(status, "closing the workbook", reason);
  }
  return !failed();
}

}  // namespace acfee
