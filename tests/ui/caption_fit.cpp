#include "tests/ui/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>

#include <optional>

namespace acfee::ui::testing {

namespace {

// The room a control's caption needs, when it has one.
std::optional<QSize> needed_size(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return std::nullopt;
    // A wrapping label needs its height for its width; one line needs its width.
    if (label->wordWrap()) return QSize(label->width(), label->heightForWidth(label->width()));
    return label->sizeHint();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    if (button->text().isEmpty()) return std::nullopt;
    // The caption itself, without the style's generous minimum size of a push button.
    const QFontMetrics metrics(button->font());
    return QSize(metrics.horizontalAdvance(button->text()) + 4, metrics.height());
  }
  if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
    const auto& button = static_cast<const QAbstractButton&>(control);
    if (button.text().isEmpty()) return std::nullopt;
    return QSize(button.sizeHint().width(), QFontMetrics(button.font()).height());
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    if (frame->title().isEmpty()) return std::nullopt;
    return QSize(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16, 0);
  }
  return std::nullopt;
}

QString caption_of(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  return {};
}

}  // namespace

QStringList clipped_captions(const QWidget& page) {
  QStringList clipped;
  for (const QWidget* control : page.findChildren<QWidget*>()) {
    const std::optional<QSize> needed = needed_size(*control);
    if (!needed) continue;
    if (needed->width() <= control->width() && needed->height() <= control->height()) continue;
    clipped << QStringLiteral("%1: \"%2\" needs %3x%4 in a %5x%6 box")
                   .arg(page.windowTitle(), caption_of(*control))
                   .arg(needed->width())
                   .arg(needed->height())
                   .arg(control->width())
                   .arg(control->height());
  }
  return clipped;
}

}  // namespace acfee::ui::testing
