#include "run/table_run.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "model/file_paths.h"
#include "run/file_rules.h"
#include "run/plant_sheets.h"
#include "run/table_progress.h"
#include "run/table_rows.h"
#include "run/table_sinks.h"
#include "run/table_summary.h"
#include "run/table_template.h"
#include "sheet/sheet_date.h"
#include "table/table_destination.h"
#include "table/table_records.h"

namespace acfee {

namespace {

Problem table_problem(const std::string& file, std::string reason) {
  Problem problem(ProblemKind::table_unreadable, std::move(reason));
  problem.file = file;
  return problem;
}

TableOutcome stopped(Problem problem) {
  TableOutcome outcome;
  outcome.failure = std::move(problem);
  return outcome;
}

Problem not_written(std::string reason) {
  return Problem(ProblemKind::output_not_written, std::move(reason));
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
    row.line = line;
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
  [[nodiscard]] const TableSummary& summary() const { return summary_; }
  [[nodiscard]] TableLanguage language() const { return language_; }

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
TableOutcome price_rows(const TableSource& input, TableSink& sink, TableProgress* progress) {
  TablePricing pricing(sink, progress);
  const auto read_error = read_table_records(
      input, [&](std::span<const std::string> cells, const RecordFault& fault, std::size_t line) {
        return pricing.record(cells, fault, line);
      });
  TableOutcome outcome;
  if (read_error) {
    outcome.failure = table_problem(input.name, read_error->english);
    outcome.failure->reason_chinese = read_error->chinese;
  } else if (!pricing.header_error().empty()) {
    outcome.failure = table_problem(input.name, pricing.header_error());
  } else if (!pricing.started()) {
    outcome.failure = table_problem(input.name, "the table has no header row");
    outcome.failure->reason_chinese = "该表没有表头行";
  } else if (std::string error = sink.finish(); !error.empty()) {
    outcome.failure = not_written(std::move(error));
  } else {
    outcome.summary = pricing.summary();
    outcome.language = pricing.language();
  }
  return outcome;
}

// The progress, when asked for, is told to `view`, which is finished before the run returns.
TableOutcome price_table(const TableSource& input, TableSink& sink, TableProgressView* view) {
  if (view == nullptr) return price_rows(input, sink, nullptr);
  TableProgress progress(
      *view, [] { return std::chrono::steady_clock::now(); }, input.size,
      [&input] { return input.size > 0 ? position_in(input.stream, input.size) : 0; });
  TableOutcome outcome = price_rows(input, sink, &progress);
  progress.finish();
  return outcome;
}

// The table priced into `priced`, and with --sheet each plant's sheet beside it.
TableOutcome price_with_sheets(const TableSource& input, const TableRequest& request,
                               TableSink& priced, TableProgressView* progress) {
  if (!request.calculation_sheets) return price_table(input, priced, progress);
  PlantSheets sheets(priced, *request.calculation_sheets,
                     request.calculation_sheets_made_on.value_or(local_today()));
  if (!sheets.open_error().empty()) return stopped(not_written(sheets.open_error()));
  return price_table(input, sheets, progress);
}

TableOutcome price_into(TableSource input, const TableRequest& request, bool json,
                        const TableStreams& streams) {
  input.sheet = request.sheet.value_or("");
  // A file is renamed into place only when complete, so a table found damaged half-way leaves
  // nothing; standard output cannot take back what it printed.
  input.output_revocable = !json && request.output.has_value();
  TableOutcome outcome;
  if (json) {
    const auto sink = json_lines_sink(streams.out, "standard output");
    outcome = price_with_sheets(input, request, *sink, streams.progress);
  } else {
    TableDestination destination(request.output.value_or(""), streams.out);
    const auto sink = cells_sink(destination.writer(), [&] { return destination.finish(); });
    outcome = price_with_sheets(input, request, *sink, streams.progress);
  }
  if (outcome.failure) return outcome;
  if (request.output) outcome.written.push_back(*request.output);
  if (request.calculation_sheets) outcome.written.push_back(*request.calculation_sheets);
  return outcome;
}

TableOutcome write_template(const TableRequest& request, std::ostream& out) {
  const NamedFile output{FileRole::template_table, request.template_file};
  if (!output.name.empty()) {
    if (auto problem = check_template_output(output, request.force)) {
      return stopped(std::move(*problem));
    }
  }
  TableDestination destination(request.template_file, out);
  write_table_template(destination.writer());
  if (std::string error = destination.finish(); !error.empty()) {
    return stopped(not_written(std::move(error)));
  }
  TableOutcome outcome;
  if (!output.name.empty()) outcome.written.push_back(output.name);
  return outcome;
}

// The outputs the run will write, in the order they are checked.
std::vector<NamedFile> outputs_of(const TableRequest& request) {
  std::vector<NamedFile> outputs;
  if (request.output) outputs.push_back({FileRole::priced_table, *request.output});
  if (request.calculation_sheets) {
    outputs.push_back({FileRole::calculation_sheets, *request.calculation_sheets});
  }
  return outputs;
}

}  // namespace

TableOutcome run_table(const TableRequest& request, bool json, const TableStreams& streams) {
  if (request.template_wanted) return write_template(request, streams.out);
  const NamedFile table{FileRole::plant_table, *request.table};
  const std::vector<NamedFile> outputs = outputs_of(request);
  if (auto problem = check_outputs(std::span(&table, 1), outputs))
    return stopped(std::move(*problem));
  if (table.name == "-") {
    return price_into(TableSource{streams.in, false, "standard input", {}, false}, request, json,
                      streams);
  }
  auto opened = open_input(table);
  if (auto* problem = std::get_if<Problem>(&opened)) return stopped(std::move(*problem));
  auto& stream = std::get<std::ifstream>(opened);
  const std::filesystem::path path = path_from_utf8(table.name);
  std::error_code no_size;
  const std::uintmax_t size = std::filesystem::is_regular_file(path, no_size)
                                  ? std::filesystem::file_size(path, no_size)
                                  : 0;
  TableOutcome outcome = price_into(
      TableSource{stream, true, table.name, {}, false, no_size ? 0 : size}, request, json, streams);
  if (auto note = open_elsewhere(table)) outcome.notes.insert(outcome.notes.begin(), *note);
  return outcome;
}

}  // namespace acfee
