#include "bill/bill.h"

#include <optional>

#include "bill/quantity.h"

namespace acfee {

namespace {

constexpr std::array fan_coil_cells{UsageColumn::fan_coil_model, UsageColumn::units,
                                    UsageColumn::high_hours, UsageColumn::middle_hours,
                                    UsageColumn::low_hours};
constexpr std::array metered_cells{UsageColumn::metered_kwh, UsageColumn::installed_kw,
                                   UsageColumn::area};
constexpr std::array hour_cells{UsageColumn::high_hours, UsageColumn::middle_hours,
                                UsageColumn::low_hours};

bool blank(std::string_view cell) {
  return trimmed(cell).empty();
}

// The names of the given cells among `columns`, as "units, high-hours".
template <std::size_t n>
std::string given(const UsageRow& row, const std::array<UsageColumn, n>& columns) {
  std::string names;
  for (const UsageColumn column : columns) {
    if (blank(row[column])) continue;
    if (!names.empty()) names += ", ";
    names += column_name(column);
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

// A failed step of pricing: the first problem of a row is its message.
struct Problem {
  std::string message;
};

Decimal quantity_or_throw(const UsageRow& row, UsageColumn column, Decimal blank_value,
                          bool whole = false) {
  const std::string& cell = row[column];
  if (blank(cell)) return blank_value;
  auto value = whole ? read_whole_quantity(cell, column_name(column))
                     : read_quantity(cell, column_name(column));
  if (auto* why = std::get_if<std::string>(&value)) throw Problem{std::move(*why)};
  return std::get<Decimal>(value);
}

Decimal exact(std::optional<Decimal> value, std::string_view what) {
  if (!value) throw Problem{std::string(what) + " is beyond what a bill can reckon"};
  return *value;
}

// `value` rounded half up to `decimals` and bounded by `max`.
Int128 bounded(const Decimal& value, int decimals, Int128 max, std::string_view what,
               std::string_view limit) {
  const auto units = rounded(value, decimals);
  if (!units || *units > max) throw Problem{std::string(what) + " is beyond " + std::string(limit)};
  return *units;
}

const std::string& amount_limit() {
  static const std::string limit = yuan_text(max_amount_fen) + " yuan";
  return limit;
}

Int128 amount(const Decimal& value, std::string_view what) {
  return bounded(value, 2, max_amount_fen, what, amount_limit());
}

Int128 kwh_equivalent(const Decimal& value) {
  static const std::string limit =
      fixed_text(max_item_kwh_billionths, kwh_equivalent_scale) + " kWh";
  return bounded(value, kwh_equivalent_scale, max_item_kwh_billionths, "the kWh-equivalent", limit);
}

const ModelPrices& model_of(const UsageRow& row, const PriceList& models) {
  const std::string_view name = trimmed(row[UsageColumn::fan_coil_model]);
  if (name.empty()) throw Problem{"a fan-coil item without a fan-coil-model"};
  const ModelPrices* model = models.find(name);
  const std::string quoted = "fan-coil model \"" + std::string(name) + "\"";
  if (model == nullptr) throw Problem{quoted + " is not in the models table"};
  if (!model->priced()) {
    throw Problem{quoted + " is rejected (models table line " + std::to_string(model->line) +
                  "): " + model->rejection};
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
    usage_per_unit = exact(
        add(usage_per_unit,
            exact(multiply(line.hours[speed], line.model->prices[speed]), "the usage amount")),
        "the usage amount");
    kwh_per_unit = exact(
        add(kwh_per_unit,
            exact(multiply(line.hours[speed], line.model->powers_kw[speed]), "the kWh-equivalent")),
        "the kWh-equivalent");
  }
  line.usage_fen =
      amount(exact(multiply(line.units, usage_per_unit), "the usage amount"), "the usage amount");
  line.base_fen = amount(
      exact(multiply(line.units, line.model->prices[monthly_base_fee_index]), "the base amount"),
      "the base amount");
  line.kwh_billionths =
      kwh_equivalent(exact(multiply(line.units, kwh_per_unit), "the kWh-equivalent"));
}

void price_metered(const UsageRow& row, const BillFees& fees, BillLine& line) {
  line.kind = ItemKind::metered;
  line.units = Decimal::whole(1);
  const bool by_area = fees.mode == BaseFeeMode::ByArea;
  const UsageColumn basis = by_area ? UsageColumn::area : UsageColumn::installed_kw;
  const UsageColumn other = by_area ? UsageColumn::installed_kw : UsageColumn::area;
  if (blank(row[UsageColumn::metered_kwh])) throw Problem{"a metered item without metered-kwh"};
  line.metered_kwh = quantity_or_throw(row, UsageColumn::metered_kwh, Decimal{});
  if (blank(row[basis])) {
    throw Problem{"a metered item without " + std::string(column_name(basis)) +
                  ", which the base fee is charged on " + (by_area ? "by area" : "by energy")};
  }
  line.base_quantity = quantity_or_throw(row, basis, Decimal{});
  // The other basis's quantity is not charged, but a table that gives one must give a sound one.
  quantity_or_throw(row, other, Decimal{});
  line.usage_fen = amount(exact(multiply(line.metered_kwh, fees.usage_fee), "the usage amount"),
                          "the usage amount");
  line.base_fen = amount(exact(multiply(line.base_quantity, fees.base_fee), "the base amount"),
                         "the base amount");
  line.kwh_billionths = kwh_equivalent(line.metered_kwh);
}

}  // namespace

std::variant<BillLine, std::string> price_item(const UsageRow& row, const PriceList& models,
                                               const BillFees& fees) {
  if (!row.malformed.empty()) return row.malformed;
  const bool fan_coil = any_given(row, fan_coil_cells);
  const bool metered = any_given(row, metered_cells);
  if (fan_coil && metered) {
    return "the row is both a fan-coil item (" + given(row, fan_coil_cells) +
           ") and a metered item (" + given(row, metered_cells) + ")";
  }
  if (!fan_coil && !metered) {
    return std::string(
        "the row is neither a fan-coil item (fan-coil-model) nor a metered item "
        "(metered-kwh)");
  }
  BillLine line;
  line.line = row.line;
  line.item = std::string(trimmed(row[UsageColumn::item]));
  try {
    if (fan_coil) {
      price_fan_coil(row, models, line);
    } else {
      price_metered(row, fees, line);
    }
  } catch (Problem& problem) {
    return std::move(problem.message);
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
  auto priced = row.malformed.empty() && bill.user.empty()
                    ? std::variant<BillLine, std::string>("the row names no user")
                    : price_item(row, models_, fees_);
  if (auto* problem = std::get_if<std::string>(&priced)) {
    if (keep_lines_) {
      BillLine line;
      line.line = row.line;
      line.item = std::string(trimmed(row[UsageColumn::item]));
      line.problem = *problem;
      bill.lines.push_back(std::move(line));
    }
    bill.messages.push_back("line " + std::to_string(row.line) + ": " + std::move(*problem));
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
      bill.messages.push_back("the total " + yuan_text(bill.total_fen()) + " is beyond " +
                              amount_limit());
    }
  }
  by_user_.clear();
  return std::move(bills_);
}

}  // namespace acfee
