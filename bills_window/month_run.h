#pragma once
// A month's bills run off the window's thread. The run is the command line's own (run/bill_run.h):
// the window only asks for it and shows its outcome. While it runs it reports its progress every
// few rows; cancel() stops it at the next report, and a cancelled run's outcome is never shown.
// The same holds for a save (the notices as PDF take their time for a large month).

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <variant>

#include "calculator/plant_request.h"
#include "run/bill_run.h"

namespace acfee::bills {

// What the window asks of a month: the tables and the month, and the plant: its fields (a row of
// a plant table) or the fees typed in.
struct MonthAsked {
  BillsRequest request;
  std::variant<PlantRequest, BillsPlant> plant;
};

class MonthRun final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~MonthRun() override;  // cancels a run still going and waits for it

  // Bills the month; finished follows, unless cancelled first.
  void start(const MonthAsked& asked);
  // Runs `work` (a save) off the window's thread; saved follows with its outcome, unless
  // cancelled first. `work` is given the cancel flag to stop at.
  void start_save(std::function<BillsOutcome(const std::atomic<bool>& cancelled)> work);
  void cancel();
  [[nodiscard]] bool running() const { return thread_ != nullptr; }

 signals:
  // How far it has come: `rows` read and the share of the usage table read, in thousandths (-1:
  // unknown); for a save, the notices done of their number.
  void progressed(qint64 done, int per_mille);
  void finished(std::shared_ptr<const BillsOutcome> outcome);
  void saved(std::shared_ptr<const BillsOutcome> outcome);
  void cancelled();

 private:
  void launch(std::function<BillsOutcome()> work, bool save);
  void report(qint64 done, int per_mille);

  QThread* thread_ = nullptr;
  std::shared_ptr<std::atomic<bool>> cancel_flag_;
};

}  // namespace acfee::bills
