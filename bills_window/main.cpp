// acfee-bills: 中央空调月度收费, the month's bills in a window. `acfee-bills [USAGE [MODELS]]`
// opens the usage table and the fan-coil models table named.

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <memory>

#include "bills_window/bills_window.h"
#include "ui/qt_translation.h"
#include "ui/toolkit.h"

int main(int argc, char** argv) {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs(
        "acfee-bills 需要图形显示环境（未找到 DISPLAY 或 WAYLAND_DISPLAY）。\n"
        "acfee-bills needs a graphical display: set DISPLAY, or run it under xvfb-run.\n",
        stderr);
    return 1;
  }
#endif
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("acfee"));
  QCoreApplication::setApplicationName(QStringLiteral("acfee-bills"));
  acfee::ui::install_fonts();
  const std::unique_ptr<QTranslator> qt_words =
      acfee::ui::qt_translation_for(QLocale::system().uiLanguages());
  if (qt_words) QCoreApplication::installTranslator(qt_words.get());

  acfee::bills::BillsWindow window;
  window.show();
  window.open_files(QApplication::arguments().mid(1));
  return QApplication::exec();
}
