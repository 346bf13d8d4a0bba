#include "app/wizard_program.h"

#include <QLocale>

#include <memory>

#include "ui/qt_translation.h"
#include "ui/toolkit.h"
#include "ui/wizard.h"

namespace acfee::app {

int run_wizard(QApplication& application) {
  ui::install_fonts();
  const std::unique_ptr<QTranslator> qt_words =
      ui::qt_translation_for(QLocale::system().uiLanguages());
  if (qt_words) QCoreApplication::installTranslator(qt_words.get());
  // The program ends when the wizard has no page left, not when the last window hides.
  QApplication::setQuitOnLastWindowClosed(false);

  ui::Wizard wizard;
  QObject::connect(&wizard, &ui::Wizard::finished, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  wizard.start();
  return QApplication::exec();
}

}  // namespace acfee::app
