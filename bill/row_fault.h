#pragma once
// Why a usage row, or a bill, cannot be priced, as data: its kind, the line, the column, the text
// found. row_fault_text words it in the usage table's language, English under a header of names
// (fixed, for scripts) and Chinese under a header of captions, naming the column as the header
// does. The bills table, the notices and every front end word a fault through it.

#include <cstddef>
#include <string>
#include <vector>

#include "bill/bill_columns.h"
#include "model/table_language.h"

namespace acfee {

enum class RowFaultKind {
  record_incomplete,    // the reader could not take the row whole: `detail`, `detail_chinese`
  beyond_header,        // `count` cells with text beyond the header's `limit` columns
  cell_too_long,        // `column` holds `count` characters, more than a cell may
  no_user,              // the row names no user
  both_kinds,           // fan-coil columns `given` and metered columns `other_given`
  neither_kind,         // no fan-coil model, no energy
  not_a_number,         // `column`'s `found` is no number
  full_width_digits,    // `found` has full-width digits; `detail` is the text to type
  thousands_separator,  // `found` has thousands separators; `detail` is the text to type
  negative,             // `found` is negative
  too_many_decimals,    // `found` has more than three decimals
  beyond_quantity,      // `found` is beyond the largest quantity
  not_whole,            // `found` is not a whole number
  model_missing,        // a fan-coil item without a model
  model_unknown,        // the model `found` is not in the models table
  model_rejected,       // the model `found`, on models-table line `count`: `detail`(_chinese)
  energy_missing,       // a metered item without energy
  basis_missing,        // a metered item without `column`, which the base fee is charged on
  reading_missing,      // a reading given without `column`, the other one
  reading_decreased,    // current-reading below previous-reading
  energy_too_fine,      // the readings' energy `found` has more than three decimals
  readings_disagree,    // metered-kwh `found` is not the readings' energy `detail`
  figure_unreckonable,  // `figure` is beyond what a bill can reckon
  figure_beyond,        // `figure` is beyond its bound
  total_beyond,         // the bill's total `found` is beyond the largest amount
};

// The figures a bill reckons, which a fault may name.
enum class BillFigure { usage_amount, base_amount, kwh_equivalent };

struct RowFault {
  RowFaultKind kind = RowFaultKind::neither_kind;
  std::size_t line = 0;  // the row's line; 0 for a fault of the whole bill
  UsageColumn column = UsageColumn::user;
  std::string found;
  std::string detail;
  std::string detail_chinese;
  std::size_t count = 0;
  std::size_t limit = 0;
  BillFigure figure = BillFigure::usage_amount;
  std::vector<UsageColumn> given;
  std::vector<UsageColumn> other_given;
};

// "line 7: high-hours \"-1\" is negative" or "第 7 行：高档时间\"-1\"为负数"; without the line's
// words for a fault of no line. Texts from the file are quoted with quoted_text.
std::string row_fault_text(const RowFault& fault, TableLanguage language);

// The same without the line's words, for a list that shows the line apart.
std::string row_fault_reason(const RowFault& fault, TableLanguage language);

// The faults one after another, joined by `separator`.
std::string row_faults_text(const std::vector<RowFault>& faults, TableLanguage language,
                            std::string_view separator);

}  // namespace acfee
