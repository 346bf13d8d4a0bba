#pragma once
// 结算: the settlement's figures as the notices and the command line list them (caption, figure
// or what stands in its place, unit), what the cost is, and the month's chart.

#include <QWidget>

#include <vector>

#include "bill/settlement.h"

class QGridLayout;
class QLabel;

namespace acfee::bills {

class MonthChart;

class SettlementPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit SettlementPanel(QWidget* parent = nullptr);

  // Shows `settlement`'s figures; null clears them.
  void show_settlement(const Settlement* settlement);

  // The figure shown on the line of `caption` ("收费总计"), for tests and screen readers.
  [[nodiscard]] QString figure_text(const QString& caption) const;
  [[nodiscard]] MonthChart* chart() const { return chart_; }

 private:
  QGridLayout* figures_;
  std::vector<QLabel*> labels_;
  QLabel* explanation_;
  MonthChart* chart_;
};

}  // namespace acfee::bills
