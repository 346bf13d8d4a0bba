#pragma once

#include "table/table_writer.h"

namespace acfee {

// A table ready to fill in: the header row of every column under its caption, and one row that
// holds the worked example (the plant of the manual, with one fan-coil model).
void write_table_template(TableWriter& writer);

}  // namespace acfee
