#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace acfee::ui {

namespace {

bool is_chinese(const QString& language) {
  return language == QLatin1String("zh") || language.startsWith(QLatin1String("zh-")) ||
         language.startsWith(QLatin1String("zh_"));
}

}  // namespace

std::unique_ptr<QTranslator> qt_translation_for(const QStringList& ui_languages) {
  if (ui_languages.isEmpty() || !is_chinese(ui_languages.front())) return nullptr;
  const QStringList folders = {
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
      QLibraryInfo::path(QLibraryInfo::TranslationsPath),
  };
  auto translator = std::make_unique<QTranslator>();
  for (const QString& folder : folders) {
    if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) return translator;
  }
  return nullptr;
}

}  // namespace acfee::ui
