// The wizard's program start as app/main.cpp runs it, ending at the notice page's first paint.

#include <QApplication>

#include "bench/startup/first_paint.h"
#include "ui/toolkit.h"
#include "ui/wizard.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  acfee::bench::exit_on_first_paint();
  acfee::ui::install_fonts();
  QApplication::setQuitOnLastWindowClosed(false);

  acfee::ui::Wizard wizard;
  QObject::connect(&wizard, &acfee::ui::Wizard::finished, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  wizard.start();
  return QApplication::exec();
}
