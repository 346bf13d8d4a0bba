// render_pages OUTPUT_DIR: walks the wizard with the worked example and the fan-coil model FP-68
// (4.2, 3.3, 2.4 kW) and saves each of the nine pages as OUTPUT_DIR/<page class>.png, for looking
// at the pages without a display. Pages the walk has hidden are grabbed as they stand. The window
// icon goes beside them as OUTPUT_DIR/icon-<size>.png at 16, 32 and 256 pixels. Every caption
// that needs more room than its box in the font the pages are drawn with here is reported on
// standard error ("clipped: ..."), with their count at the end.
//
// On a display (any platform but offscreen, e.g. xcb under Xvfb with a window manager), each page
// is also shown alone once more, as the wizard opens it, and the whole screen saved as
// OUTPUT_DIR/screen-<page class>.png: the window as the window system draws it, title bar and
// border included.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <array>
#include <cstdio>

#include "tests/ui/caption_fit.h"
#include "tests/ui/gui_test_support.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/wizard.h"

namespace {

using acfee::PageId;
using acfee::ui::Wizard;

constexpr std::array<const char*, acfee::page_count> page_class_names{
    "Frm",      "Frm_d_dj", "Frm_r_dj", "Frm_s_dj", "Frm_qt_dj",
    "Frm_n_dj", "frm_dj",   "Frm_fpcs", "Frm_fpdj"};

int clipped_count = 0;

bool on_a_display() {
  return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Shows `page` alone, as the wizard opens it, and saves the screen once the window system has
// drawn it; then puts the pages back as they stood.
bool save_screen(acfee::ui::PageWindow& page, const QString& path) {
  QList<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != &page && window->isVisible()) shown << window;
  for (QWidget* window : shown) window->hide();
  const bool was_visible = page.isVisible();
  page.hide();
  page.show();
  page.activateWindow();
  const bool exposed = QTest::qWaitForWindowExposed(&page);
  QTest::qWait(700);  // the window manager's frame and the first paint
  const bool saved = exposed && page.screen()->grabWindow(0).save(path);
  if (saved)
    std::printf("%s\n", qPrintable(path));
  else
    std::fprintf(stderr, "render_pages: cannot save the screen to %s\n", qPrintable(path));
  if (!was_visible) page.hide();
  for (QWidget* window : shown) window->show();
  return saved;
}

// Saves the page if it exists, and reports its captions that do not fit; returns false when it
// is absent or cannot be written.
bool save_page(const Wizard& wizard, PageId id, const QDir& directory) {
  const char* name = page_class_names[static_cast<std::size_t>(id)];
  acfee::ui::PageWindow* page = wizard.page(id);
  if (!page) {
    std::fprintf(stderr, "render_pages: %s does not exist at this point of the walk\n", name);
    return false;
  }
  const QString path = directory.filePath(QString::fromLatin1(name) + ".png");
  if (!page->grab().save(path)) {
    std::fprintf(stderr, "render_pages: cannot write %s\n", qPrintable(path));
    return false;
  }
  bool saved = true;
  std::printf("%s\n", qPrintable(path));
  if (on_a_display())
    saved &= save_screen(
        *page, directory.filePath(QStringLiteral("screen-") + QString::fromLatin1(name) + ".png"));
  for (const QString& line : acfee::ui::testing::clipped_captions(*page)) {
    std::fprintf(stderr, "clipped: %s\n", qUtf8Printable(line));
    ++clipped_count;
  }
  return saved;
}

// Saves the program's icon as the pages carry it, at a few sizes.
bool save_icon(const QDir& directory) {
  const QIcon icon = acfee::ui::application_icon();
  bool saved = true;
  for (const int side : {16, 32, 256}) {
    const QString path = directory.filePath(QStringLiteral("icon-%1.png").arg(side));
    saved &= icon.pixmap(side, side).save(path);
    std::printf("%s\n", qPrintable(path));
  }
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_pages OUTPUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  acfee::ui::testing::prepare_application();

  const QDir directory(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(directory.path())) {
    std::fprintf(stderr, "render_pages: cannot create %s\n", argv[1]);
    return 1;
  }

  namespace testing = acfee::ui::testing;
  bool saved = true;
  Wizard wizard;
  wizard.start();
  saved &= save_page(wizard, PageId::Frm, directory);  // Accept closes it

  testing::walk_to_result_page(wizard);
  for (const PageId id :
       {PageId::Frm_d_dj, PageId::Frm_r_dj, PageId::Frm_s_dj, PageId::Frm_qt_dj, PageId::Frm_n_dj})
    saved &= save_page(wizard, id, directory);

  auto* result_page = wizard.page<acfee::ui::frm_dj>();
  if (!result_page) return 1;
  testing::click(result_page->Chk);  // so that nxt shows too
  saved &= save_page(wizard, PageId::frm_dj, directory);
  testing::click(result_page->nxt);
  auto* parameters = wizard.page<acfee::ui::Frm_fpcs>();
  if (!parameters) return 1;
  testing::type_into(parameters->Txt[0], " FP-68 ");
  testing::type_into(parameters->Txt[1], "4.2");
  testing::type_into(parameters->Txt[2], "3.3");
  testing::type_into(parameters->Txt[3], "2.4");
  saved &= save_page(wizard, PageId::Frm_fpcs, directory);
  testing::click(parameters->next);
  saved &= save_page(wizard, PageId::Frm_fpdj, directory);

  wizard.exit_from(PageId::Frm_fpdj);
  saved &= save_icon(directory);
  std::fprintf(stderr, "render_pages: %d captions need more room than their boxes\n",
               clipped_count);
  return saved ? 0 : 1;
}
