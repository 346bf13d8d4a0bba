// The nine pages as they are drawn, read from their pixels in each style the program runs under:
// a frame's box holds the controls placed in it, with its caption in the top border; a frame
// without a caption is a line along its top edge; the control that has the focus when a page
// opens shows it; the window, its frame included, is centred on its screen.
//
// Offscreen, a window's frame is what the platform reports (Qt's offscreen platform gives a thin
// border and no title bar). On a display with a window manager (host_only.ui.page_drawing_framed:
// Xvfb and openbox), the window as the window manager draws it is found on a grab of the screen.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "tests/ui/gui_test_support.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

// How far a pixel must differ from the background to be seen: the light edge of an etched line
// (white on the window's grey) does; Fusion's faint fill of a frame's inside does not.
constexpr int visible_difference = 16;

int difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// What a widget paints itself, drawn on the window's background colour, with `children` the
// widgets inside it too: the pixels that stand out from the background are opaque, all others
// transparent.
QImage drawn(const QWidget& widget, bool children) {
  const QRgb background = widget.palette().color(QPalette::Window).rgb();
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(background);
  const_cast<QWidget&>(widget).render(&image, QPoint(), QRegion(),
                                      children ? QWidget::DrawChildren : QWidget::RenderFlags());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (difference(image.pixel(x, y), background) < visible_difference)
        image.setPixel(x, y, qRgba(0, 0, 0, 0));
  return image;
}

bool inked(const QImage& image, int x, int y) {
  return qAlpha(image.pixel(x, y)) > 0;
}

// The bounding rectangle of the painted pixels of `image` inside `within`.
QRect ink_rect(const QImage& image, QRect within) {
  QRect ink;
  within &= image.rect();
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (inked(image, x, y)) ink |= QRect(x, y, 1, 1);
  return ink;
}

int inked_in_row(const QImage& image, int y) {
  int count = 0;
  for (int x = 0; x < image.width(); ++x) count += inked(image, x, y);
  return count;
}

int inked_in_column(const QImage& image, int x) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) count += inked(image, x, y);
  return count;
}

// A frame's box as drawn: its border lines, each a run of one or more adjacent pixel lines.
struct DrawnBox {
  int left_outer, left_inner;  // the columns of the left border
  int right_inner, right_outer;
  int top_outer, top_inner;  // the rows of the top border
  int bottom_inner, bottom_outer;
  QRect inside() const {
    return QRect(QPoint(left_inner + 1, top_inner + 1), QPoint(right_inner - 1, bottom_inner - 1));
  }
};

// The inked rows of one column, top to bottom, as [first, last] runs.
std::vector<std::pair<int, int>> runs_in_column(const QImage& image, int x) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < image.height(); ++y) {
    if (!inked(image, x, y)) continue;
    if (!runs.empty() && runs.back().second == y - 1)
      runs.back().second = y;
    else
      runs.emplace_back(y, y);
  }
  return runs;
}

// Finds the box in a frame's own drawing: its sides are the columns inked over more than half
// the height; its top and bottom are the runs a column just inside the right side crosses (the
// caption sits at the left).
std::optional<DrawnBox> find_box(const QImage& own) {
  std::vector<int> sides;
  for (int x = 0; x < own.width(); ++x)
    if (inked_in_column(own, x) * 2 > own.height()) sides.push_back(x);
  if (sides.size() < 2) return std::nullopt;
  DrawnBox box{};
  box.left_outer = box.left_inner = sides.front();
  while (std::find(sides.begin(), sides.end(), box.left_inner + 1) != sides.end()) ++box.left_inner;
  box.right_outer = box.right_inner = sides.back();
  while (std::find(sides.begin(), sides.end(), box.right_inner - 1) != sides.end())
    --box.right_inner;
  if (box.right_inner - box.left_inner < 4) return std::nullopt;
  const auto runs = runs_in_column(own, box.right_inner - 2);
  if (runs.size() < 2) return std::nullopt;
  box.top_outer = runs.front().first;
  box.top_inner = runs.front().second;
  box.bottom_inner = runs.back().first;
  box.bottom_outer = runs.back().second;
  return box;
}

