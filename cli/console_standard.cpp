// Systems whose arguments and terminals are UTF-8 already: the streams pass the bytes on.
#include <unistd.h>

#include <iostream>

#include "cli/console.h"

namespace acfee {

int run_on_console(int argc, char** argv, Program program) {
  return program(argc, argv, std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}

}  // namespace acfee
