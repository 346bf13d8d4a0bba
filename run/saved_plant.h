#pragma once
// A plant taken from a plant table by its name (--plant-table FILE --plant NAME): the row whose
// plant cell (名称 / plant) is NAME gives the sixteen cost fields, the basis and the fees typed
// over, as the table run would read them. The office keeps its plants in one table, so a month's
// bills or a single run need not have them retyped.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculator/plant_request.h"
#include "run/run_problem.h"

namespace acfee {

struct SavedPlantRequest {
  std::string file;   // the plant table, CSV or XLSX; "-" for standard input
  std::string sheet;  // --table-sheet, "" for the workbook's first worksheet
  std::string name;   // the plant's name
};

struct SavedPlant {
  PlantRequest request;
  std::size_t line = 0;                             // the row's line in the table
  std::vector<std::string> column_names;            // the option name of each column the table has
  std::vector<std::string> cells;                   // and its cell in the plant's row
  TableLanguage language = TableLanguage::english;  // the table's
  std::optional<Problem> note;                      // the table open in a spreadsheet program
};

// The plant's row, or why it cannot be taken: the table unreadable or its header refused, no row
// of that name (the names are listed), the name on two rows.
[[nodiscard]] std::variant<SavedPlant, Problem> read_saved_plant(const SavedPlantRequest& request,
                                                                 std::istream& in);

// The names of the table's plants, each once, in the table's order, for a list to choose one
// from; or why the table cannot be read, worded as read_saved_plant words it. A table without a
// plant column has none.
[[nodiscard]] std::variant<std::vector<std::string>, Problem> read_plant_names(
    const std::string& file, const std::string& sheet, std::istream& in);

// The field of `plant` (the saved plant's fields, with whatever was given in place of them) that
// its page turns away, named by the table's row and column; nothing when every page accepts it.
[[nodiscard]] std::optional<Problem> saved_row_rejected(const PlantRequest& plant,
                                                        const SavedPlant& saved,
                                                        const SavedPlantRequest& request);

// The caption of the column with option name `name` ("power-price" is 电力单价).
std::string column_caption_of(std::string_view name);

}  // namespace acfee
