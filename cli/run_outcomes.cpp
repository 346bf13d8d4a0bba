#include "cli/run_outcomes.h"

#include "calculator/calculation_json.h"
#include "cli/exit_status.h"
#include "cli/table_lines.h"
#include "messages/messages.h"
#include "run/bill_outputs.h"

namespace acfee {

int show_table_outcome(const TableOutcome& outcome, TableLanguage language, std::ostream& err) {
  for (const Problem& note : outcome.notes) err << message_of(note, language) << '\n';
  if (outcome.failure) {
    err << message_of(*outcome.failure, language) << '\n';
    return exit_usage_error;
  }
  if (outcome.summary) err << summary_line_of(*outcome.summary, outcome.language) << '\n';
  return outcome.all_priced() ? exit_success : exit_rejected;
}

int show_bills_outcome(const BillsOutcome& outcome, bool bills_shown, bool json,
                       TableLanguage language, std::ostream& out, std::ostream& err) {
  for (const Problem& note : outcome.notes) err << message_of(note, language) << '\n';
  if (outcome.failure) {
    err << message_of(*outcome.failure, language) << '\n';
    return exit_usage_error;
  }
  if (!outcome.month) return exit_success;  // a template
  const BilledMonth& month = *outcome.month;
  if (bills_shown && json) {
    write_bills_json_lines(out, month);
  } else if (bills_shown) {
    print_bills_plain(month.bills, month.language, out);
    out << '\n';
  }
  json ? print_json_line(settlement_json(month.settlement), out)
       : print_settlement_plain(month.settlement, out);
  return outcome.all_issued() ? exit_success : exit_rejected;
}

}  // namespace acfee
