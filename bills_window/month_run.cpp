#include "bills_window/month_run.h"

#include <QMetaObject>

#include <sstream>

namespace acfee::bills {

MonthRun::~MonthRun() {
  if (thread_ == nullptr) return;
  cancel_flag_->store(true);
  thread_->wait();
  delete thread_;
}

void MonthRun::report(qint64 done, int per_mille) {
  // Asked from the run's thread; shown on the window's.
  QMetaObject::invokeMethod(
      this, [this, done, per_mille] { emit progressed(done, per_mille); }, Qt::QueuedConnection);
}

void MonthRun::start(const MonthAsked& asked) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  MonthAsked run = asked;
  run.request.progress = [this, flag](std::size_t rows, std::uintmax_t read, std::uintmax_t size) {
    report(static_cast<qint64>(rows),
           size == 0 ? -1 : static_cast<int>(static_cast<double>(read) / size * 1000));
    return !flag->load();
  };
  cancel_flag_ = flag;
  launch(
      [run] {
        std::istringstream no_standard_input;
        if (const auto* plant = std::get_if<PlantRequest>(&run.plant)) {
          return run_plant_bills(run.request, *plant, false, no_standard_input);
        }
        return run_bills(run.request, std::get<BillsPlant>(run.plant), false, no_standard_input);
      },
      false);
}

void MonthRun::start_save(std::function<BillsOutcome(const std::atomic<bool>&)> work) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  cancel_flag_ = flag;
  launch([work = std::move(work), flag] { return work(*flag); }, true);
}

void MonthRun::launch(std::function<BillsOutcome()> work, bool save) {
  auto flag = cancel_flag_;
  thread_ = QThread::create([this, work = std::move(work), flag, save] {
    auto outcome = std::make_shared<const BillsOutcome>(work());
    QMetaObject::invokeMethod(
        this,
        [this, outcome, flag, save] {
          thread_->wait();
          delete thread_;
          thread_ = nullptr;
          if (flag->load()) {
            emit cancelled();
          } else if (save) {
            emit saved(outcome);
          } else {
            emit finished(outcome);
          }
        },
        Qt::QueuedConnection);
  });
  thread_->start();
}

void MonthRun::cancel() {
  if (cancel_flag_) cancel_flag_->store(true);
}

}  // namespace acfee::bills
