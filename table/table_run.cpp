#include "table/table_run.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "calculator/exit_status.h"
#include "model/file_paths.h"
#include "sheet/sheet_date.h"
#include "table/plant_sheets.h"
#include "table/table_destination.h"
#include "table/table_progress.h"
#include "table/table_records.h"
#include "table/table_rows.h"
#include "table/table_sinks.h"
#include "table/table_summary.h"
#include "table/table_template.h"

namespace acfee {

namespace {

int fail(std::ostream& err, std::string_view what) {
  err << "acfee-calc: " << what << "\n";
  return exit_usage_error;
}

// Reads the header, then prices and hands on one record after another as they arrive.
class TablePricing {
 public:
  TablePricing(TableSink& sink, TableProgress* progress) : sink_(sink), progress_(progress) {}

  // `fault` says why some cells are missing (a workbook's formula saved without a value): the
  // row is then malformed, not priced from what is left. `line`: where the record starts in the
  // table, for the summary.
  bool record(std::span<const std::string> cells, const RecordFault& fault, std::size_t line) {
    if (!pricer_) {
      if (!fault.english.empty()) {
        header_error_ = "the header's " + fault.english;
        return false;
      }
      return header(cells);
    }
    PricedRow row = pricer_->price(++rows_, cells);
    if (!fault.english.empty()) {
      row.outcome = Malformed{language_ == TableLanguage::chinese ? fault.chinese : fault.english};
    }
    summary_.add(row_result(row.outcome), line);
    sink_.row(row);
    if (progress_ != nullptr) progress_->rows_done(rows_);
    return !sink_.failed();
  }

  [[nodiscard]] bool started() const { return pricer_.has_value(); }
  [[nodiscard]] const std::string& header_error() const { return header_error_; }
  [[nodiscard]] bool all_priced() const { return summary_.all_priced(); }
  [[nodiscard]] std::string summary() const { return summary_.line(language_); }

 private:
  bool header(std::span<const std::string> cells) {
    HeaderMatch match = match_header(cells);
    if (!match.header) {
      header_error_ = std::move(match.error);
      return false;
    }
    const std::vector<std::string> names(
        cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(match.header->columns.size()));
    sink_.begin(names, *match.header);
    pricer_.emplace(*match.header);
    language_ = match.header->language;
    if (progress_ != nullptr) progress_->set_language(language_);
    return !sink_.failed();
  }

  TableSink& sink_;
  TableProgress* progress_;
  std::optional<RowPricer> pricer_;
  std::size_t rows_ = 0;
  TableSummary summary_;
  TableLanguage language_ = TableLanguage::english;
  std::string header_error_;
};

// How far into a file the reading has got; its end once it has been read to the end.
std::uintmax_t position_in(std::istream& stream, std::uintmax_t size) {
  const auto at = stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
  return at < 0 ? size : static_cast<std::uintmax_t>(at);
}

// Prices the table from `input` into `sink`, the progress shown on `progress` if there is one.
int price_rows(const TableSource& input, TableSink& sink, std::ostream& err,
               TableProgress* progress) {
  TablePricing pricing(sink, progress);
  const auto read_error = read_table_records(
      input, [&](std::span<const std::string> cells, const RecordFault& fault, std::size_t line) {
        return pricing.record(cells, fault, line);
      });
  if (read_error) return fail(err, input.name + ": " + *read_error);
  if (!pricing.header_error().empty()) return fail(err, input.name + ": " + pricing.header_error());
  if (!pricing.started()) return fail(err, input.name + ": the table has no header row");
  if (const std::string error = sink.finish(); !error.empty()) return fail(err, error);
  err << pricing.summary() << '\n';
  return pricing.all_priced() ? exit_success : exit_rejected;
}

// The progress line, when asked for, goes to `err` and is cleared before anything else is said.
int price_table(const TableSource& input, TableSink& sink, std::ostream& err, bool show_progress) {
  if (!show_progress) return price_rows(input, sink, err, nullptr);
  TableProgress progress(
      err, [] { return std::chrono::steady_clock::now(); }, input.size,
      [&input] { return input.size > 0 ? position_in(input.stream, input.size) : 0; });
  std::ostringstream said;
  const int status = price_rows(input, sink, said, &progress);
  progress.finish();
  err << said.str();
  return status;
}

// The table priced into `priced`, and with --sheet each plant's sheet beside it.
int price_with_sheets(const TableSource& input, const TableRequest& request, TableSink& priced,
                      std::ostream& err, bool show_progress) {
  if (!request.calculation_sheets) return price_table(input, priced, err, show_progress);
  PlantSheets sheets(priced, *request.calculation_sheets,
                     request.calculation_sheets_made_on.value_or(local_today()));
  if (!sheets.open_error().empty()) return fail(err, sheets.open_error());
  return price_table(input, sheets, err, show_progress);
}

int price_into(TableSource input, const TableRequest& request, bool json, std::ostream& out,
               std::ostream& err) {
  const bool progress = request.progress.value_or(false);
  input.sheet = request.sheet.value_or("");
  // A file is renamed into place only when complete, so a table found damaged half-way leaves
  // nothing; standard output cannot take back what it printed.
  input.output_revocable = !json && request.output.has_value();
  if (json) {
    const auto sink = json_lines_sink(out, "standard output");
    return price_with_sheets(input, request, *sink, err, progress);
  }
  TableDestination destination(request.output.value_or(""), out);
  const auto sink = cells_sink(destination.writer(), [&] { return destination.finish(); });
  return price_with_sheets(input, request, *sink, err, progress);
}

// "cannot read FILE: " and the system's reason.
std::string cannot_read(const std::string& file, int error) {
  std::string message = "cannot read " + file;
  if (error != 0) message += std::string(": ") + std::strerror(error);
  return message;
}

}  // namespace

int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json) {
  return price_into(TableSource{in, false, "standard input", {}, false}, TableRequest{}, json, out,
                    err);
}

int run_table(const TableRequest& request, bool json, std::istream& in, std::ostream& out,
              std::ostream& err) {
  if (request.template_wanted) {
    TableDestination destination(request.template_file, out);
    write_table_template(destination.writer());
    if (const std::string error = destination.finish(); !error.empty()) return fail(err, error);
    return exit_success;
  }
  const std::string& file = *request.table;
  if (file == "-")
    return price_into(TableSource{in, false, "standard input", {}, false}, request, json, out, err);
  // A folder opens as a stream on some systems and then reads as empty.
  std::error_code not_a_folder;
  const std::filesystem::path path = path_from_utf8(file);
  if (std::filesystem::is_directory(path, not_a_folder))
    return fail(err, cannot_read(file, EISDIR));
  errno = 0;
  std::ifstream stream(path, std::ios::binary);
  if (!stream.is_open()) return fail(err, cannot_read(file, errno));
  std::error_code no_size;
  const std::uintmax_t size = std::filesystem::is_regular_file(path, no_size)
                                  ? std::filesystem::file_size(path, no_size)
                                  : 0;
  return price_into(TableSource{stream, true, file, {}, false, no_size ? 0 : size}, request, json,
                    out, err);
}

}  // namespace acfee
