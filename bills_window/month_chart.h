#pragma once
// The month at a glance, painted with QPainter: the plant's cost beside the amount billed, and
// the base amounts beside the usage amounts, as horizontal bars under one scale, each with its
// figure. Without a cost (fees typed in) its bar is left out and "—" stands for it. The figures
// are the settlement's own texts; only the bars' lengths are drawn to scale.

#include <QWidget>

#include "bill/settlement.h"

namespace acfee::bills {

class MonthChart final : public QWidget {
  Q_OBJECT

 public:
  explicit MonthChart(QWidget* parent = nullptr);

  // Shows `settlement`'s figures; null: nothing to show.
  void show_settlement(const Settlement* settlement);

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Settlement> settlement_;
};

}  // namespace acfee::bills
