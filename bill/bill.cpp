#include "bill/bill.h"

#include <optional>

#include "bill/quantity.h"

namespace acfee {

namespace {

constexpr std::array fan_coil_cells{UsageColumn::fan_coil_model, UsageColumn::units,
                                    UsageColumn::high_hours, UsageColumn::middle_hours,
                                    UsageColumn::low_hours};
constexpr std::array metered_cells{
    UsageColumn::metered_kwh,      UsageColumn::installed_kw,    UsageColumn::area,
    UsageColumn::previous_reading, UsageColumn::current_reading, UsageColumn::multiplier};
constexpr std::array hour_cells{UsageColumn::high_hours, UsageColumn::middle_hours,
                                UsageColumn::low_hours};

bool blank(std::string_view cell) {
  return trimmed(cell).empty();
}

// The given cells among `columns`.
template <std::size_t n>
std::vector<UsageColumn> given(const UsageRow& row, const std::array<UsageColumn, n>& columns) {
  std::vector<UsageColumn> names;
  for (const UsageColumn column : columns) {
    if (!blank(row[column])) names.push_back(column);
  }
  return names;
}

template <std::size_t n>
bool any_given(const UsageRow& row, const std::array<UsageColumn, n>& columns) {
  for (const UsageColumn column : columns) {
    if (!blank(row[column])) return true;
  }
  return false;
}

// A failed step of pricing: the first fault of a row is its reason.
struct Refusal {
  RowFault fault;
};

RowFault fault_of(RowFaultKind kind, UsageColumn column = UsageColumn::user) {
  RowFault fault;
  fault.kind = kind;
  fault.column = column;
  return fault;
}

Decimal quantity_or_throw(const UsageRow& row, UsageColumn column, Decimal blank_value,
                          bool whole = false) {
  const std::string& cell = row[column];
  if (blank(cell)) return blank_value;
  auto value = whole ? read_whole_quantity(cell, column) : read_quantity(cell, column);
  if (auto* why = std::get_if<RowFault>(&value)) throw Refusal{std::move(*why)};
  return std::get<Decimal>(value);
}

Decimal exact(std::optional<Decimal> value, BillFigure figure) {
  if (!value) {
    RowFault fault = fault_of(RowFaultKind::figure_unreckonable);
    fault.figure = figure;
    throw Refusal{std::move(fault)};
  }
  return *value;
}

// `value` rounded half up to `decimals` and bounded by `max`.
Int128 bounded(const Decimal& value, int decimals, Int128 max, BillFigure figure) {
  const auto units = rounded(value, decimals);
  if (!units || *units > max) {
    RowFault fault = fault_of(RowFaultKind::figure_beyond);
    fault.figure = figure;
    throw Refusal{std::move(fault)};
  }
  return *units;
}

Int128 amount(const Decimal& value, BillFigure figure) {
  return bounded(value, 2, max_amount_fen, figure);
}

Int128 kwh_equivalent(const Decimal& value) {
  return bounded(value, kwh_equivalent_scale, max_item_kwh_billionths, BillFigure::kwh_equivalent);
}

const ModelPrices& model_of(const UsageRow& row, const PriceList& models) {
  const std::string_view name = trimmed(row[UsageColumn::fan_coil_model]);
  if (name.empty()) throw Refusal{fault_of(RowFaultKind::model_missing)};
  const ModelPrices* model = models.find(name);
  RowFault fault = fault_of(RowFaultKind::model_unknown, UsageColumn::fan_coil_model);
  fault.found = std::string(name);
  if (model == nullptr) throw Refusal{std::move(fault)};
  if (!model->priced()) {
    fault.kind = RowFaultKind::model_rejected;
    fault.count = model->line;
    fault.detail = model->rejection;
    fault.detail_chinese = model->rejection_chinese;
    throw Refusal{std::move(fault)};
  }
  return *model;
}

void price_fan_coil(const UsageRow& row, const PriceList& models, BillLine& line) {
  line.kind = ItemKind::fan_coil;
  line.model = &model_of(row, models);
  line.units = quantity_or_throw(row, UsageColumn::units, Decimal::whole(1), true);
  Decimal usage_per_unit;
  Decimal kwh_per_unit;
  for (std::size_t speed = 0; speed < hour_cells.size(); ++speed) {
    line.hours[speed] = quantity_or_throw(row, hour_cells[speed], Decimal{});
    usage_per_unit =
        exact(add(usage_per_unit, exact(multiply(line.hours[speed], line.model->prices[speed]),
                                        BillFigure::usage_amount)),
              BillFigure::usage_amount);
    kwh_per_unit =
        exact(add(kwh_per_unit, exact(multiply(line.hours[speed], line.model->powers_kw[speed]),
                                      BillFigure::kwh_equivalent)),
              BillFigure::kwh_equivalent);
  }
  line.usage_fen = amount(exact(multiply(line.units, usage_per_unit), BillFigure::usage_amount),
                          BillFigure::usage_amount);
  line.base_fen = amount(exact(multiply(line.units, line.model->prices[monthly_base_fee_index]),
                               BillFigure::base_amount),
                         BillFigure::base_amount);
  line.kwh_billionths =
      kwh_equivalent(exact(multiply(line.units, kwh_per_unit), BillFigure::kwh_equivalent));
}

// The energy of the two readings: (current - previous) × multiplier, exact, never negative and
// with at most three decimals.
Decimal readings_energy(const UsageRow& row, BillLine& line) {
  for (const auto& [column, other] :
       {std::pair{UsageColumn::previous_reading, UsageColumn::current_reading},
        std::pair{UsageColumn::current_reading, UsageColumn::previous_reading}}) {
    if (!blank(row[column]) && blank(row[other])) {
      throw Refusal{fault_of(RowFaultKind::reading_missing, other)};
    }
  }
  const Decimal previous = quantity_or_throw(row, UsageColumn::previous_reading, Decimal{});
  const Decimal current = quantity_or_throw(row, UsageColumn::current_reading, Decimal{});
  const Decimal multiplier = quantity_or_throw(row, UsageColumn::multiplier, Decimal::whole(1));
  if (compare(current, previous) < 0) {
    RowFault fault = fault_of(RowFaultKind::reading_decreased, UsageColumn::current_reading);
    fault.found = std::string(trimmed(row[UsageColumn::current_reading]));
    fault.detail = std::string(trimmed(row[UsageColumn::previous_reading]));
    throw Refusal{std::move(fault)};
  }
  const Decimal difference =
      exact(add(current, Decimal{-previous.units, previous.scale}), BillFigure::kwh_equivalent);
  const Decimal energy = exact(multiply(difference, multiplier), BillFigure::kwh_equivalent);
  const auto thousandths = rounded(energy, quantity_decimals);
  if (!thousandths || compare(Decimal{*thousandths, quantity_decimals}, energy) != 0) {
    RowFault fault = fault_of(RowFaultKind::energy_too_fine, UsageColumn::current_reading);
    fault.found = decimal_text(energy);
    throw Refusal{std::move(fault)};
  }
  line.by_readings = true;
  line.readings = {previous, current, multiplier};
  return energy;
}

Decimal metered_energy(const UsageRow& row, BillLine& line) {
  const bool readings =
      any_given(row, std::array{UsageColumn::previous_reading, UsageColumn::current_reading,
                                UsageColumn::multiplier});
  const bool given_kwh = !blank(row[UsageColumn::metered_kwh]);
  if (!given_kwh &&
      !any_given(row, std::array{UsageColumn::previous_reading, UsageColumn::current_reading})) {
    throw Refusal{fault_of(RowFaultKind::energy_missing, UsageColumn::metered_kwh)};
  }
  const Decimal kwh = quantity_or_throw(row, UsageColumn::metered_kwh, Decimal{});
  if (!readings) return kwh;
  const Decimal energy = readings_energy(row, line);
  if (given_kwh && compare(kwh, energy) != 0) {
    RowFault fault = fault_of(RowFaultKind::readings_disagree, UsageColumn::metered_kwh);
    fault.found = std::string(trimmed(row[UsageColumn::metered_kwh]));
    fault.detail = decimal_text(energy);
    throw Refusal{std::move(fault)};
  }
  return energy;
}

void price_metered(const UsageRow& row, const BillFees& fees, BillLine& line) {
  line.kind = ItemKind::metered;
  line.units = Decimal::whole(1);
  const bool by_area = fees.mode == BaseFeeMode::ByArea;
  const UsageColumn basis = by_area ? UsageColumn::area : UsageColumn::installed_kw;
  const UsageColumn other = by_area ? UsageColumn::installed_kw : UsageColumn::area;
  line.metered_kwh = metered_energy(row, line);
  if (blank(row[basis])) throw Refusal{fault_of(RowFaultKind::basis_missing, basis)};
  line.base_quantity = quantity_or_throw(row, basis, Decimal{});
  // The other basis's quantity is not charged, but a table that gives one must give a sound one.
  quantity_or_throw(row, other, Decimal{});
  line.usage_fen =
      amount(exact(multiply(line.metered_kwh, fees.usage_fee), BillFigure::usage_amount),
             BillFigure::usage_amount);
  line.base_fen =
      amount(exact(multiply(line.base_quantity, fees.base_fee), BillFigure::base_amount),
             BillFigure::base_amount);
  line.kwh_billionths = kwh_equivalent(line.metered_kwh);
}

// The characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

std::optional<RowFault> too_long_cell(const UsageRow& row) {
  for (std::size_t i = 0; i < usage_column_count; ++i) {
    const std::size_t length = characters(row.cells[i]);
    if (length <= max_cell_characters) continue;
    RowFault fault = fault_of(RowFaultKind::cell_too_long, static_cast<UsageColumn>(i));
    fault.count = length;
    fault.limit = max_cell_characters;
    return fault;
  }
  return std::nullopt;
}

RowFault at_line(RowFault fault, std::size_t line) {
  fault.line = line;
  return fault;
}

std::string shortened(std::string_view cell) {
  return characters(cell) > max_cell_characters ? std::string() : std::string(trimmed(cell));
}

}  // namespace

std::variant<BillLine, RowFault> price_item(const UsageRow& row, const PriceList& models,
                                            const BillFees& fees) {
  if (row.malformed) return at_line(*row.malformed, row.line);
  if (auto fault = too_long_cell(row)) return at_line(std::move(*fault), row.line);
  const bool fan_coil = any_given(row, fan_coil_cells);
  const bool metered = any_given(row, metered_cells);
  if (fan_coil && metered) {
    RowFault fault = fault_of(RowFaultKind::both_kinds);
    fault.given = given(row, fan_coil_cells);
    fault.other_given = given(row, metered_cells);
    return at_line(std::move(fault), row.line);
  }
  if (!fan_coil && !metered) return at_line(fault_of(RowFaultKind::neither_kind), row.line);
  BillLine line;
  line.line = row.line;
  line.item = std::string(trimmed(row[UsageColumn::item]));
  line.note = std::string(trimmed(row[UsageColumn::note]));
  try {
    if (fan_coil) {
      price_fan_coil(row, models, line);
    } else {
      price_metered(row, fees, line);
    }
  } catch (Refusal& refusal) {
    return at_line(std::move(refusal.fault), row.line);
  }
  return line;
}

BillAssembly::BillAssembly(const PriceList& models, const BillFees& fees, bool keep_lines)
    : models_(models), fees_(fees), keep_lines_(keep_lines) {}

void BillAssembly::add(const UsageRow& row) {
  std::string user(trimmed(row[UsageColumn::user]));
  const auto [found, added] = by_user_.try_emplace(user, bills_.size());
  if (added) {
    Bill bill;
    bill.user = std::move(user);
    bills_.push_back(std::move(bill));
  }
  Bill& bill = bills_[found->second];
  ++bill.items;
  auto priced =
      !row.malformed && bill.user.empty()
          ? std::variant<BillLine, RowFault>(at_line(fault_of(RowFaultKind::no_user), row.line))
          : price_item(row, models_, fees_);
  if (auto* fault = std::get_if<RowFault>(&priced)) {
    if (keep_lines_) {
      BillLine line;
      line.line = row.line;
      line.item = shortened(row[UsageColumn::item]);
      line.note = shortened(row[UsageColumn::note]);
      line.fault = *fault;
      bill.lines.push_back(std::move(line));
    }
    bill.faults.push_back(std::move(*fault));
    return;
  }
  BillLine& line = std::get<BillLine>(priced);
  bill.base_fen += line.base_fen;
  bill.usage_fen += line.usage_fen;
  bill.kwh_billionths += line.kwh_billionths;
  if (keep_lines_) bill.lines.push_back(std::move(line));
}

std::vector<Bill> BillAssembly::finish() && {
  for (Bill& bill : bills_) {
    if (bill.issued() && bill.total_fen() > max_amount_fen) {
      RowFault fault = fault_of(RowFaultKind::total_beyond);
      fault.found = yuan_text(bill.total_fen());
      bill.faults.push_back(std::move(fault));
    }
  }
  by_user_.clear();
  return std::move(bills_);
}

}  // namespace acfee
