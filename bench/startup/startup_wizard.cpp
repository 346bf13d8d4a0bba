// The wizard's program start as acfee runs it (the same run_wizard), ending at the notice page's
// first paint.

#include <QApplication>

#include "app/wizard_program.h"
#include "bench/startup/first_paint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  acfee::bench::exit_on_first_paint();
  return acfee::app::run_wizard(application);
}
