#pragma once
// Where an XLSX workbook keeps its sheets: the package's relationships lead to the workbook
// part, whose list of sheets gives their names in workbook order and, through the workbook's
// own relationships, the part of each; the shared strings part is found the same way.

#include <string>
#include <variant>
#include <vector>

#include "table/table_error.h"
#include "table/zip_archive.h"

namespace acfee {

enum class SheetKind { worksheet, chart, other };

struct WorkbookSheet {
  std::string name;
  std::string part;  // the part's name in the archive, "" when the workbook names none
  SheetKind kind = SheetKind::other;
};

struct WorkbookParts {
  std::vector<WorkbookSheet> sheets;  // in workbook order
  std::string shared_strings;         // "" when the workbook has no shared strings
};

// The parts of the workbook in `archive`, or why it is not an XLSX workbook that can be read
// (an OpenDocument spreadsheet, a binary .xlsb, a ZIP file of something else), in English and
// Chinese.
std::variant<WorkbookParts, TableError> read_workbook_parts(const ZipArchive& archive);

// The part a relationship's `target` names, seen from the part `source` ("xl/workbook.xml" and
// "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml"; "/xl/a.xml" is absolute).
std::string resolve_part(std::string_view source, std::string_view target);

}  // namespace acfee
