#include "ui/page_frame.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QStyle>

namespace acfee::ui {

namespace {

// Where the caption starts, and the gap left in the border on either side of it.
constexpr int caption_left = 8;
constexpr int caption_gap = 2;

// Draws the outline along the edge pixels of `r`: QPainter strokes a QRect one pixel wider and
// higher than it is.
void outline(QPainter& painter, QRect r) {
  painter.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

void PageFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (title().isEmpty())
    draw_separator(painter);
  else
    draw_box(painter);
}

// An etched line: a shadow line and a light line under it, both in the style's colours.
void PageFrame::draw_separator(QPainter& painter) const {
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 1, width() - 1, 1);
}

// An etched box, as Windows draws a frame: a shadow outline and a light one a pixel right and
// below it, so that each edge is a shadow line beside a light line.
void PageFrame::draw_box(QPainter& painter) const {
  const QFontMetrics metrics(font());
  const int top = metrics.height() / 2;  // the border runs through the caption's middle
  const QRect caption(caption_left + caption_gap, 0, metrics.horizontalAdvance(title()),
                      metrics.height());
  const QRect shadow(QPoint(0, top), QPoint(width() - 2, height() - 2));

  painter.save();
  // The border stops short of the caption on both sides.
  painter.setClipRegion(QRegion(rect()) -
                        QRegion(caption.adjusted(-caption_gap, 0, caption_gap, 0)));
  painter.setPen(palette().color(QPalette::Light));
  outline(painter, shadow.translated(1, 1));
  painter.setPen(palette().color(QPalette::Dark));
  outline(painter, shadow);
  painter.restore();

  style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                        palette(), isEnabled(), title(), QPalette::WindowText);
}

}  // namespace acfee::ui
