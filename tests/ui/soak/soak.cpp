// soak [WALKS] [SEED] [Qt Test options]: drives the real wizard offscreen through WALKS complete
// walks (default 1000, seed 1), each with its own seeded detours (see walk.h), and then prints
// the walks done, the page objects left alive and the resident memory after the first ten walks
// and after the last. Exits non-zero on any failed check, on a page object left alive, and when
// resident memory grew by more than a small bound after the first ten walks: a leak shows as
// growth. A failing walk is named "walk N"; `soak WALKS SEED walk:"walk N"` repeats it alone.

#include <QApplication>
#include <QTest>

#include <malloc.h>
#ifdef _WIN32
#include <windows.h>
// windows.h first: psapi.h uses its types.
#include <psapi.h>
#else
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>

#include "tests/ui/gui_test_support.h"
#include "tests/ui/soak/walk.h"
#include "ui/wizard.h"

namespace acfee::ui::soak {

namespace {

constexpr int warm_up_walks = 10;
// Allowed growth after the warm-up walks. Qt's caches (glyphs, styles, the backing stores' pool)
// settle within the first walks; a page or a message box leaked per walk would exceed this
// within a few hundred walks.
constexpr long allowed_growth_kib = 2048;

// AddressSanitizer keeps freed memory resident in its quarantine, so growth means nothing in that
// build; there LeakSanitizer judges leaks at exit instead.
#ifdef __SANITIZE_ADDRESS__
constexpr bool growth_judged = false;
#else
constexpr bool growth_judged = true;
#endif

// Resident memory, after handing freed heap back to the system so that only live memory counts.
#ifdef _WIN32
long resident_kib() {
  _heapmin();
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.WorkingSetSize / 1024);
}
#else
long resident_kib() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long size_pages = 0;
  long resident_pages = 0;
  statm >> size_pages >> resident_pages;
  return resident_pages * (sysconf(_SC_PAGESIZE) / 1024);
}
#endif

std::uint64_t walk_seed(std::uint64_t seed, int walk) {
  return seed * 1'000'003u + static_cast<std::uint64_t>(walk);
}

}  // namespace

class Soak : public QObject {
  Q_OBJECT

 public:
  Soak(int walks, std::uint64_t seed) : walks_(walks), seed_(seed) {}

  int walks_done = 0;
  Tally tally;
  std::optional<long> resident_after_warm_up_kib;
  long resident_after_last_kib = 0;

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void walk_data() {
    QTest::addColumn<int>("walk");
    for (int walk = 0; walk < walks_; ++walk)
      QTest::newRow(qPrintable(QStringLiteral("walk %1").arg(walk))) << walk;
  }

  void walk() {
    QFETCH(int, walk);
    const auto widgets_before = QApplication::allWidgets().size();
    {
      Wizard wizard;
      Walk(wizard, walk_seed(seed_, walk), tally).run();
    }
    live_page_windows();  // runs the deferred deletions
    ++walks_done;
    if (walks_done == warm_up_walks) resident_after_warm_up_kib = resident_kib();
    resident_after_last_kib = resident_kib();
    QCOMPARE(QApplication::allWidgets().size(), widgets_before);
  }

 private:
  int walks_;
  std::uint64_t seed_;
};

}  // namespace acfee::ui::soak

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments();
  const QString program = arguments.takeFirst();
  bool is_number = false;
  int walks = 1000;
  std::uint64_t seed = 1;
  if (!arguments.isEmpty() && (walks = arguments.front().toInt(&is_number), is_number))
    arguments.removeFirst();
  else
    walks = 1000;
  if (!arguments.isEmpty() && (seed = arguments.front().toULongLong(&is_number), is_number))
    arguments.removeFirst();
  else
    seed = 1;
  if (walks < 1) {
    std::fprintf(stderr, "soak: WALKS must be a positive whole number\n");
    return 1;
  }

  acfee::ui::soak::Soak soak(walks, seed);
  const int failures =
      QTest::qExec(&soak, QStringList{program, QStringLiteral("-silent")} + arguments);
  const int pages_left = acfee::ui::soak::live_page_windows();

  std::printf("walks done: %d (seed %llu), failed: %d\n", soak.walks_done,
              static_cast<unsigned long long>(seed), failures);
  const acfee::ui::soak::Tally& t = soak.tally;
  std::printf(
      "on the way: %d rejections, %d Back, %d option clicks, %d texts changed, %d result pages "
      "and %d fan-coil price pages checked, %d early ends, %d close boxes\n",
      t.rejections, t.backs, t.basis_clicks, t.texts_changed, t.result_pages_checked,
      t.fan_coil_pages_checked, t.early_ends, t.close_boxes);
  std::printf("live page objects left: %d\n", pages_left);
  bool grew = false;
  if (soak.resident_after_warm_up_kib) {
    const long growth = soak.resident_after_last_kib - *soak.resident_after_warm_up_kib;
    grew = acfee::ui::soak::growth_judged && growth > acfee::ui::soak::allowed_growth_kib;
    std::printf("resident memory after %d walks: %ld KiB, after the last: %ld KiB (%+ld KiB%s)\n",
                acfee::ui::soak::warm_up_walks, *soak.resident_after_warm_up_kib,
                soak.resident_after_last_kib, growth,
                grew                              ? ", too much growth"
                : !acfee::ui::soak::growth_judged ? ", not judged under AddressSanitizer"
                                                  : "");
  } else {
    std::printf("resident memory after the last walk: %ld KiB (too few walks to compare)\n",
                soak.resident_after_last_kib);
  }
  return failures != 0 || pages_left != 0 || grew ? 1 : 0;
}

#include "soak.moc"
