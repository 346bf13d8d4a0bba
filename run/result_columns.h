#pragma once
// What a priced table adds to each row, named in the table's language: in English the JSON names
// of a single run, which scripts read; in Chinese the result page's and the fan-coil price page's
// own captions, and a rejection named by the page's window caption and the field's caption.

#include <array>
#include <string>
#include <string_view>

#include "calculator/first_rejection.h"
#include "run/columns.h"
#include "run/table_rows.h"

namespace acfee {

struct ResultColumns {
  // The result, the two fees as shown and their unit, then the two fees unrounded.
  std::array<std::string, 6> unit_prices;
  // The fan-coil caption, the four prices as shown, then unrounded.
  std::array<std::string, 9> fan_coil;
  // The page and the field that turned a row away, and the message.
  std::array<std::string, 3> reason;
};

const ResultColumns& result_columns(TableLanguage language);

// The page and the field of a rejection as the table names them: in English the page class and
// the option name, in Chinese the page's window caption and the field's caption.
struct RejectedField {
  std::string_view page;
  std::string_view field;
};
RejectedField rejected_field(const Rejection& rejection, TableLanguage language);

}  // namespace acfee
