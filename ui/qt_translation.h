#pragma once
// Qt's own texts (the message box's button, the text boxes' context menu) in the user's language.
// The pages are Chinese whatever the system; Qt's words follow the system, so that on a Chinese
// system the message box's one button reads as that system's word for OK.

#include <QStringList>
#include <QTranslator>

#include <memory>

namespace acfee::ui {

// Qt's Simplified Chinese translation when the first of `ui_languages` (as
// QLocale::system().uiLanguages() lists them, most preferred first) is Chinese; null otherwise, or
// when the translation is not found. It is looked for in translations/ beside the program (where
// the Windows installer puts it), then in Qt's own translations folder.
std::unique_ptr<QTranslator> qt_translation_for(const QStringList& ui_languages);

}  // namespace acfee::ui
