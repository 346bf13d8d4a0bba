#pragma once
// acfee-calc --table and --table-template: a whole table of plants priced row by row, streamed
// from its input to its output at constant memory.

#include <istream>
#include <ostream>
#include <string_view>

#include "table/table_request.h"

namespace acfee {

// Prices the table `in` (decided like standard input: by its first 64 KiB) into `out`, as CSV
// without a byte-order mark, or as JSON Lines. Messages go to `err`. Returns the exit status:
// 0 every row has its figures, 2 some row has none, 1 the table cannot be read or written.
// This is what acfee-calc --table - does, in one call.
int price_table_stream(std::istream& in, std::ostream& out, std::ostream& err, bool json);

// The table run that `request` asks for, with standard input as `in`.
int run_table(const TableRequest& request, bool json, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace acfee
