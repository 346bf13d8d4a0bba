#pragma once
// What went wrong in a run, as data: a front end words it (messages/messages.h holds acfee-calc's
// words and the bills window's), so that another front end, or another language, can show the
// same outcome.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bill/row_fault.h"
#include "model/table_language.h"
#include "table/header_match.h"

namespace acfee {

// The files a run reads and writes, by what they are to it.
enum class FileRole {
  plant_table,         // the plant table priced
  priced_table,        // where the priced table goes
  calculation_sheets,  // a table's plants' calculation sheets
  calculation_sheet,   // a single plant's calculation sheet
  usage_table,         // the bills' usage table
  models_table,        // the fan-coil models table
  bills_table,         // where the bills table goes
  notices,             // the payment notices
  template_table,      // a template to fill in
};

enum class ProblemKind {
  // The file rules every run keeps (file_rules.h).
  input_unreadable,       // `file` cannot be opened: `reason`, the system's
  output_is_folder,       // `file` is a folder
  output_cannot_be_made,  // `file` cannot be made: `reason`, the system's
  output_is_input,        // `file` is the input `other`
  outputs_clash,          // `file` is named as two outputs, `role` and `other_role`
  output_exists,          // `file`, which a template would replace, exists (no --force)
  output_not_written,     // writing failed: `reason` as the file format's writer words it
  input_open_elsewhere,   // a note: `file` has the lock file `other` of a spreadsheet program
  // The tables.
  table_unreadable,     // `file`: `reason`, the reader's, or `header_fault`
  bills_output_format,  // `file`, the bills table, has no extension of a bills table
  template_format,      // `file`, a template, has no extension of a table
  // The bills.
  month_not_a_month,     // `found`, given as the month
  period_not_dates,      // `found`, given as the billing period
  due_date_not_a_date,   // `found`, given as the due date
  both_standard_input,   // the usage and the models table both read standard input
  plant_rejected,        // the plant's field `column_name` rejected by `page`: `reason`
  plant_without_result,  // the plant's fees have no result: `reason`
  fees_unusable,         // the fees or the cost cannot bill: `reason`
  models_unpriced,       // the models table `file`: `reason`
  model_rejected,        // `file`, `line`: the model `found` rejected: `reason`
  bill_not_issued,       // `file`: the bill of the user `found` is not issued: `row_fault`
  models_table_missing,  // `file`, `line`: a fan-coil item, and no --fan-coil-models given
  notices_format,        // `file`, the notices, is a PDF and no PDF renderer was given
  cancelled,             // the front end stopped the run; nothing was written
  // A plant from a plant table (--plant-table, --plant).
  plant_unknown,           // `file` has no plant named `found`; its plants are `names`
  plant_repeated,          // `file` names the plant `found` on the lines `names`
  plant_row_rejected,      // `file`, `line`: the plant `found`'s `column_name` rejected by `page`
                           // (whose window caption is `other`): `reason`
  plant_option_overrides,  // the option `column_name` given overrides the cell `found` of
                           // `file`, `line`
  notices_without_plant_name,  // the notices name no plant
  // A single plant's sheet.
  sheet_not_written,  // the calculation sheet `file`: `reason`
};

struct Problem {
  explicit Problem(ProblemKind kind_, std::string reason_ = {})
      : kind(kind_), reason(std::move(reason_)) {}

  ProblemKind kind;
  std::string file;   // the file concerned, as it was named ("standard input" for -)
  std::string other;  // the other file: the input an output would replace
  FileRole role = FileRole::plant_table;
  FileRole other_role = FileRole::plant_table;
  std::size_t line = 0;                     // the line or row it was found on, 0 for none
  std::string column_name;                  // the column or field concerned, by its name
  std::string column_caption;               // and by its caption
  std::string page;                         // the page whose check spoke
  std::string found;                        // the text that was found
  std::string reason;                       // why, in the words of the layer that found it
  std::string reason_chinese;               // the same in Chinese, when that layer words it so
  std::optional<RowFault> row_fault;        // a usage row's fault, worded by row_fault_text
  std::optional<HeaderFault> header_fault;  // a table's header's, worded by header_fault_text
  std::optional<TableLanguage> language;    // the language of the table it came from, if known
  std::vector<std::string> names;           // names to choose from (a plant table's plants)
};

}  // namespace acfee
