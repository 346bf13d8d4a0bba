// acfee: the wizard. It takes no command line of its own; Qt's own options still apply.

#include <QApplication>

#include <cstdio>

#include "app/wizard_program.h"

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
  return acfee::app::run_wizard(application);
}
