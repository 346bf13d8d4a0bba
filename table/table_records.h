#pragma once
// The records of a plant table, whatever its bytes are: CSV text (UTF-8 or GB18030), or the
// worksheet of an XLSX workbook, told by the bytes themselves, not by the file's name. Files a
// table cannot be read from (an old .xls, a password-protected workbook, an .ods) are refused
// with what to do instead.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "table/table_error.h"

namespace acfee {

struct TableSource {
  std::istream& stream;
  bool rewindable;          // a file; otherwise standard input, read once
  std::string name;         // the file's name, for messages and for its extension
  std::string sheet;        // --table-sheet, "" for the workbook's first worksheet
  bool output_revocable;    // output that a failure leaves unseen (a file renamed into place)
  std::uintmax_t size = 0;  // a file's size, for the share read shown on a terminal; 0 unknown
};

// Why a record's cells are not all there (a workbook's formula saved without a value), in either
// language of a priced table; both empty when the record is whole.
struct RecordFault {
  std::string english;
  std::string chinese;
};

// `line` is where the record starts: the line of a CSV text, the row of a worksheet. Returns
// false to stop reading.
using TableRecordHandler = std::function<bool(std::span<const std::string> cells,
                                              const RecordFault& fault, std::size_t line)>;

// Hands every record of `source` to `record`. Returns why the table cannot be read (without
// the file's name, in English and Chinese), or nothing.
std::optional<TableError> read_table_records(const TableSource& source,
                                             const TableRecordHandler& record);

}  // namespace acfee
