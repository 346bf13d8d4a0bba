#include "table/table_run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "calculator/exit_status.h"
#include "model/file_paths.h"
#include "sheet/sheet_date.h"
#include "table/table_destination.h"
#include "table/table_records.h"
#include "table/plant_sheets.h"
#include "table/table_rows.h"
#include "table/table_sinks.h"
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
  explicit TablePricing(TableSink& sink) : sink_(sink) {}

  // `fault` says why some cells are missing (a workbook's formula saved without a value): the
  // row is then malformed, not priced from what is left.
  bool record(std::span<const std::string> cells, std::string_view fault) {
    if (!pricer_) {
      if (!fault.empty()) {
        header_error_ = "the header's " + std::string(fault);
        return false;
      }
      return header(cells);
    }
    PricedRow row = pricer_->price(++rows_, cells);
    if (!fault.empty()) row.outcome = Malformed{std::string(fault)};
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

int price_table(const TableSource& input, TableSink& sink, std::ostream& err) {
  TablePricing pricing(sink);
  const auto read_error =
      read_table_records(input, [&](std::span<const std::string> cells, std::string_view fault,
                                    std::size_t /*line*/) { return pricing.record(cells, fault); });
  if (read_error) return fail(err, input.name + ": " + *read_error);
  if (!pricing.header_error().empty()) return fail(err, input.name + ": " + pricing.header_error());
  if (!pricing.started()) return fail(err, input.name + ": the table has no header row");
  if (const std::string error = sink.finish(); !error.empty()) return fail(err, error);
  return pricing.all_have_figures() ? exit_success : exit_rejected;
}

// The table priced into `priced`, and with --sheet each plant's sheet beside it.
int price_with_sheets(const TableSource& input, const TableRequest& request, TableSink& priced,
                      std::ostream& err) {
  if (!request.calculation_sheets) return price_table(input, priced, err);
  PlantSheets sheets(priced, *request.calculation_sheets,
                     request.calculation_sheets_made_on.value_or(local_today()));
  if (!sheets.open_error().empty()) return fail(err, sheets.open_error());
  return price_table(input, sheets, err);
}

int price_into(TableSource input, const TableRequest& request, bool json, std::ostream& out,
               std::ostream& err) {
  input.sheet = request.sheet.value_or("");
  // A file is renamed into place only when complete, so a table found damaged half-way leaves
  // nothing; standard output cannot take back what it printed.
  input.output_revocable = !json && request.output.has_value();
  if (json) {
    const auto sink = json_lines_sink(out, "standard output");
    return price_with_sheets(input, request, *sink, err);
  }
  TableDestination destination(request.output.value_or(""), out);
  const auto sink = cells_sink(destination.writer(), [&] { return destination.finish(); });
  return price_with_sheets(input, request, *sink, err);
}

}  // namespace

int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json) {
  return price_into(TableSource{in, false, "standard input", {}, false, false}, TableRequest{},
                    json, out, err);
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
    return price_into(TableSource{in, false, "standard input", {}, false, false}, request, json,
                      out, err);
  // A folder opens as a stream on some systems and then reads as empty.
  std::error_code not_a_folder;
  std::ifstream stream;
  const std::filesystem::path path = path_from_utf8(file);
  if (!std::filesystem::is_directory(path, not_a_folder)) stream.open(path, std::ios::binary);
  if (!stream.is_open()) return fail(err, "cannot read " + file);
  return price_into(TableSource{stream, true, file, {}, false, false}, request, json, out, err);
}

}  // namespace acfee
