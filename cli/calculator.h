#pragma once
// acfee-calc: the wizard's calculation without its pages. The options carry the fields' texts;
// the pages' checks judge them in the wizard's order; the result page's and, on request, the
// fan-coil page's figures are printed as plain lines or as one JSON object.

#include <ostream>

namespace acfee {

// The whole program, with its streams passed in. Returns the exit status: 0 success, 1 usage
// error, 2 a field rejected, 3 no result. `err_is_terminal`: standard error is a terminal, so a
// table run shows its progress line there unless told otherwise.
int run_calculator(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   bool err_is_terminal = false);

}  // namespace acfee
