#include <iostream>

#include "cli/calculator.h"

int main(int argc, char** argv) {
  return acfee::run_calculator(argc, argv, std::cout, std::cerr);
}
