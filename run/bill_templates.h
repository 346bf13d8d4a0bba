#pragma once
// Filled examples of the two tables a month's bills are read from, to copy and fill in: the
// header in Chinese captions (English names are accepted as well) and a few rows of each kind.

#include "table/table_writer.h"

namespace acfee {

void write_usage_template(TableWriter& writer);
void write_models_template(TableWriter& writer);

}  // namespace acfee
