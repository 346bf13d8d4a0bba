#pragma once
// The plants of a plant table by their names (the 名称 / plant column), each with the fields of
// its row as the one acfee-calc run that prices the row would take them, typed-over fees
// included: for a front end that lets a clerk choose a saved plant.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "calculator/plant_request.h"
#include "run/run_problem.h"

namespace acfee {

struct TablePlant {
  std::string name;  // the plant column's cell, as written
  std::size_t line = 0;
  PlantRequest request;
};

// Every row of the table `file` (CSV or a workbook's first worksheet) that names its plant, in
// the table's order; or why the table cannot be read. A table without a plant column has none.
[[nodiscard]] std::variant<std::vector<TablePlant>, Problem> read_table_plants(
    const std::string& file);

}  // namespace acfee
