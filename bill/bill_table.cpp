#include "bill/bill_table.h"

#include "bill/capitals.h"

namespace acfee {

namespace {

// The position of a named column, so the cells are filled by name and not by counting.
template <std::size_t n>
constexpr std::size_t at(const std::array<OutputColumn, n>& columns, std::string_view name) {
  for (std::size_t i = 0; i < n; ++i) {
    if (columns[i].name == name) return i;
  }
  throw "no such column";  // a compile-time error where used in a constant expression
}

std::string quantity_text(const Decimal& value) {
  return decimal_text(value);
}

}  // namespace

std::string joined_messages(const Bill& bill, TableLanguage language) {
  return row_faults_text(bill.faults, language, message_separator);
}

std::vector<std::string> bill_messages(const Bill& bill, TableLanguage language) {
  std::vector<std::string> messages;
  for (const RowFault& fault : bill.faults) messages.push_back(row_fault_text(fault, language));
  return messages;
}

void bill_cells(const Bill& bill, TableLanguage language, BillCells& cells) {
  constexpr std::size_t user = at(bill_columns, "user");
  constexpr std::size_t items = at(bill_columns, "items");
  constexpr std::size_t base = at(bill_columns, "base_amount");
  constexpr std::size_t usage = at(bill_columns, "usage_amount");
  constexpr std::size_t total = at(bill_columns, "total");
  constexpr std::size_t words = at(bill_columns, "total_in_words");
  constexpr std::size_t status = at(bill_columns, "status");
  constexpr std::size_t messages = at(bill_columns, "messages");
  cells[user] = bill.user;
  cells[items] = std::to_string(bill.items);
  if (bill.issued()) {
    cells[base] = yuan_text(bill.base_fen);
    cells[usage] = yuan_text(bill.usage_fen);
    cells[total] = yuan_text(bill.total_fen());
    cells[words] = amount_in_capitals(bill.total_fen());
    cells[status] = bill_words(language).issued;
    cells[messages].clear();
  } else {
    cells[base].clear();
    cells[usage].clear();
    cells[total].clear();
    cells[words].clear();
    cells[status] = bill_words(language).not_issued;
    cells[messages] = joined_messages(bill, language);
  }
}

void bill_line_cells(const Bill& bill, const BillLine& line, const BillFees& fees,
                     TableLanguage language, BillLineCells& cells) {
  constexpr std::size_t user_at = at(bill_line_columns, "user");
  constexpr std::size_t line_at = at(bill_line_columns, "line");
  constexpr std::size_t item_at = at(bill_line_columns, "item");
  constexpr std::size_t status_at = at(bill_line_columns, "status");
  constexpr std::size_t messages_at = at(bill_line_columns, "messages");
  constexpr std::size_t kind_at = at(bill_line_columns, "kind");
  constexpr std::size_t fan_coil_model_at = at(bill_line_columns, "fan-coil-model");
  constexpr std::size_t units_at = at(bill_line_columns, "units");
  constexpr std::size_t high_hours_at = at(bill_line_columns, "high-hours");
  constexpr std::size_t middle_hours_at = at(bill_line_columns, "middle-hours");
  constexpr std::size_t low_hours_at = at(bill_line_columns, "low-hours");
  constexpr std::size_t high_time_price_at = at(bill_line_columns, "high_time_price");
  constexpr std::size_t middle_time_price_at = at(bill_line_columns, "middle_time_price");
  constexpr std::size_t low_time_price_at = at(bill_line_columns, "low_time_price");
  constexpr std::size_t base_fee_at = at(bill_line_columns, "base_fee");
  constexpr std::size_t metered_kwh_at = at(bill_line_columns, "metered-kwh");
  constexpr std::size_t base_quantity_at = at(bill_line_columns, "base_quantity");
  constexpr std::size_t usage_fee_at = at(bill_line_columns, "usage_fee");
  constexpr std::size_t base_amount_at = at(bill_line_columns, "base_amount");
  constexpr std::size_t usage_amount_at = at(bill_line_columns, "usage_amount");
  constexpr std::size_t amount_at = at(bill_line_columns, "amount");
  constexpr std::size_t note_at = at(bill_line_columns, "note");
  for (std::string& cell : cells) cell.clear();
  cells[user_at] = bill.user;
  cells[line_at] = std::to_string(line.line);
  cells[item_at] = line.item;
  cells[note_at] = line.note;
  const BillWords& words = bill_words(language);
  cells[status_at] = bill.issued() ? words.issued : words.not_issued;
  if (line.fault) {
    cells[messages_at] = row_fault_text(*line.fault, language);
    return;
  }
  if (line.kind == ItemKind::fan_coil) {
    cells[kind_at] = words.fan_coil;
    cells[fan_coil_model_at] = line.model->name;
    cells[units_at] = quantity_text(line.units);
    cells[high_hours_at] = quantity_text(line.hours[0]);
    cells[middle_hours_at] = quantity_text(line.hours[1]);
    cells[low_hours_at] = quantity_text(line.hours[2]);
    cells[high_time_price_at] = line.model->price_texts[0];
    cells[middle_time_price_at] = line.model->price_texts[1];
    cells[low_time_price_at] = line.model->price_texts[2];
    cells[base_fee_at] = line.model->price_texts[monthly_base_fee_index];
  } else {
    cells[kind_at] = words.metered;
    cells[metered_kwh_at] = quantity_text(line.metered_kwh);
    cells[base_quantity_at] = quantity_text(line.base_quantity);
    cells[usage_fee_at] = price_text(fees.usage_fee);
    cells[base_fee_at] = price_text(fees.base_fee);
  }
  cells[base_amount_at] = yuan_text(line.base_fen);
  cells[usage_amount_at] = yuan_text(line.usage_fen);
  cells[amount_at] = yuan_text(line.base_fen + line.usage_fen);
}

}  // namespace acfee