QString rect_text(QRect r) {
  return QStringLiteral("(%1,%2)-(%3,%4)")
      .arg(r.left())
      .arg(r.top())
      .arg(r.right())
      .arg(r.bottom());
}

QList<QGroupBox*> frames_of(const PageWindow& page) {
  return page.findChildren<QGroupBox*>();
}

// A frame with a caption: a box over the whole rectangle, the caption in its top border, every
// control placed in it drawn inside the box.
QStringList box_problems(const QGroupBox& frame) {
  const QImage own = drawn(frame, false);
  const std::optional<DrawnBox> box = find_box(own);
  if (!box) return {QStringLiteral("frame \"%1\" is not drawn as a box").arg(frame.title())};
  QStringList problems;
  const auto problem = [&](const QString& what) {
    problems << QStringLiteral("frame \"%1\": %2").arg(frame.title(), what);
  };
  if (box->left_outer > 1 || box->right_outer < frame.width() - 2 ||
      box->bottom_outer < frame.height() - 2)
    problem(QStringLiteral("the box does not span the frame's rectangle 0-%1 x 0-%2: left %3, "
                           "right %4, bottom %5")
                .arg(frame.width() - 1)
                .arg(frame.height() - 1)
                .arg(box->left_outer)
                .arg(box->right_outer)
                .arg(box->bottom_outer));
  // The caption: what the frame draws inside its sides and above the box's bottom, except the
  // top border's own rows.
  QRect caption;
  for (int y = 0; y < box->bottom_inner; ++y) {
    if (y >= box->top_outer && y <= box->top_inner) continue;
    caption |=
        ink_rect(own, QRect(QPoint(box->left_inner + 1, y), QPoint(box->right_inner - 1, y)));
  }
  if (caption.isEmpty() || caption.top() >= box->top_outer || caption.bottom() <= box->top_inner)
    problem(QStringLiteral("the caption %1 does not sit in the top border, rows %2-%3")
                .arg(rect_text(caption))
                .arg(box->top_outer)
                .arg(box->top_inner));
  for (const QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&frame)) continue;
    const QRect ink = ink_rect(drawn(*control, true), control->rect()).translated(control->pos());
    if (!box->inside().contains(ink))
      problem(QStringLiteral("%1 \"%2\" is drawn at %3, outside the box's inside %4")
                  .arg(QString::fromLatin1(control->metaObject()->className()),
                       control->property("text").toString(), rect_text(ink),
                       rect_text(box->inside())));
  }
  return problems;
}

// A frame without a caption: a line, one or two pixels high, along its top edge and across it.
QStringList separator_problems(const QGroupBox& frame) {
  const QImage own = drawn(frame, false);
  QList<int> rows;
  for (int y = 0; y < own.height(); ++y)
    if (inked_in_row(own, y) > 0) rows << y;
  const bool a_line = !rows.isEmpty() && rows.size() <= 2 && rows.front() <= 1 &&
                      rows.back() - rows.front() == rows.size() - 1 &&
                      std::all_of(rows.begin(), rows.end(), [&](int y) {
                        return inked_in_row(own, y) * 10 >= own.width() * 9;
                      });
  if (a_line) return {};
  QStringList widths;
  for (const int y : rows) widths << QStringLiteral("%1:%2").arg(y).arg(inked_in_row(own, y));
  return {QStringLiteral("the separator at %1 is not a line along its top edge; inked rows "
                         "(row:pixels of %2): %3")
              .arg(rect_text(frame.geometry()))
              .arg(own.width())
              .arg(widths.join(QLatin1Char(' ')))};
}

QStringList frame_problems(const PageWindow& page) {
  QStringList problems;
  for (const QGroupBox* frame : frames_of(page))
    if (!frame->title().isEmpty()) problems << box_problems(*frame);
  return problems;
}

QStringList separators(const PageWindow& page) {
  QStringList problems;
  for (const QGroupBox* frame : frames_of(page))
    if (frame->title().isEmpty()) problems << separator_problems(*frame);
  return problems;
}

