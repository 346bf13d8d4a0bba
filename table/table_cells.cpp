#include <array>
#include <charconv>

#include "model/numbers.h"
#include "table/table_writer.h"

namespace acfee {

TableCell number_cell(double value, std::span<char> buffer) {
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())),
          true, value, false, NumberShown::general};
}

TableCell typed_input_cell(const TableCell& cell) {
  const std::string_view text = cell.text;
  // No shortest form of a double is longer than 24 characters.
  if (!cell.copied || text.empty() || text.size() > 24 || !is_number(text)) return cell;
  std::array<char, 32> buffer{};
  const double value = number_value(text);
  if (number_cell(value, buffer).text != text) return cell;
  return {text, true, value, true, NumberShown::general};
}

}  // namespace acfee
