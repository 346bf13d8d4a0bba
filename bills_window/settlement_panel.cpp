#include "bills_window/settlement_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "bill/settlement_lines.h"
#include "bills_window/month_chart.h"
#include "bills_window/qt_words.h"

namespace acfee::bills {

SettlementPanel::SettlementPanel(QWidget* parent)
    : QWidget(parent),
      figures_(new QGridLayout),
      explanation_(new QLabel(qt_text(plant_cost_explanation))),
      chart_(new MonthChart) {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(figures_);
  explanation_->setWordWrap(true);
  explanation_->setAccessibleName(QStringLiteral("成本说明"));
  layout->addWidget(explanation_);
  layout->addWidget(chart_, 1);
  show_settlement(nullptr);
}

void SettlementPanel::show_settlement(const Settlement* settlement) {
  for (QLabel* label : labels_) delete label;
  labels_.clear();
  chart_->show_settlement(settlement);
  if (settlement == nullptr) return;
  int row = 0;
  for (const SettlementLine& line : settlement_lines(*settlement)) {
    const QString caption = qt_text(line.caption);
    const QString figure = line.figure ? qt_text(*line.figure) : qt_text(line.none_text);
    auto* name = new QLabel(caption + QStringLiteral("："));
    auto* value = new QLabel(figure);
    auto* unit = new QLabel(line.figure ? qt_text(line.unit) : QString());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setAccessibleName(caption);
    value->setObjectName(caption);
    figures_->addWidget(name, row, 0);
    figures_->addWidget(value, row, 1);
    figures_->addWidget(unit, row, 2);
    labels_.insert(labels_.end(), {name, value, unit});
    ++row;
  }
}

QString SettlementPanel::figure_text(const QString& caption) const {
  for (const QLabel* label : labels_) {
    if (label->objectName() == caption) return label->text();
  }
  return {};
}

}  // namespace acfee::bills
