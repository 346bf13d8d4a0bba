#pragma once
// Where priced rows go: a table of cells (CSV or XLSX), or JSON Lines.

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "run/columns.h"
#include "run/table_rows.h"
#include "table/table_writer.h"

namespace acfee {

class TableSink {
 public:
  virtual ~TableSink() = default;
  // `names` are the header's cells as given, one per column of `header`.
  virtual void begin(std::span<const std::string> names, const TableHeader& header) = 0;
  virtual void row(const PricedRow& row) = 0;
  [[nodiscard]] virtual bool failed() const = 0;
  // Ends the output. Returns why writing failed, or "".
  virtual std::string finish() = 0;
};

// The input columns as given, then the result columns, through a TableWriter. `finish_writer`
// ends the writer and reports its error.
std::unique_ptr<TableSink> cells_sink(TableWriter& writer,
                                      std::function<std::string()> finish_writer);

// One JSON object per row on `out`.
std::unique_ptr<TableSink> json_lines_sink(std::ostream& out, std::string destination);

}  // namespace acfee
