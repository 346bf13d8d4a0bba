#pragma once
// Where a priced table goes: a header row, then one row of cells per plant. The CSV and the XLSX
// writer take the same cells, so the two files always hold the same table.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace acfee {

// How a workbook shows a number cell: as a spreadsheet's General format would, as an amount
// ("0.00"), or as a price ("0.00#", with more "#" for the decimals its text has beyond three),
// so that it displays as its text.
enum class NumberShown { general, amount, price };

// One cell: its text, and for a number the value too (an XLSX file stores it as a number).
struct TableCell {
  std::string_view text;
  bool is_number = false;
  double value = 0;
  bool copied = false;  // an input cell copied through: a number or a text, as its text shows
  NumberShown shown = NumberShown::general;
};

// A copied input cell. Whether it is a number is left to the writer that needs to know.
inline TableCell input_cell(std::string_view text) {
  return TableCell{text, false, 0, true, NumberShown::general};
}

// For a copied cell: its number when the text is exactly the shortest form of that number (so
// a spreadsheet shows the very text), else the cell unchanged.
TableCell typed_input_cell(const TableCell& cell);

// The shortest text that reads back as `value`, written into `buffer` (at least 32 characters).
TableCell number_cell(double value, std::span<char> buffer);

class TableWriter {
 public:
  virtual ~TableWriter() = default;
  // Before the header: `column` is to be at least `characters` wide (a CSV file has no widths).
  virtual void widen(std::size_t /*column*/, double /*characters*/) {}
  // Whether widen() means anything, so that a caller need not measure for nothing.
  [[nodiscard]] virtual bool keeps_widths() const { return false; }
  virtual void header(std::span<const std::string> names) = 0;
  virtual void row(std::span<const TableCell> cells) = 0;
  // Offers `choices` in every cell of `column` below the header, with `prompt` shown while such
  // a cell is selected and `refusal` when another text is typed into it. Only a workbook can
  // hold that; a CSV file cannot, and its writer ignores it.
  virtual void offer_choices(std::size_t /*column*/, std::span<const std::string> /*choices*/,
                             std::string_view /*prompt*/, std::string_view /*refusal*/) {}
  // Ends the table. False when anything could not be written; error() says why.
  virtual bool finish() = 0;
  // True as soon as a write has failed, so the caller can stop early.
  [[nodiscard]] virtual bool failed() const = 0;
  [[nodiscard]] virtual std::string error() const = 0;
};

}  // namespace acfee
