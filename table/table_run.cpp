#include "table/table_run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "calculator/exit_status.h"
#include "table/csv_records.h"
#include "table/table_destination.h"
#include "table/table_rows.h"
#include "table/table_sinks.h"
#include "table/table_template.h"
#include "table/table_text.h"

namespace acfee {

namespace {

struct TableInput {
  std::istream& stream;
  bool rewindable;   // a file, read once to decide its encoding before any output
  std::string name;  // for messages
};

int fail(std::ostream& err, std::string_view what) {
  err << "acfee-calc: " << what << "\n";
  return exit_usage_error;
}

// Reads the header, then prices and hands on one record after another as they arrive.
class TablePricing {
 public:
  explicit TablePricing(TableSink& sink) : sink_(sink) {}

  bool record(std::span<const std::string> cells) {
    if (!pricer_) return header(cells);
    const PricedRow row = pricer_->price(++rows_, cells);
    all_have_figures_ = all_have_figures_ && has_figures(row.outcome);
    sink_.row(row);
    return !sink_.failed();
  }

  [[nodiscard]] bool started() const { return pricer_.has_value(); }
  [[nodiscard]] const std::string& header_error() const { return header_error_; }
  [[nodiscard]] bool all_have_figures() const { return all_have_figures_; }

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
    return !sink_.failed();
  }

  TableSink& sink_;
  std::optional<RowPricer> pricer_;
  std::size_t rows_ = 0;
  bool all_have_figures_ = true;
  std::string header_error_;
};

int price_table(const TableInput& input, TableSink& sink, std::ostream& err) {
  TablePricing pricing(sink);
  bool go_on = true;
  CsvRecords records([&](std::span<const std::string> cells) {
    if (go_on) go_on = pricing.record(cells);
  });
  const auto read_error =
      read_table_text(input.stream, input.rewindable, [&](std::string_view text) {
        records.feed(text);
        return go_on;
      });
  if (read_error) return fail(err, input.name + ": " + *read_error);
  if (go_on) records.finish();
  if (!pricing.header_error().empty()) return fail(err, input.name + ": " + pricing.header_error());
  if (!pricing.started()) return fail(err, input.name + ": the table has no header row");
  if (const std::string error = sink.finish(); !error.empty()) return fail(err, error);
  return pricing.all_have_figures() ? exit_success : exit_rejected;
}

int price_into(const TableInput& input, const TableRequest& request, bool json, std::ostream& out,
               std::ostream& err) {
  if (json) {
    const auto sink = json_lines_sink(out, "standard output");
    return price_table(input, *sink, err);
  }
  TableDestination destination(request.output.value_or(""), out);
  const auto sink = cells_sink(destination.writer(), [&] { return destination.finish(); });
  return price_table(input, *sink, err);
}

}  // namespace

int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json) {
  return price_into(TableInput{in, false, "standard input"}, TableRequest{}, json, out, err);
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
    return price_into(TableInput{in, false, "standard input"}, request, json, out, err);
  // A folder opens as a stream on some systems and then reads as empty.
  std::error_code not_a_folder;
  std::ifstream stream;
  if (!std::filesystem::is_directory(file, not_a_folder)) stream.open(file, std::ios::binary);
  if (!stream.is_open()) return fail(err, "cannot read " + file);
  return price_into(TableInput{stream, true, file}, request, json, out, err);
}

}  // namespace acfee