// How many pixels of two images of the same size differ clearly.
int clearly_different_pixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += difference(a.pixel(x, y), b.pixel(x, y)) >= 64;
  return count;
}

constexpr int visible_focus_pixels = 10;

// The focusable, visible control of lowest tab index: the one a page opens on.
const QWidget* first_in_tab_order(const PageWindow& page) {
  const QWidget* first = nullptr;
  for (const QWidget* control : page.findChildren<QWidget*>()) {
    const bool focusable = (qobject_cast<const QLineEdit*>(control) ||
                            qobject_cast<const QAbstractButton*>(control)) &&
                           (control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&page);
    if (focusable && (!first || page.tab_index_of(control) < page.tab_index_of(first)))
      first = control;
  }
  return first;
}

// The control the page opens on has the focus and looks otherwise than without it.
QStringList focus_problems(const PageWindow& page) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused != first_in_tab_order(page))
    return {QStringLiteral("the focus is on %1, not on the first control in the tab order")
                .arg(focused ? QString::fromLatin1(focused->metaObject()->className())
                             : QStringLiteral("nothing"))};
  const QImage with_focus = focused->grab().toImage();
  focused->clearFocus();
  const QImage without = focused->grab().toImage();
  focused->setFocus(Qt::TabFocusReason);
  const int changed = clearly_different_pixels(with_focus, without);
  if (changed >= visible_focus_pixels) return {};
  return {QStringLiteral("the focus on %1 \"%2\" shows in %3 pixels only")
              .arg(QString::fromLatin1(focused->metaObject()->className()),
                   focused->property("text").toString())
              .arg(changed)};
}

constexpr int centring_tolerance = 2;  // pixels, either way

QString off_centre(QRect window, QRect screen) {
  const QPoint off = window.center() - screen.center();
  if (std::abs(off.x()) <= centring_tolerance && std::abs(off.y()) <= centring_tolerance) return {};
  return QStringLiteral("the window %1 is %2, %3 pixels off the centre of the screen %4")
      .arg(rect_text(window))
      .arg(off.x())
      .arg(off.y())
      .arg(rect_text(screen));
}

