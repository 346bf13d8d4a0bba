// The wizard's two computing steps as a user meets them, offscreen: from the click of Next on
// Frm_n_dj to frm_dj shown and painted with its fees, and from Next on Frm_fpcs to Frm_fpdj shown
// and painted with its prices. Each iteration clicks Next and processes the events that expose
// and paint the new page; the Back that closes it again is not timed.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/latency/page_latency_bench

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>

#include "ui/frm.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/toolkit.h"
#include "ui/wizard.h"

namespace {

using namespace acfee::ui;
using acfee::PageId;

template <std::size_t N>
void fill(const std::array<QLineEdit*, N>& fields, const std::array<const char*, N>& texts) {
  for (std::size_t i = 0; i < N; ++i) fields[i]->setText(QString::fromUtf8(texts[i]));
}

// Counts the paint events of one page class's windows, to show that the timed step includes
// painting the page and not only creating it.
class PaintCount : public QObject {
 public:
  explicit PaintCount(const char* page_class) : page_class_(page_class) {
    qApp->installEventFilter(this);
  }
  ~PaintCount() override { qApp->removeEventFilter(this); }
  PaintCount(const PaintCount&) = delete;
  PaintCount& operator=(const PaintCount&) = delete;

  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->inherits(page_class_)) ++paints;
    return false;
  }

 private:
  const char* page_class_;
};

// Lets the shown page be exposed and painted, and the closed one be deleted.
void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The worked example up to Frm_n_dj, which is then shown with its texts.
void walk_to_output_page(Wizard& wizard) {
  wizard.start();
  wizard.page<Frm>()->Command1->click();
  fill<5>(wizard.page<Frm_d_dj>()->Txt1, {"30", "37", "11", "200", "0.8"});
  wizard.page<Frm_d_dj>()->next->click();
  fill<3>(wizard.page<Frm_r_dj>()->Txt1, {"24000", "30", "5000"});
  wizard.page<Frm_r_dj>()->next->click();
  fill<2>(wizard.page<Frm_s_dj>()->Txt1, {"300", "3"});
  wizard.page<Frm_s_dj>()->next->click();
  fill<3>(wizard.page<Frm_qt_dj>()->Txt1, {"10000", "3000", "2000"});
  wizard.page<Frm_qt_dj>()->next->click();
  fill<3>(wizard.page<Frm_n_dj>()->Txt1, {"700", "10000", "70"});
  settle();
}

void next_to_result_page(benchmark::State& state) {
  Wizard wizard;
  walk_to_output_page(wizard);
  QPushButton* next = wizard.page<Frm_n_dj>()->next;
  PaintCount painted("acfee::ui::frm_dj");
  for (auto _ : state) {
    next->click();
    settle();
    state.PauseTiming();
    auto* result = wizard.page<frm_dj>();
    if (!result || result->Txt1[0]->text() != QStringLiteral("0.652")) {
      state.SkipWithError("frm_dj is not shown with the worked example's usage fee 0.652");
      break;
    }
    result->back->click();
    settle();
    state.ResumeTiming();
  }
  state.counters["page_paints"] =
      benchmark::Counter(painted.paints, benchmark::Counter::kAvgIterations);
  wizard.exit_from(PageId::Frm_n_dj);
}
BENCHMARK(next_to_result_page)->Unit(benchmark::kMillisecond)->UseRealTime();

void next_to_fan_coil_prices(benchmark::State& state) {
  Wizard wizard;
  walk_to_output_page(wizard);
  wizard.page<Frm_n_dj>()->next->click();
  wizard.page<frm_dj>()->Chk->click();
  wizard.page<frm_dj>()->nxt->click();
  fill<4>(wizard.page<Frm_fpcs>()->Txt, {"FP-68", "4.2", "3.3", "2.4"});
  settle();
  QPushButton* next = wizard.page<Frm_fpcs>()->next;
  PaintCount painted("acfee::ui::Frm_fpdj");
  for (auto _ : state) {
    next->click();
    settle();
    state.PauseTiming();
    auto* prices = wizard.page<Frm_fpdj>();
    if (!prices || prices->Txt[0]->text().isEmpty()) {
      state.SkipWithError("Frm_fpdj is not shown with its prices");
      break;
    }
    prices->back->click();
    settle();
    state.ResumeTiming();
  }
  state.counters["page_paints"] =
      benchmark::Counter(painted.paints, benchmark::Counter::kAvgIterations);
  wizard.exit_from(PageId::Frm_fpcs);
}
BENCHMARK(next_to_fan_coil_prices)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns on every raise; that says nothing about the timings.
  static const QtMessageHandler platform_handler = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg &&
            message.startsWith(QLatin1String("This plugin does not support")))
          return;
        if (platform_handler) platform_handler(type, context, message);
      });
  QApplication application(argc, argv);
  install_fonts();
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
