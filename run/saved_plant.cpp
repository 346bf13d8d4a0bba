#include "run/saved_plant.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "calculator/first_rejection.h"
#include "model/field_catalogue.h"
#include "run/columns.h"
#include "run/file_rules.h"
#include "run/table_rows.h"
#include "table/header_match.h"
#include "table/table_records.h"

namespace acfee {

namespace {

struct FoundRow {
  std::size_t line;
  std::vector<std::string> cells;
};

// The fees typed over: taken from their columns whatever else the row holds, as the result page
// takes what was typed over it.
void take_fees(const TableHeader& header, std::span<const std::string> cells,
               PlantRequest& request) {
  for (std::size_t i = 0; i < header.columns.size() && i < cells.size(); ++i) {
    if (header_cell_text(cells[i]).empty()) continue;
    if (header.columns[i]->kind == ColumnKind::usage_fee) request.usage_fee_text = cells[i];
    if (header.columns[i]->kind == ColumnKind::base_fee) request.base_fee_text = cells[i];
  }
}

Problem problem_in(const std::string& file, ProblemKind kind) {
  Problem problem{kind};
  problem.file = file;
  problem.role = FileRole::plant_table;
  return problem;
}

}  // namespace

std::string column_caption_of(std::string_view name) {
  for (const TableColumn& column : table_columns) {
    if (column.name == name) return std::string(column.caption);
  }
  return std::string(name);
}

namespace {

// The table read for the plant named `name`: its header, the rows of that name, and the other
// plants' names, each once, in the table's order.
struct PlantTableScan {
  std::optional<TableHeader> header;
  std::vector<FoundRow> found;
  std::vector<std::string> names;
};

std::variant<PlantTableScan, Problem> scan_plant_table(const SavedPlantRequest& request,
                                                       std::istream& in) {
  const std::string shown = request.file == "-" ? "standard input" : request.file;
  std::ifstream file_stream;
  if (request.file != "-") {
    auto opened = open_input({FileRole::plant_table, request.file});
    if (auto* problem = std::get_if<Problem>(&opened)) return std::move(*problem);
    file_stream = std::move(std::get<std::ifstream>(opened));
  }
  std::istream& stream = request.file == "-" ? in : file_stream;
  const TableSource source{stream, request.file != "-", shown, request.sheet, true};

  PlantTableScan scan;
  std::optional<Problem> header_problem;
  std::ptrdiff_t plant_column = -1;
  const auto error = read_table_records(source, [&](std::span<const std::string> cells,
                                                    const RecordFault&, std::size_t line) {
    if (!scan.header) {
      HeaderMatch match = match_header(cells);
      if (!match.header) {
        header_problem = problem_in(shown, ProblemKind::table_unreadable);
        header_problem->reason = std::move(match.error);
        return false;
      }
      scan.header = std::move(match.header);
      for (std::size_t i = 0; i < scan.header->columns.size(); ++i) {
        if (scan.header->columns[i]->kind == ColumnKind::plant) {
          plant_column = static_cast<std::ptrdiff_t>(i);
        }
      }
      return true;
    }
    if (plant_column < 0 || static_cast<std::size_t>(plant_column) >= cells.size()) return true;
    const std::string_view plant = header_cell_text(cells[static_cast<std::size_t>(plant_column)]);
    if (plant.empty()) return true;
    if (plant == header_cell_text(request.name)) {
      scan.found.push_back({line, std::vector<std::string>(cells.begin(), cells.end())});
    } else if (std::find(scan.names.begin(), scan.names.end(), plant) == scan.names.end()) {
      scan.names.emplace_back(plant);
    }
    return true;
  });
  if (error) {
    Problem problem = problem_in(shown, ProblemKind::table_unreadable);
    problem.reason = error->english;
    problem.reason_chinese = error->chinese;
    return problem;
  }
  if (header_problem) return std::move(*header_problem);
  return scan;
}

}  // namespace

std::variant<std::vector<std::string>, Problem> read_plant_names(const std::string& file,
                                                                 const std::string& sheet,
                                                                 std::istream& in) {
  auto scanned = scan_plant_table({file, sheet, ""}, in);  // no plant is named ""
  if (auto* problem = std::get_if<Problem>(&scanned)) return std::move(*problem);
  return std::move(std::get<PlantTableScan>(scanned).names);
}

std::variant<SavedPlant, Problem> read_saved_plant(const SavedPlantRequest& request,
                                                   std::istream& in) {
  auto scanned = scan_plant_table(request, in);
  if (auto* problem = std::get_if<Problem>(&scanned)) return std::move(*problem);
  PlantTableScan& scan = std::get<PlantTableScan>(scanned);
  const std::string shown = request.file == "-" ? "standard input" : request.file;
  if (scan.found.empty()) {
    Problem problem = problem_in(shown, ProblemKind::plant_unknown);
    problem.found = request.name;
    problem.names = std::move(scan.names);
    if (scan.header) problem.language = scan.header->language;
    return problem;
  }
  const TableHeader& header = *scan.header;
  if (scan.found.size() > 1) {
    Problem problem = problem_in(shown, ProblemKind::plant_repeated);
    problem.found = request.name;
    for (const FoundRow& row : scan.found) problem.names.push_back(std::to_string(row.line));
    problem.language = header.language;
    return problem;
  }
  SavedPlant plant;
  plant.line = scan.found.front().line;
  plant.cells = std::move(scan.found.front().cells);
  plant.cells.resize(header.columns.size());
  const RowPricer pricer(header);
  plant.request = pricer.request_of(plant.cells);
  take_fees(header, plant.cells, plant.request);
  for (const TableColumn* column : header.columns) plant.column_names.emplace_back(column->name);
  plant.language = header.language;
  plant.note = open_elsewhere({FileRole::plant_table, request.file});
  return plant;
}

std::optional<Problem> saved_row_rejected(const PlantRequest& plant, const SavedPlant& saved,
                                          const SavedPlantRequest& request) {
  const auto rejection = first_rejection(plant);
  if (!rejection) return std::nullopt;
  Problem problem{ProblemKind::plant_row_rejected};
  problem.file = request.file;
  problem.line = saved.line;
  problem.found = request.name;
  problem.column_name = rejection->option;
  problem.column_caption = column_caption_of(rejection->option);
  problem.page = rejection->page;
  for (const CostCatalogueField& field : cost_field_catalogue) {
    if (field.page == rejection->page) problem.other = std::string(field.page_caption);
  }
  problem.reason = rejection->message;
  problem.language = saved.language;
  return problem;
}

}  // namespace acfee
