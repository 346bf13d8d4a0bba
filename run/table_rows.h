#pragma once
// One row of a plant table priced as one acfee-calc run would price its fields: the same checks
// in the same order, the same figures, the same messages.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator/calculate.h"
#include "calculator/first_rejection.h"
#include "calculator/plant_request.h"
#include "model/no_result.h"
#include "run/columns.h"

namespace acfee {

// A row that cannot stand for the fields of one run: too many cells, or a basis that is neither.
struct Malformed {
  std::string message;
};

using RowOutcome = std::variant<Calculation, Rejection, NoResult, Malformed>;

struct PricedRow {
  std::size_t number = 0;              // 1-based, counting records, not lines
  std::size_t line = 0;                // the row as the spreadsheet numbers it (the header is 1)
  std::span<const std::string> cells;  // the input cells, one per header column
  std::string_view plant;              // the plant column's cell, or ""
  RowOutcome outcome;
};

enum class RowResult { accepted, rejected, no_result, malformed };
RowResult row_result(const RowOutcome& outcome);
// A result: accepted, rejected, no_result, malformed; or 通过, 未通过, 无结果, 格式错误. Inline:
// every row has one.
inline std::string_view result_text(RowResult result, TableLanguage language) {
  static constexpr std::string_view texts[2][4] = {
      {"accepted", "rejected", "no_result", "malformed"},
      {"通过", "未通过", "无结果", "格式错误"},
  };
  return texts[language == TableLanguage::chinese ? 1 : 0][static_cast<std::size_t>(result)];
}

// "accepted", "rejected", "no_result" or "malformed", whatever the table's language: the JSON
// names.
std::string_view result_name(const RowOutcome& outcome);
// True when the row has its figures.
bool has_figures(const RowOutcome& outcome);

class RowPricer {
 public:
  explicit RowPricer(const TableHeader& header);
  // `record` holds the row's cells as read; the result refers to storage of the pricer's, valid
  // until the next call.
  PricedRow price(std::size_t number, std::span<const std::string> record);
  // A priced row's cells, one per column, as the texts of the one run that prices the same
  // plant: what the row's calculation sheet lists. Rows are priced without it, for speed.
  [[nodiscard]] PlantRequest request_of(std::span<const std::string> cells) const;

 private:
  // Where one column's cell goes in the request.
  struct Target {
    ColumnKind kind;
    std::size_t field = 0;  // the cost field's place in cost_fields, or the fan-coil field's
    std::string FanCoilTexts::*fan_coil = nullptr;
  };
  // `cells` are the row's cells, one per column; `record` all that were read.
  [[nodiscard]] RowOutcome outcome(std::span<const std::string> cells,
                                   std::span<const std::string> record);

  std::vector<Target> targets_;
  PlantRequest request_;            // the fan-coil part of the row being priced
  std::vector<std::string> cells_;  // a short row's cells, padded with empty ones
  std::ptrdiff_t plant_column_ = -1;
  TableLanguage language_;
};

}  // namespace acfee
