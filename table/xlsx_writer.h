#pragma once
// A priced table as a real XLSX spreadsheet, with Debian's libxlsxwriter in its constant-memory
// mode: numbers stored as numbers, texts as strings (never a formula), the header row frozen and
// each column at least as wide as its header. A table longer than a worksheet is refused at the
// first row past it, not cut short.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "table/table_writer.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace acfee {

class XlsxWriter final : public TableWriter {
 public:
  // The rows a worksheet holds, its header row among them.
  static constexpr unsigned sheet_rows = 1'048'576;

  // Writes the workbook to `path`; `shown_name` names it in messages. `row_limit` is the rows
  // the sheet may take, the header included; smaller than a worksheet's only in tests.
  XlsxWriter(const std::filesystem::path& path, std::string shown_name,
             unsigned row_limit = sheet_rows);
  ~XlsxWriter() override;
  XlsxWriter(const XlsxWriter&) = delete;
  XlsxWriter& operator=(const XlsxWriter&) = delete;

  void widen(std::size_t column, double characters) override;
  [[nodiscard]] bool keeps_widths() const override { return true; }
  void header(std::span<const std::string> names) override;
  void row(std::span<const TableCell> cells) override;
  void offer_choices(std::size_t column, std::span<const std::string> choices,
                     std::string_view prompt, std::string_view refusal) override;
  bool finish() override;
  [[nodiscard]] bool failed() const override { return !error_.empty(); }
  [[nodiscard]] std::string error() const override { return error_; }

 private:
  // Creates the workbook and its sheet once; false when they cannot be.
  bool open();
  bool can_open();
  // The format that shows `cell` as its text; nullptr for General.
  lxw_format* format_of(const TableCell& cell);
  // Keeps the first error; `reason` is errno as the library left it.
  void check(int status, std::string_view what, int reason = 0);

  std::filesystem::path path_;
  std::string shown_name_;
  unsigned row_limit_;
  std::string path_text_;
  std::string temp_dir_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  unsigned row_ = 0;
  std::string text_;                            // a text cell as the sheet stores it
  std::vector<double> widths_;                  // the widths asked for before the header
  std::map<std::string, lxw_format*> formats_;  // by number format, made once each
  std::string error_;
};

// `text` as an OOXML string stores it, into `stored`: a spreadsheet program reads `_xHHHH_` in a
// string as the character HHHH (some also `_xH_` to `_xHHH_`), so the underscore of each such
// pattern in the text is written `_x005F_`, which reads as an underscore, and the text reads back
// as it was. A NUL, which would end the library's C string, is stored as `_x0000_`.
void stored_text(std::string_view text, std::string& stored);

// How many columns a text takes in a spreadsheet: two for a wide (CJK, full-width) character.
double display_width(std::string_view utf8);

}  // namespace acfee
