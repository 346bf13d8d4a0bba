#pragma once
// The window's texts are the core's UTF-8 strings shown through Qt, and its captions name their
// controls.

#include <QLabel>
#include <QRegularExpression>
#include <QString>

#include <string>
#include <string_view>

namespace acfee::bills {

inline QString qt_text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string utf8_of(const QString& text) {
  return text.toStdString();
}

// A caption as a screen reader names its control: without the access key "(&M)" and the "：".
inline QString accessible_caption(QString caption) {
  static const QRegularExpression access_key(QStringLiteral("\\(&.\\)"));
  return caption.remove(access_key).remove(QStringLiteral("："));
}

// A caption beside its control, which screen readers then name by it; its access key moves the
// focus there.
inline QLabel* caption_for(const QString& text, QWidget* control) {
  auto* caption = new QLabel(text);
  caption->setBuddy(control);
  control->setAccessibleName(accessible_caption(text));
  return caption;
}

}  // namespace acfee::bills
