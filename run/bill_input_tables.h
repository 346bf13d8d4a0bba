#pragma once
// Reading the two tables of a month's bills, as plant tables are read: CSV text in UTF-8 or
// GB18030, or an XLSX workbook's first worksheet, told by the bytes; a header of English names
// or Chinese captions. Each row keeps the line of the file it starts on (the header is line 1,
// line breaks inside cells counted), or in a workbook its row's number.

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bill/bill.h"
#include "bill/bill_table.h"
#include "bill/price_list.h"
#include "table/header_match.h"
#include "table/table_error.h"

namespace acfee {

// Why a bills input table cannot be read: the reader's reason (with the table's name), or its
// header's fault as data.
struct BillTableFailure {
  TableError reason;  // in English and Chinese
  std::optional<HeaderFault> header;
};

struct BillTableSource {
  std::istream& stream;
  bool rewindable;   // a file, read once to decide its encoding before anything is taken
  std::string name;  // for messages
};

// Hands every usage row to `row` as it is read; `row` returning false stops the reading, which
// then returns the language as if the table ended there. Returns the bills table's header language
// (the usage header's: Chinese when every column is named by its caption), or why the table cannot
// be read: its text, its header (an unknown or repeated column, no user column).
std::variant<TableLanguage, BillTableFailure> read_usage_table(
    const BillTableSource& source, const std::function<bool(const UsageRow&)>& row);

// Every row of the models table, or why it cannot be read.
std::variant<std::vector<ModelRow>, BillTableFailure> read_models_table(
    const BillTableSource& source);

}  // namespace acfee
