#pragma once
// The process's side of acfee-calc: its arguments as UTF-8 and its standard output and standard
// error taking UTF-8 bytes, on whatever system it runs. The calculator itself knows only UTF-8.

#include <istream>
#include <ostream>

namespace acfee {

// `err_is_terminal`: standard error is a terminal (a console window on Windows) that a line can
// be written over in place on.
using Program = int (*)(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                        std::ostream& err, bool err_is_terminal);

// Runs `program` on the process's command line and standard streams; returns its exit status.
int run_on_console(int argc, char** argv, Program program);

}  // namespace acfee
