#include "run/table_rows.h"

#include <algorithm>
#include <array>

#include "model/field_catalogue.h"
#include "table/csv_records.h"

namespace acfee {

namespace {

template <typename Options>
auto option_named(const Options& options, std::string_view name) {
  return std::find_if(options.begin(), options.end(),
                      [&](const auto& option) { return option.name == name; });
}

// The cost field's place in cost_fields, where its reading goes.
std::size_t cost_field_named(std::string_view name) {
  const auto option = option_named(cost_field_catalogue, name);
  const auto field = std::find_if(cost_fields.begin(), cost_fields.end(),
                                  [&](const CostField& f) { return f.text == option->text; });
  return static_cast<std::size_t>(field - cost_fields.begin());
}

std::string cells_beyond_message(std::size_t beyond, std::size_t columns, TableLanguage language) {
  if (language == TableLanguage::chinese) {
    return "本行在表头的 " + std::to_string(columns) + " 列之外还有 " + std::to_string(beyond) +
           " 个单元格有内容";
  }
  return "the row has " + std::to_string(beyond) + " cell" + (beyond > 1 ? "s" : "") +
         " with text beyond the header's " + std::to_string(columns) + " columns";
}

std::string unknown_basis_message(const std::string& cell, TableLanguage language) {
  if (language == TableLanguage::chinese) {
    return basis_cell_rule() + "，而不是“" + cell + "”";
  }
  return "basis \"" + cell + "\" is neither energy (" + std::string(by_energy_caption) +
         ") nor area (" + std::string(by_area_caption) + ")";
}

}  // namespace

RowResult row_result(const RowOutcome& outcome) {
  static_assert(std::variant_size_v<RowOutcome> == 4);
  return static_cast<RowResult>(outcome.index());
}

std::string_view result_name(const RowOutcome& outcome) {
  return result_text(row_result(outcome), TableLanguage::english);
}

bool has_figures(const RowOutcome& outcome) {
  return std::holds_alternative<Calculation>(outcome);
}

RowPricer::RowPricer(const TableHeader& header)
    : cells_(header.columns.size()), language_(header.language) {
  for (const TableColumn* column : header.columns) {
    Target target{column->kind};
    if (column->kind == ColumnKind::cost_field) {
      target.field = cost_field_named(column->name);
    } else if (column->kind == ColumnKind::fan_coil_field) {
      const auto option = option_named(fan_coil_field_catalogue, column->name);
      target.field = static_cast<std::size_t>(option - fan_coil_field_catalogue.begin());
      target.fan_coil = option->text;
    } else if (column->kind == ColumnKind::plant) {
      plant_column_ = static_cast<std::ptrdiff_t>(targets_.size());
    }
    targets_.push_back(target);
  }
}

PricedRow RowPricer::price(std::size_t number, std::span<const std::string> record) {
  const std::size_t columns = cells_.size();
  std::span<const std::string> cells = record.first(std::min(record.size(), columns));
  if (cells.size() < columns) {
    // A shorter row has its missing cells empty.
    for (std::size_t i = 0; i < columns; ++i) {
      if (i < cells.size()) {
        cells_[i] = cells[i];
      } else {
        cells_[i].clear();
      }
    }
    cells = cells_;
  }
  PricedRow row{number, 0, cells, {}, outcome(cells, record)};
  if (plant_column_ >= 0) row.plant = cells[static_cast<std::size_t>(plant_column_)];
  return row;
}

PlantRequest RowPricer::request_of(std::span<const std::string> cells) const {
  PlantRequest request;
  FanCoilTexts fan_coil;
  bool fan_coil_given = false;
  std::optional<std::string> usage_fee, base_fee;
  for (std::size_t i = 0; i < targets_.size() && i < cells.size(); ++i) {
    const std::string& cell = cells[i];
    switch (targets_[i].kind) {
      case ColumnKind::cost_field:
        request.cost.*cost_fields[targets_[i].field].text = cell;
        break;
      case ColumnKind::fan_coil_field:
        fan_coil.*targets_[i].fan_coil = cell;
        fan_coil_given = fan_coil_given || !cell.empty();
        break;
      case ColumnKind::basis:
        request.cost.base_fee_mode = basis_of_cell(cell).value_or(BaseFeeMode::ByEnergy);
        break;
      case ColumnKind::usage_fee:
        if (!cell.empty()) usage_fee = cell;
        break;
      case ColumnKind::base_fee:
        if (!cell.empty()) base_fee = cell;
        break;
      case ColumnKind::plant:
        break;
    }
  }
  // As in pricing: the fee cells stand for typed-over fees only with the fan-coil part.
  if (fan_coil_given) {
    request.fan_coil = std::move(fan_coil);
    request.usage_fee_text = std::move(usage_fee);
    request.base_fee_text = std::move(base_fee);
  }
  return request;
}

RowOutcome RowPricer::outcome(std::span<const std::string> cells,
                              std::span<const std::string> record) {
  const auto beyond = std::count_if(
      record.begin() + static_cast<std::ptrdiff_t>(std::min(record.size(), cells.size())),
      record.end(), [](const std::string& cell) { return !CsvRecords::is_blank(cell); });
  if (beyond > 0) {
    return Malformed{
        cells_beyond_message(static_cast<std::size_t>(beyond), cells_.size(), language_)};
  }

  // Each cell is read once, for the checks and the calculation alike. The request only carries
  // the fan-coil part; it is kept from row to row, as a fresh one costs more than pricing a row.
  PlantRequest& request = request_;
  request.fan_coil.reset();
  request.usage_fee_text.reset();
  request.base_fee_text.reset();
  RequestReadings readings;
  FanCoilTexts fan_coil;
  std::array<NumberReading, 4> fan_coil_readings;
  bool fan_coil_given = false;
  const std::string* usage_fee = nullptr;
  const std::string* base_fee = nullptr;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Target& target = targets_[i];
    const std::string& cell = cells[i];
    switch (target.kind) {
      case ColumnKind::cost_field:
        readings.cost[target.field] = read_number(cell);
        break;
      case ColumnKind::fan_coil_field:
        fan_coil.*target.fan_coil = cell;
        fan_coil_readings[target.field] = read_number(cell);
        fan_coil_given = fan_coil_given || !cell.empty();
        break;
      case ColumnKind::basis:
        if (const auto mode = basis_of_cell(cell)) {
          readings.base_fee_mode = *mode;
        } else {
          return Malformed{unknown_basis_message(cell, language_)};
        }
        break;
      case ColumnKind::usage_fee:
        usage_fee = &cell;
        break;
      case ColumnKind::base_fee:
        base_fee = &cell;
        break;
      case ColumnKind::plant:
        break;
    }
  }
  // The fee cells stand for typed-over fees only with the fan-coil part; empty, the result
  // page's own texts.
  if (fan_coil_given) {
    request.fan_coil = std::move(fan_coil);
    readings.fan_coil = fan_coil_readings;
    if (usage_fee != nullptr && !usage_fee->empty()) request.usage_fee_text = *usage_fee;
    if (base_fee != nullptr && !base_fee->empty()) request.base_fee_text = *base_fee;
  }

  if (auto rejection = first_rejection(readings)) return std::move(*rejection);
  auto calculation =
      calculate(cost_inputs_from_readings(readings.cost, readings.base_fee_mode), request);
  if (const auto* reason = std::get_if<NoResult>(&calculation)) return *reason;
  return std::move(std::get<Calculation>(calculation));
}

}  // namespace acfee
