#pragma once
// The payment notices as printed pages: A4 portrait, two notices to a page, each whole in its
// half (a notice taller than a half is drawn smaller, never split), then the bills not issued and
// the settlement, each starting a page of its own. The pages are laid out from the same HTML
// fragments as the notices page (sheet/payment_notices.h), each set in a QTextDocument, so the
// PDF says what the HTML says. Qt GUI only: a PDF writer or a printer is a QPagedPaintDevice.
//
// The text is drawn in the Chinese face of the page's style, so a PDF carries its subset (Qt's
// PDF engine embeds the faces it draws with, with their Unicode map, so the text can be copied
// and read back).

#include <QPagedPaintDevice>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "sheet/payment_notices.h"

namespace acfee {

// Told after each notice laid out, with the notices done and their number; false stops.
using NoticesPdfProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Sets `device` to A4 portrait with the notices' margins and paints the parts on its pages;
// false when `progress` stopped it or the device could not be painted on.
bool paint_notices(const NoticesParts& parts, QPagedPaintDevice& device,
                   const NoticesPdfProgress& progress = {});

// Writes the notices as a PDF file, or returns why not. Without a QGuiApplication (a console
// program) one is made for the time of the call: offscreen on Linux, the desktop's on Windows,
// unless QT_QPA_PLATFORM says otherwise.
std::string write_notices_pdf(const std::filesystem::path& file, const NoticesParts& parts,
                              const NoticesPdfProgress& progress = {});

}  // namespace acfee
