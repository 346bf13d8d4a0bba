#include "table/csv_records.h"

#include <csv.h>

#include <algorithm>
#include <optional>

namespace acfee {

namespace {

// libcsv by default strips spaces and tabs around unquoted cells; answering 0 for every character
// stops that.
int no_blanks_are_trimmed(unsigned char) {
  return 0;
}

constexpr std::size_t longest_first_line = 64 * 1024;

char delimiter_of_header(std::string_view line) {
  if (line.find(',') != std::string_view::npos) return ',';
  if (line.find('\t') != std::string_view::npos) return '\t';
  if (line.find(';') != std::string_view::npos) return ';';
  return ',';
}

std::size_t line_breaks_in(std::string_view cell) {
  std::size_t count = 0;
  for (auto at = cell.find('\n'); at != std::string_view::npos; at = cell.find('\n', at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

CsvRecords::CsvRecords(Handler handler)
    : parser_(std::make_unique<csv_parser>()), handler_(std::move(handler)) {
  // Every line end is reported, blank lines included, so records can be given their lines.
  csv_init(parser_.get(), CSV_REPALL_NL);
  csv_set_space_func(parser_.get(), no_blanks_are_trimmed);
}

CsvRecords::~CsvRecords() {
  csv_free(parser_.get());
}

void CsvRecords::feed(std::string_view text) {
  if (delimiter_known_) {
    parse(text);
    return;
  }
  first_line_.append(text);
  const auto line = first_filled_line();
  // No header is that long: text without a line end so far is no table to hold back in memory.
  if (!line && first_line_.size() < longest_first_line) return;
  delimiter_ = delimiter_of_header(line.value_or(first_line_));
  csv_set_delim(parser_.get(), static_cast<unsigned char>(delimiter_));
  delimiter_known_ = true;
  parse(first_line_);
  first_line_ = std::string();
}

std::optional<std::string_view> CsvRecords::first_filled_line() {
  const std::string_view text = first_line_;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n", scanned_);
    if (end == std::string_view::npos) {
      scanned_ = text.size();
      return std::nullopt;
    }
    const std::string_view line = text.substr(line_start_, end - line_start_);
    if (!is_blank(line)) return line;
    line_start_ = scanned_ = end + 1;
  }
}

std::optional<std::size_t> CsvRecords::finish() {
  if (!delimiter_known_) {
    delimiter_ = delimiter_of_header(first_line_);
    csv_set_delim(parser_.get(), static_cast<unsigned char>(delimiter_));
    delimiter_known_ = true;
    parse(first_line_);
  }
  // Strict at the end only: csv_fini then refuses a quoted cell with no closing quote instead of
  // handing it on, while the text before was read as leniently as ever.
  csv_set_opts(parser_.get(), static_cast<unsigned char>(csv_get_opts(parser_.get()) | CSV_STRICT |
                                                         CSV_STRICT_FINI));
  if (csv_fini(parser_.get(), on_quoted_cell, on_record, this) != 0) return line_;
  return std::nullopt;
}

void CsvRecords::parse(std::string_view text) {
  // Only a quoted cell can hold a line break: cells are looked through only in pieces of text
  // with a quote, or that go on with a quoted cell, as looking through every cell costs about as
  // much as reading it.
  const bool quoted = parser_->quoted != 0 || text.find('"') != std::string_view::npos;
  // Without strict mode libcsv accepts every text, so the count parsed is always the whole.
  csv_parse(parser_.get(), text.data(), text.size(), quoted ? on_quoted_cell : on_cell, on_record,
            this);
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

void CsvRecords::on_quoted_cell(void* bytes, std::size_t length, void* self) {
  on_cell(bytes, length, self);
  auto& records = *static_cast<CsvRecords*>(self);
  records.cell_breaks_ += line_breaks_in(records.cells_[records.count_ - 1]);
}

void CsvRecords::on_record(int terminator, void* self) {
  auto& records = *static_cast<CsvRecords*>(self);
  const std::span<const std::string> cells(records.cells_.data(), records.count_);
  const bool lf_of_crlf = terminator == '\n' && records.after_cr_ && cells.empty();
  records.record_line_ = records.line_;
  records.line_ += records.cell_breaks_ + (terminator >= 0 && !lf_of_crlf ? 1 : 0);
  records.after_cr_ = terminator == '\r';
  records.count_ = 0;
  records.cell_breaks_ = 0;
  if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return is_blank(c); })) {
    return;
  }
  records.handler_(cells);
}

}  // namespace acfee
