#include <charconv>

#include "model/numbers.h"
#include "table/table_writer.h"

namespace acfee {

TableCell number_cell(double value, std::span<char> buffer) {
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())),
          true, value};
}

TableCell input_cell(std::string_view text) {
  if (text.empty() || text.size() > 24 || !is_number(text)) return {text};
  char buffer[32];
  const double value = number_value(text);
  const TableCell shortest = number_cell(value, buffer);
  if (shortest.text != text) return {text};
  return {text, true, value};
}

}  // namespace acfee
