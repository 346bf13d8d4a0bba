#include "cli/acfee_calc.h"
#include "cli/console.h"

int main(int argc, char** argv) {
  return acfee::run_on_console(argc, argv, acfee::run_acfee_calc);
}
