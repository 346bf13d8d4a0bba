// The bills window on a large month: the time from opening the usage table to the month shown
// (the bills table painted), the longest the event loop went without turning meanwhile, and the
// process's peak resident memory.
//
//   bills_window_bench PLANTS.csv USAGE.csv MODELS.csv
//
// The plant is the plant table's first; offscreen unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "bills_window/bills_window.h"
#include "ui/toolkit.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: bills_window_bench PLANTS.csv USAGE.csv MODELS.csv\n", stderr);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", "/nonexistent");  // no settings read or kept
  QApplication application(argc, argv);
  acfee::ui::install_fonts();
  acfee::bills::BillsWindow window;
  window.show();
  window.open_plant_table(QString::fromLocal8Bit(argv[1]));
  window.models_box->setText(QString::fromLocal8Bit(argv[3]));
  QCoreApplication::processEvents();

  // A tick every 5 ms: the longest gap between two is the longest the loop was held.
  QElapsedTimer since_tick;
  qint64 longest_gap_ms = 0;
  QTimer ticks;
  ticks.setInterval(5);
  QObject::connect(&ticks, &QTimer::timeout,
                   [&] { longest_gap_ms = std::max(longest_gap_ms, since_tick.restart()); });

  QElapsedTimer shown;
  QObject::connect(&window, &acfee::bills::BillsWindow::month_shown, [&] {
    window.repaint();  // the bills as the clerk sees them
    const qint64 elapsed = shown.elapsed();
    longest_gap_ms = std::max(longest_gap_ms, since_tick.elapsed());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto* outcome = window.outcome();
    std::printf("shown: %.3f s, %zu bills; event loop held at most %lld ms; peak %.1f MiB\n",
                static_cast<double>(elapsed) / 1000,
                outcome && outcome->month ? outcome->month->bills.size() : 0,
                static_cast<long long>(longest_gap_ms), usage.ru_maxrss / 1024.0);
    QCoreApplication::quit();
  });
  since_tick.start();
  ticks.start();
  shown.start();
  window.open_usage(QString::fromLocal8Bit(argv[2]));
  return QApplication::exec();
}
