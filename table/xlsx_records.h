#pragma once
// The rows of one worksheet of an XLSX workbook as table records, the same records the CSV
// reader gives: one cell per column up to the row's last cell, cells left out (sparse rows,
// skipped column letters) empty, the covered cells of a merged range empty even when the file
// keeps values in them, rows whose cells are all blank no records. The worksheet is streamed as
// it inflates, so memory stays flat in its rows (a first pass finds its merged ranges, which
// follow its cells); only the shared strings are held whole.
//
// Each cell is the text a user typed, as far as the workbook keeps it: strings as written,
// numbers in their shortest plain decimal form, booleans TRUE or FALSE, errors as shown
// (#N/A), a formula's saved value, never a formula evaluated. A formula saved without a value
// (as programs that write workbooks without calculating them leave it) is an empty cell that
// its record names, for the caller to say so.

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/table_language.h"
#include "table/table_error.h"

namespace acfee {

struct XlsxRecord {
  std::size_t sheet_row = 0;                      // the row's number on the worksheet
  std::span<const std::string> cells;             // from column A to the row's last cell
  std::span<const std::size_t> unsaved_formulas;  // 0-based columns, in order
};

// Returns false to stop reading.
using XlsxRecordHandler = std::function<bool(const XlsxRecord& record)>;

// Reads the worksheet named `sheet` of the workbook in `workbook` (a seekable stream), or the
// first worksheet in workbook order when `sheet` is empty, and hands each record to `record`.
// Returns why the workbook cannot be read (in English and Chinese), or nothing. An error may come
// after some records (a damaged archive is found at the end of the worksheet's entry), unless
// `check_first`: then the entry is inflated and checked whole before `record` sees anything, which
// a caller needs whose output cannot be taken back. The workbook's small parts are always read
// first.
std::optional<TableError> read_xlsx_records(std::istream& workbook, std::string_view sheet,
                                            const XlsxRecordHandler& record, bool check_first);

// What a record's unsaved formulas mean for it: "cell C5 holds a formula without a saved value;
// ...". Precondition: the record has some.
std::string unsaved_formula_message(const XlsxRecord& record,
                                    TableLanguage language = TableLanguage::english);

}  // namespace acfee
