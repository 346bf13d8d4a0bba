#include "table/header_match.h"

namespace acfee {

std::string_view header_cell_text(std::string_view cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

}  // namespace acfee
