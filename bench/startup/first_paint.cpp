/*
 * Ends the process after the first paint of a top-level widget and reports the resident memory at
 * that point. exit_on_first_paint puts an event filter on the application, where it sees the
 * events of other objects; the filter queues the report, which takes its figure from resident_kib.
 */
#include "bench/startup/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace acfee::bench {

namespace {

// Pages times KiB per page: 5000 pages of 4096 bytes give 20000. If statm cannot be opened or
// parsed the result is 0.
long resident_kib() {
  long size_pages = 0;
  long resident_pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &size_pages, &resident_pages) != 2) resident_pages = 0;
    std::fclose(statm);
  }
  return resident_pages * (sysconf(_SC_PAGESIZE) / 1024);
}

class FirstPaintWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      // The window's children paint in the same pass; report once that pass is over.
      QTimer::singleShot(0, [] {
        std::printf("painted %ld\n", resident_kib());
        std::fflush(stdout);
        // _Exit runs no destructors and need not flush streams, hence the fflush before it.
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void exit_on_first_paint() {
  qApp->installEventFilter(new FirstPaintWatch(qApp));
}

}  // namespace acfee::bench
