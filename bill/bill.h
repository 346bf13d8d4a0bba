#pragma once
// A month's bills, from the rows of the usage table. Each row is one item of one user: a
// fan-coil item (a model, its units and its hours at each speed) or a metered item (energy, and
// the quantity the base fee is charged on). Each item's base and usage amounts are reckoned
// exactly and rounded half up to the fen; a user's total is the sum of their rounded amounts.
//
// A user's rows may lie anywhere in the table: the user has one bill, on all of them, and the
// bills come in the order in which their users first appear. A single row that cannot be priced
// keeps the whole bill from being issued: the bill then has no total, only the reasons, each
// with the row's line in the file, so a partial bill is never taken for a whole one.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "bill/bill_columns.h"
#include "bill/decimal.h"
#include "bill/price_list.h"
#include "bill/row_fault.h"

namespace acfee {

// The largest amount, and the largest total, a bill carries: 9999999999999.99 yuan.
inline constexpr Int128 max_amount_fen = static_cast<Int128>(999'999'999'999'999);
// The largest kWh-equivalent of one item, in billionths of a kWh: 999999999999999.999999999.
inline constexpr Int128 max_item_kwh_billionths =
    static_cast<Int128>(999'999'999'999'999) * 1'000'000'000 + 999'999'999;
inline constexpr int kwh_equivalent_scale = 9;

// One row of the usage table, its cells by column (a column the table lacks is empty).
struct UsageRow {
  std::size_t line = 0;  // the line of the file the row starts on; the header is line 1
  std::array<std::string, usage_column_count> cells;
  std::optional<RowFault> malformed;  // why the reader could not take the row whole

  [[nodiscard]] const std::string& operator[](UsageColumn column) const {
    return cells[static_cast<std::size_t>(column)];
  }
  std::string& operator[](UsageColumn column) { return cells[static_cast<std::size_t>(column)]; }
};

enum class ItemKind { fan_coil, metered };

// One item of a bill: priced, or with the reason its row could not be.
struct BillLine {
  std::size_t line = 0;
  std::optional<RowFault> fault;  // why the item is not priced; then nothing below is set but
                                  // `item` and `note`
  ItemKind kind = ItemKind::fan_coil;
  std::string item;                    // the row's label, possibly empty
  std::string note;                    // the row's note, possibly empty
  const ModelPrices* model = nullptr;  // a fan-coil item's model
  Decimal units;                       // fan-coil: units; metered: 1
  std::array<Decimal, 3> hours;        // fan-coil: hours at high, middle and low speed
  Decimal metered_kwh;                 // metered: energy
  bool by_readings = false;            // metered: the energy is the readings'
  std::array<Decimal, 3> readings;     // then the previous and current readings and multiplier
  Decimal base_quantity;               // metered: installed kW or served area, by the basis
  Int128 base_fen = 0;
  Int128 usage_fen = 0;
  Int128 kwh_billionths = 0;  // kWh-equivalent: powers × hours × units, or the energy
};

// The most characters a cell may hold: beyond it a row is refused, so that a label pasted by
// mistake cannot run a notice to thousands of pages.
inline constexpr std::size_t max_cell_characters = 1000;

// An item priced, or why its row cannot be (the fault carries the row's line).
std::variant<BillLine, RowFault> price_item(const UsageRow& row, const PriceList& models,
                                            const BillFees& fees);

struct Bill {
  std::string user;
  std::size_t items = 0;         // the user's rows, priced or not
  std::vector<BillLine> lines;   // every item, when the assembly keeps them
  std::vector<RowFault> faults;  // why the bill is not issued, row by row
  Int128 base_fen = 0;
  Int128 usage_fen = 0;
  Int128 kwh_billionths = 0;

  [[nodiscard]] bool issued() const { return faults.empty(); }
  [[nodiscard]] Int128 total_fen() const { return base_fen + usage_fen; }
};

class BillAssembly {
 public:
  // `models` and `fees` must outlive the assembly and its bills. Without `keep_lines` a bill
  // keeps only its sums, so a month of any size takes room for its users alone.
  BillAssembly(const PriceList& models, const BillFees& fees, bool keep_lines);

  void add(const UsageRow& row);

  // The bills, in the order of their users' first rows. A total beyond max_amount_fen keeps a
  // bill from being issued, as a row would.
  [[nodiscard]] std::vector<Bill> finish() &&;

 private:
  const PriceList& models_;
  const BillFees& fees_;
  bool keep_lines_;
  std::vector<Bill> bills_;
  std::unordered_map<std::string, std::size_t> by_user_;
};

}  // namespace acfee
