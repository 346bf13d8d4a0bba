#include "bills_window/month_chart.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <optional>

#include "bill/decimal.h"
#include "bills_window/qt_words.h"

namespace acfee::bills {

namespace {

struct Bar {
  const char* caption;
  std::optional<Int128> fen;  // none: no figure
  QColor colour;
};

// Two pairs, each bar against the other of its pair.
std::array<Bar, 4> bars_of(const Settlement& s) {
  return {{
      {"本月成本（核算）", s.cost_known ? std::optional<Int128>(s.plant_cost) : std::nullopt,
       QColor(0x80, 0x80, 0x80)},
      {"收费总计", s.grand_total, QColor(0x2a, 0x6f, 0xb0)},
      {"基本费合计", s.base_total, QColor(0x4c, 0x9a, 0x5b)},
      {"使用费合计", s.usage_total, QColor(0xd0, 0x8a, 0x2e)},
  }};
}

QString figure_of(const Bar& bar) {
  return bar.fen ? qt_text(yuan_text(*bar.fen)) + QStringLiteral(" 元") : QStringLiteral("—");
}

}  // namespace

MonthChart::MonthChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("本月图表"));
  setAccessibleDescription(QStringLiteral("成本与收费总计、基本费与使用费的对比"));
  setMinimumSize(320, 150);
}

void MonthChart::show_settlement(const Settlement* settlement) {
  settlement_ = settlement ? std::optional<Settlement>(*settlement) : std::nullopt;
  update();
}

QSize MonthChart::sizeHint() const {
  return {420, 170};
}

void MonthChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  if (!settlement_) return;
  const auto bars = bars_of(*settlement_);
  Int128 largest = 1;
  for (const Bar& bar : bars) {
    if (bar.fen) largest = std::max(largest, *bar.fen);
  }
  const QFontMetrics metrics(font());
  int caption_width = 0;
  for (const Bar& bar : bars) {
    caption_width =
        std::max(caption_width, metrics.horizontalAdvance(QString::fromUtf8(bar.caption)));
  }
  const int row_height = metrics.height() + 8;
  const int left = caption_width + 12;
  const int room = std::max(10, width() - left - 12 - metrics.horizontalAdvance("0000000.00 元"));
  int top = 6;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& bar = bars[i];
    if (i == 2) top += row_height / 2;  // between the two pairs
    painter.setPen(palette().text().color());
    painter.drawText(QRect(4, top, caption_width, row_height), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromUtf8(bar.caption));
    int length = 0;
    if (bar.fen && *bar.fen > 0) {
      length = std::max(
          1, static_cast<int>(static_cast<double>(*bar.fen) / static_cast<double>(largest) * room));
      painter.fillRect(QRect(left, top + 3, length, row_height - 6), bar.colour);
    }
    painter.setPen(palette().text().color());
    painter.drawText(QRect(left + length + 6, top, width() - left - length - 6, row_height),
                     Qt::AlignLeft | Qt::AlignVCenter, figure_of(bar));
    top += row_height;
  }
}

}  // namespace acfee::bills
