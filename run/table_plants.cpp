#include "run/table_plants.h"

#include <fstream>
#include <optional>

#include "run/columns.h"
#include "run/file_rules.h"
#include "run/table_rows.h"
#include "table/csv_records.h"
#include "table/table_records.h"

namespace acfee {

namespace {

Problem unreadable(const std::string& file, std::string reason) {
  Problem problem(ProblemKind::table_unreadable, std::move(reason));
  problem.file = file;
  problem.role = FileRole::plant_table;
  return problem;
}

// The plant column's place in the header, if it has one.
std::optional<std::size_t> plant_column(const TableHeader& header) {
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i]->kind == ColumnKind::plant) return i;
  }
  return std::nullopt;
}

}  // namespace

std::variant<std::vector<TablePlant>, Problem> read_table_plants(const std::string& file) {
  auto opened = open_input({FileRole::plant_table, file});
  if (auto* problem = std::get_if<Problem>(&opened)) return std::move(*problem);
  std::ifstream& stream = std::get<std::ifstream>(opened);
  const TableSource source{stream, true, file, "", true};

  std::optional<TableHeader> header;
  std::optional<RowPricer> pricer;
  std::optional<std::size_t> names;
  std::string header_error;
  std::vector<TablePlant> plants;
  std::vector<std::string> padded;
  const auto error = read_table_records(
      source, [&](std::span<const std::string> cells, const RecordFault&, std::size_t line) {
        if (!header) {
          HeaderMatch match = match_header(cells);
          if (!match.header) {
            header_error = std::move(match.error);
            return false;
          }
          header = std::move(match.header);
          pricer.emplace(*header);
          names = plant_column(*header);
          return names.has_value();
        }
        padded.assign(cells.begin(), cells.end());
        padded.resize(std::max(padded.size(), header->columns.size()));
        const std::string& name = padded[*names];
        if (CsvRecords::is_blank(name)) return true;
        plants.push_back({name, line, pricer->request_of(padded)});
        return true;
      });
  if (error) return unreadable(file, *error);
  if (!header_error.empty()) return unreadable(file, header_error);
  if (!header) return unreadable(file, "the table has no header row");
  return plants;
}

}  // namespace acfee
