#include "table/table_destination.h"

#include "model/file_paths.h"
#include "table/csv_writer.h"
#include "table/xlsx_writer.h"

namespace acfee {

namespace {

// A file that could not be made: the run stops at the header and says why.
class UnwritableFile final : public TableWriter {
 public:
  explicit UnwritableFile(std::string error) : error_(std::move(error)) {}
  void header(std::span<const std::string> /*names*/) override {}
  void row(std::span<const TableCell> /*cells*/) override {}
  bool finish() override { return false; }
  [[nodiscard]] bool failed() const override { return true; }
  [[nodiscard]] std::string error() const override { return error_; }

 private:
  std::string error_;
};

}  // namespace

std::optional<TableFormat> table_format_of(std::string_view file) {
  const std::string extension = lower_case_extension(file);
  if (file.size() > 4 && extension == ".csv") return TableFormat::csv;
  if (file.size() > 5 && extension == ".xlsx") return TableFormat::xlsx;
  return std::nullopt;
}

TableDestination::TableDestination(const std::string& file, std::ostream& out, unsigned xlsx_rows) {
  if (file.empty()) {
    writer_ = std::make_unique<CsvWriter>(out, CsvStyle{false, false}, "standard output");
    return;
  }
  file_.emplace(path_from_utf8(file));
  if (std::string error = file_->create(); !error.empty()) {
    writer_ = std::make_unique<UnwritableFile>(std::move(error));
    return;
  }
  if (table_format_of(file) == TableFormat::xlsx) {
    writer_ = std::make_unique<XlsxWriter>(file_->temporary(), file, xlsx_rows);
    return;
  }
  stream_.open(file_->temporary(), std::ios::binary);
  writer_ = std::make_unique<CsvWriter>(stream_, CsvStyle{true, true}, file);
}

std::string TableDestination::finish() {
  if (!writer_->finish()) return writer_->error();
  if (!file_) return {};
  if (stream_.is_open()) {
    stream_.close();
    if (stream_.fail()) return writer_->error();
  }
  return file_->commit();
}

}  // namespace acfee
