#pragma once
// The process's side of acfee-calc: its arguments as UTF-8 and its standard output and standard
// error taking UTF-8 bytes, on whatever system it runs. The calculator itself knows only UTF-8.

#include <ostream>

namespace acfee {

using Program = int (*)(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Runs `program` on the process's command line and standard streams; returns its exit status.
int run_on_console(int argc, char** argv, Program program);

}  // namespace acfee
