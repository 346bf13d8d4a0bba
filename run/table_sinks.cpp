#include "run/table_sinks.h"

#include <array>
#include <functional>
#include <vector>

#include "calculator/calculation_json.h"
#include "model/numbers.h"
#include "run/result_columns.h"

namespace acfee {

namespace {

class CellsSink final : public TableSink {
 public:
  CellsSink(TableWriter& writer, std::function<std::string()> finish_writer)
      : writer_(writer), finish_writer_(std::move(finish_writer)) {}

  void begin(std::span<const std::string> names, const TableHeader& header) override {
    with_fan_coil_ = header.has(ColumnKind::fan_coil_field);
    language_ = header.language;
    const ResultColumns& added = result_columns(language_);
    std::vector<std::string> all(names.begin(), names.end());
    all.insert(all.end(), added.unit_prices.begin(), added.unit_prices.end());
    if (with_fan_coil_) all.insert(all.end(), added.fan_coil.begin(), added.fan_coil.end());
    all.insert(all.end(), added.reason.begin(), added.reason.end());
    writer_.header(all);
    cells_.resize(all.size());
  }

  void row(const PricedRow& row) override {
    std::size_t at = 0;
    for (const std::string& cell : row.cells) cells_[at++] = input_cell(cell);
    cells_[at++] = TableCell{result_text(row_result(row.outcome), language_)};
    const auto* calculation = std::get_if<Calculation>(&row.outcome);
    at = calculation != nullptr ? put_figures(*calculation, at) : put_empty(at, figure_count());
    put_reason(row.outcome, at);
    writer_.row(cells_);
  }

  [[nodiscard]] bool failed() const override { return writer_.failed(); }
  std::string finish() override { return finish_writer_(); }

 private:
  [[nodiscard]] std::size_t figure_count() const {
    return unit_price_count - 1 + (with_fan_coil_ ? fan_coil_count : 0);
  }

  std::size_t put_empty(std::size_t at, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) cells_[at++] = TableCell{};
    return at;
  }

  std::size_t put_text(std::size_t at, std::string text) {
    texts_[text_count_] = std::move(text);
    cells_[at] = TableCell{texts_[text_count_++]};
    return at + 1;
  }

  // A fee in the "0.00#" form the result page shows: a number a workbook shows as that text.
  std::size_t put_price_text(std::size_t at, std::string text) {
    const double value = number_value(text);
    at = put_text(at, std::move(text));
    cells_[at - 1].is_number = true;
    cells_[at - 1].value = value;
    cells_[at - 1].shown = NumberShown::price;
    return at;
  }

  std::size_t put_number(std::size_t at, double value) {
    cells_[at] = number_cell(value, numbers_[number_count_++]);
    return at + 1;
  }

  std::size_t put_figures(const Calculation& calculation, std::size_t at) {
    text_count_ = 0;
    number_count_ = 0;
    const UnitPrices& prices = calculation.prices;
    at = put_price_text(at, format_price(prices.usage_fee));
    at = put_price_text(at, format_price(prices.base_fee));
    at = put_text(at, prices.base_fee_unit);
    at = put_number(at, prices.usage_fee);
    at = put_number(at, prices.base_fee);
    if (!with_fan_coil_) return at;
    if (!calculation.fan_coil) return put_empty(at, fan_coil_count);
    const FanCoilPrices& p = calculation.fan_coil->prices;
    at = put_text(at, calculation.fan_coil->caption);
    for (const double price :
         {p.high_time_price, p.middle_time_price, p.low_time_price, p.monthly_base_fee}) {
      at = put_price_text(at, format_price(price));
    }
    for (const double price :
         {p.high_time_price, p.middle_time_price, p.low_time_price, p.monthly_base_fee}) {
      at = put_number(at, price);
    }
    return at;
  }

  void put_reason(const RowOutcome& outcome, std::size_t at) {
    if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
      const RejectedField field = rejected_field(*rejection, language_);
      cells_[at++] = TableCell{field.page};
      cells_[at++] = TableCell{field.field};
      cells_[at] = TableCell{rejection->message};
    } else if (const auto* reason = std::get_if<NoResult>(&outcome)) {
      at = put_empty(at, 2);
      cells_[at] = TableCell{no_result_message(*reason)};
    } else if (const auto* malformed = std::get_if<Malformed>(&outcome)) {
      at = put_empty(at, 2);
      cells_[at] = TableCell{malformed->message};
    } else {
      put_empty(at, 3);
    }
  }

  TableWriter& writer_;
  std::function<std::string()> finish_writer_;
  static constexpr std::size_t unit_price_count =
      std::tuple_size_v<decltype(ResultColumns::unit_prices)>;
  static constexpr std::size_t fan_coil_count =
      std::tuple_size_v<decltype(ResultColumns::fan_coil)>;
  bool with_fan_coil_ = false;
  TableLanguage language_ = TableLanguage::english;
  std::vector<TableCell> cells_;
  std::array<std::string, 8> texts_;
  std::size_t text_count_ = 0;
  std::array<std::array<char, 32>, 6> numbers_{};
  std::size_t number_count_ = 0;
};

// The object a single run prints, after the row's number, its plant name and its result.
Json row_json(const PricedRow& row) {
  Json json{{"row", row.number}, {"plant", row.plant}, {"result", result_name(row.outcome)}};
  const RowOutcome& outcome = row.outcome;
  if (const auto* calculation = std::get_if<Calculation>(&outcome)) {
    json.update(figures_json(*calculation));
  } else if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
    json.update(rejection_json(*rejection));
  } else if (const auto* reason = std::get_if<NoResult>(&outcome)) {
    json.update(no_result_json(*reason));
  } else {
    json.update(Json{{"accepted", false}, {"message", std::get<Malformed>(outcome).message}});
  }
  return json;
}

class JsonLinesSink final : public TableSink {
 public:
  JsonLinesSink(std::ostream& out, std::string destination)
      : out_(out), destination_(std::move(destination)) {}

  void begin(std::span<const std::string>, const TableHeader&) override {}
  void row(const PricedRow& row) override { print_json_line(row_json(row), out_); }
  [[nodiscard]] bool failed() const override { return !out_.good(); }
  std::string finish() override {
    out_.flush();
    return out_.good() ? std::string() : "cannot write " + destination_;
  }

 private:
  std::ostream& out_;
  std::string destination_;
};

}  // namespace

std::unique_ptr<TableSink> cells_sink(TableWriter& writer,
                                      std::function<std::string()> finish_writer) {
  return std::make_unique<CellsSink>(writer, std::move(finish_writer));
}

std::unique_ptr<TableSink> json_lines_sink(std::ostream& out, std::string destination) {
  return std::make_unique<JsonLinesSink>(out, std::move(destination));
}

}  // namespace acfee