bool on_a_display() {
  return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The rectangle of the screen that changed between two grabs of it.
QRect changed_rect(const QImage& before, const QImage& after) {
  QRect changed;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed;
}

QImage screen_image(QScreen& screen) {
  return screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Shows the page alone, as the wizard opens a page, unless it is the page the wizard has just
// opened, and waits until it has the input. With a display, `bare_screen` gets the screen
// without it first.
bool open_alone(Wizard& wizard, PageId id, QImage* bare_screen = nullptr) {
  PageWindow* page = wizard.page(id);
  if (!page) return false;
  if (!page->isVisible() || bare_screen) {
    for (std::size_t other = 0; other < page_count; ++other)
      if (wizard.page(static_cast<PageId>(other))) wizard.hide_page(static_cast<PageId>(other));
    if (bare_screen) {
      QTest::qWait(300);
      *bare_screen = screen_image(*page->screen());
    }
    wizard.show_page(id);
    page->activateWindow();
  }
  // The platform's focus window may still be a page hidden a moment ago, and on Windows the
  // focus follows the activation: wait for both on the page itself.
  return QTest::qWaitFor([page] {
    const QWidget* focused = QApplication::focusWidget();
    return page->isActiveWindow() && focused && focused->window() == page;
  });
}

// The window as drawn: on a display, where its pixels changed the screen; offscreen, the frame
// geometry the platform reports.
QString centring_problem(Wizard& wizard, PageId id) {
  QImage bare;
  if (!open_alone(wizard, id, on_a_display() ? &bare : nullptr))
    return QStringLiteral("the page did not open");
  PageWindow& page = *wizard.page(id);
  const QRect screen = page.screen()->availableGeometry();
  if (!on_a_display()) return off_centre(page.frameGeometry(), screen);
  QTest::qWait(700);  // the window manager's frame, the first paint
  const QRect drawn_window = changed_rect(bare, screen_image(*page.screen()));
  return off_centre(drawn_window, screen);
}

using PageCheck = std::function<QStringList(Wizard&, PageId)>;

// Walks the wizard with the worked example and the fan-coil model FP-68 through all nine pages,
// opening each as the wizard does and handing it to `check`; gathers the problems found, each
// named by its page.
QStringList problems_on_every_page(const QString& style_name, const PageCheck& check) {
  QApplication::setStyle(QStyleFactory::create(style_name));
  QStringList problems;
  const auto check_page = [&](Wizard& wizard, PageId id) {
    for (const QString& problem : check(wizard, id))
      problems << QStringLiteral("%1: %2").arg(wizard.page(id)->windowTitle(), problem);
  };
  Wizard wizard;
  wizard.start();
  check_page(wizard, PageId::Frm);
  testing::walk_to_result_page(wizard);
  for (const PageId id :
       {PageId::Frm_d_dj, PageId::Frm_r_dj, PageId::Frm_s_dj, PageId::Frm_qt_dj, PageId::Frm_n_dj})
    check_page(wizard, id);
  auto* result_page = wizard.page<frm_dj>();
  if (!result_page) return problems << QStringLiteral("the walk did not reach frm_dj");
  check_page(wizard, PageId::frm_dj);
  testing::click(result_page->Chk);
  testing::click(result_page->nxt);
  auto* parameters = wizard.page<Frm_fpcs>();
  if (!parameters) return problems << QStringLiteral("the walk did not reach Frm_fpcs");
  check_page(wizard, PageId::Frm_fpcs);
  testing::type_into(parameters->Txt[0], QStringLiteral(" FP-68 "));
  testing::type_into(parameters->Txt[1], QStringLiteral("4.2"));
  testing::type_into(parameters->Txt[2], QStringLiteral("3.3"));
  testing::type_into(parameters->Txt[3], QStringLiteral("2.4"));
  testing::click(parameters->next);
  check_page(wizard, PageId::Frm_fpdj);
  wizard.exit_from(PageId::Frm_fpdj);
  return problems;
}

// A check of the page as it stands once opened alone.
PageCheck opened(std::function<QStringList(const PageWindow&)> check) {
  return [check = std::move(check)](Wizard& wizard, PageId id) -> QStringList {
    if (!open_alone(wizard, id)) return {QStringLiteral("the page did not open")};
    return check(*wizard.page(id));
  };
}

}  // namespace

class PageDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    testing::prepare_application();
    QApplication::setCursorFlashTime(0);  // a text box's caret shows steadily, not blinking
  }

  // Fusion is the default on Linux, windowsvista on Windows; the plain windows style is the one
  // both have.
  void styles_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style :
         {QStringLiteral("Fusion"), QStringLiteral("Windows"), QStringLiteral("windowsvista")})
      if (QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QTest::newRow(qPrintable(style)) << style;
  }

  void frames_hold_their_controls_data() { styles_data(); }
  void frames_hold_their_controls() {
    QFETCH(QString, style);
    const QStringList problems = problems_on_every_page(style, opened(frame_problems));
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
  }

  void separators_are_lines_data() { styles_data(); }
  void separators_are_lines() {
    QFETCH(QString, style);
    const QStringList problems = problems_on_every_page(style, opened(separators));
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
  }

  void the_opening_focus_shows_data() { styles_data(); }
  void the_opening_focus_shows() {
    QFETCH(QString, style);
    const QStringList problems = problems_on_every_page(style, opened(focus_problems));
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
  }

  void windows_are_centred_with_their_frames_data() { styles_data(); }
  void windows_are_centred_with_their_frames() {
    QFETCH(QString, style);
    const QStringList problems =
        problems_on_every_page(style, [](Wizard& wizard, PageId id) -> QStringList {
          const QString problem = centring_problem(wizard, id);
          return problem.isEmpty() ? QStringList() : QStringList{problem};
        });
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
  }
};

}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::PageDrawingTest)
#include "page_drawing_test.moc"
