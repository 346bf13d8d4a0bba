#include "table/table_destination.h"

#include <algorithm>
#include <cctype>

#include "table/csv_writer.h"
#include "table/xlsx_writer.h"

namespace acfee {

std::optional<TableFormat> table_format_of(std::string_view file) {
  std::string lower(file);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.size() > 4 && lower.ends_with(".csv")) return TableFormat::csv;
  if (lower.size() > 5 && lower.ends_with(".xlsx")) return TableFormat::xlsx;
  return std::nullopt;
}

TableDestination::TableDestination(const std::string& file, std::ostream& out) {
  if (file.empty()) {
    writer_ = std::make_unique<CsvWriter>(out, CsvStyle{false, false}, "standard output");
    return;
  }
  file_.emplace(file);
  if (table_format_of(file) == TableFormat::xlsx) {
    writer_ = std::make_unique<XlsxWriter>(file_->temporary(), file);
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
