// acfee: the wizard. It takes no command line of its own; Qt's own options still apply.

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <memory>

#include "ui/qt_translation.h"
#include "ui/toolkit.h"
#include "ui/wizard.h"

namespace {

// QApplication aborts without a display; say why, in both languages, before it is constructed.
// Windows and macOS always have their desktop and set none of these variables.
bool display_available() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return true;
#else
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (!display_available()) {
    std::fputs(
        "acfee 需要图形显示环境（未找到 DISPLAY 或 WAYLAND_DISPLAY）。\n"
        "acfee needs a graphical display: set DISPLAY, or run it under xvfb-run.\n",
        stderr);
    return 1;
  }

  QApplication application(argc, argv);
  acfee::ui::install_fonts();
  const std::unique_ptr<QTranslator> qt_words =
      acfee::ui::qt_translation_for(QLocale::system().uiLanguages());
  if (qt_words) QCoreApplication::installTranslator(qt_words.get());
  // The program ends when the wizard has no page left, not when the last window hides.
  QApplication::setQuitOnLastWindowClosed(false);

  acfee::ui::Wizard wizard;
  QObject::connect(&wizard, &acfee::ui::Wizard::finished, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  wizard.start();
  return QApplication::exec();
}
