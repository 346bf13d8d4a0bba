#pragma once
// The calculation sheets of a plant table: one HTML file with one plant's sheet after another,
// each from a new printed page, written as the rows are priced, and at its end the rows that
// have none with their reasons. It sits between the pricing and the priced table's own output,
// which it hands every call on to unchanged.

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "run/table_rows.h"
#include "run/table_sinks.h"
#include "table/output_file.h"

namespace acfee {

class PlantSheets final : public TableSink {
 public:
  // Opens the sheet file's temporary beside `path`; see open_error.
  PlantSheets(TableSink& priced, const std::string& path, std::chrono::year_month_day made_on);

  // Why the sheet file cannot be written, before anything is; or "".
  [[nodiscard]] const std::string& open_error() const { return error_; }

  void begin(std::span<const std::string> names, const TableHeader& header) override;
  void row(const PricedRow& row) override;
  [[nodiscard]] bool failed() const override;
  // Completes the sheets, then the priced table, and only when both are whole puts the sheet
  // file in place: a failed sheet leaves no priced table behind, and the other way round.
  std::string finish() override;

 private:
  void sheet_of(const PricedRow& row, const Calculation& calculation);
  void without_sheet(const PricedRow& row, std::string_view what, std::string_view why);
  void write_failed();

  TableSink& priced_;
  std::string path_;
  std::chrono::year_month_day made_on_;
  OutputFile file_;
  std::ofstream out_;
  // The rows without a sheet, as the rows of their list, kept in a file of their own until the
  // end so that a long table is never held in memory.
  OutputFile rows_file_;
  std::fstream rows_;
  std::size_t rows_without_ = 0;
  std::size_t sheets_ = 0;
  std::optional<RowPricer> texts_;  // reads a row's cells back as texts
  std::string error_;
};

}  // namespace acfee
