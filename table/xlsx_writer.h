#pragma once
// A priced table as a real XLSX spreadsheet, with Debian's libxlsxwriter in its constant-memory
// mode: numbers stored as numbers, texts as strings (never a formula), the header row frozen and
// each column at least as wide as its header.

#include <filesystem>
#include <string>

#include "table/table_writer.h"

struct lxw_workbook;
struct lxw_worksheet;

namespace acfee {

class XlsxWriter final : public TableWriter {
 public:
  // Writes the workbook to `path`; `shown_name` names it in messages.
  XlsxWriter(const std::filesystem::path& path, std::string shown_name);
  ~XlsxWriter() override;
  XlsxWriter(const XlsxWriter&) = delete;
  XlsxWriter& operator=(const XlsxWriter&) = delete;

  void header(std::span<const std::string> names) override;
  void row(std::span<const TableCell> cells) override;
  bool finish() override;
  [[nodiscard]] bool failed() const override { return !error_.empty(); }
  [[nodiscard]] std::string error() const override { return error_; }

 private:
  // Creates the workbook and its sheet once; false when they cannot be.
  bool open();
  void check(int status, std::string_view what);

  std::string shown_name_;
  std::string path_text_;
  std::string temp_dir_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  unsigned row_ = 0;
  std::string error_;
};

// How many columns a text takes in a spreadsheet: two for a wide (CJK, full-width) character.
double display_width(std::string_view utf8);

}  // namespace acfee
