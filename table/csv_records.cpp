/*
 * Collects the cells libcsv reports into a record and passes it to the handler, which runs inside
 * feed or finish. Parser and cell state last between feeds, so a record may span several pieces.
 */
#include "table/csv_records.h"

#include <csv.h>

#include <algorithm>

namespace acfee {

namespace {

// libcsv by default strips spaces and tabs around unquoted cells; answering 0 for every character
// stops that.
int no_blanks_are_trimmed(unsigned char) {
  return 0;
}

}  // namespace

CsvRecords::CsvRecords(Handler handler)
    : parser_(std::make_unique<csv_parser>()), handler_(std::move(handler)) {
  csv_init(parser_.get(), 0);
  csv_set_space_func(parser_.get(), no_blanks_are_trimmed);
}

CsvRecords::~CsvRecords() {
  csv_free(parser_.get());
}

void CsvRecords::feed(std::string_view text) {
  // Without strict mode libcsv accepts every text, so the count parsed is always the whole.
  csv_parse(parser_.get(), text.data(), text.size(), on_cell, on_record, this);
}

void CsvRecords::finish() {
  csv_fini(parser_.get(), on_cell, on_record, this);
}

bool CsvRecords::is_blank(std::string_view cell) {
  return cell.find_first_not_of(' ') == std::string_view::npos;
}

void CsvRecords::on_cell(void* bytes, std::size_t length, void* self) {
  auto& records = *static_cast<CsvRecords*>(self);
  // cells_ never shrinks: after a record of 5 cells, one of 3 leaves count_ at 3.
  if (records.count_ == records.cells_.size()) records.cells_.emplace_back();
  std::string& cell = records.cells_[records.count_++];
  // libcsv may hand an empty cell as a null pointer.
  if (length == 0) {
    cell.clear();
  } else {
    cell.assign(static_cast<const char*>(bytes), length);
  }
}

void CsvRecords::on_record(int, void* self) {
  auto& records = *static_cast<CsvRecords*>(self);
  // The next record overwrites this storage, so a handler must copy what it keeps.
  const std::span<const std::string> cells(records.cells_.data(), records.count_);
  records.count_ = 0;
  if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return is_blank(c); })) {
    return;
  }
  records.handler_(cells);
}

}  // namespace acfee
