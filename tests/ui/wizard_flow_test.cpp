// The wizard's flow through real clicks: the notice page at start, Accept, which pages Back hides
// and which it closes, Exit and the close boxes ending the program with hidden pages behind, and
// the wizard's own operations.

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <array>
#include <vector>

#include "tests/ui/gui_test_support.h"
#include "ui/frm.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

using testing::WorkedExample;

// Page lists are compared by name, so a failing QCOMPARE shows which pages were found instead of
// bare numbers.
QStringList names_of(const std::vector<PageId>& pages) {
  return testing::page_names(pages);
}
// Comparing the visible pages with this one-entry list checks two things at once: the page is
// shown, and no other page is.
QStringList name_of(PageId id) {
  return names_of({id});
}

// This relies on PageId numbering the pages in walking order without gaps. There is no range
// check, so a caller must stop at the last page itself.
PageId after(PageId id) {
  return static_cast<PageId>(static_cast<std::size_t>(id) + 1);
}
// The page must not be Frm: its number is 0, and the unsigned subtraction would wrap round instead
// of giving -1.
PageId before(PageId id) {
  return static_cast<PageId>(static_cast<std::size_t>(id) - 1);
}

// Closed pages are deleted once control returns to the event loop; this is that moment.
void run_deferred_deletes() {
  // The null receiver covers every object with a pending delete, so a test need not say which
  // pages were closed. Naming the event type leaves other posted events in the queue.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// N comes from the page's own field array, so the loop fills every field. `texts` needs at least N
// entries, in field order; a shorter list would be read past its end, and extra entries would be
// ignored.
template <std::size_t N>
void fill(const std::array<QLineEdit*, N>& fields, const QStringList& texts) {
  for (std::size_t i = 0; i < N; ++i)
    testing::type_into(fields[i], texts[static_cast<qsizetype>(i)]);
}

// A rejected step is recorded as a failure of the running test, but qFail does not leave the
// caller. The walk goes on from the page that refused, so later checks may fail as well; the first
// message is the one to read.
void press_forward(QPushButton* button) {
  if (!testing::expect_no_message_box([button] { testing::click(button); }))
    QTest::qFail("a forward step was rejected", __FILE__, __LINE__);
}

// Fills the shown page `id` with the worked example (and a fan-coil model) and presses its
// forward button: Command1, next or, after ticking Chk, nxt.
void advance(Wizard& wizard, PageId id) {
  const WorkedExample e;
  // There is no default case, so a compiler that checks enum switches can warn when a new page has
  // no forward step here.
  switch (id) {
    case PageId::Frm:
      testing::click(wizard.page<Frm>()->Command1);
      return;
    case PageId::Frm_d_dj: {
      auto* page = wizard.page<Frm_d_dj>();
      fill(page->Txt1, {e.cooling_pump_kw, e.chilled_pump_kw, e.cooling_tower_kw,
                        e.chiller_input_kw, e.power_price});
      return press_forward(page->next);
    }
    case PageId::Frm_r_dj: {
      auto* page = wizard.page<Frm_r_dj>();
      fill(page->Txt1, {e.staff_wages, e.work_days, e.operating_profit});
      return press_forward(page->next);
    }
    case PageId::Frm_s_dj: {
      auto* page = wizard.page<Frm_s_dj>();
      fill(page->Txt1, {e.makeup_water, e.water_price});
      return press_forward(page->next);
    }
    case PageId::Frm_qt_dj: {
      auto* page = wizard.page<Frm_qt_dj>();
      fill(page->Txt1, {e.depreciation, e.maintenance_fund, e.management_profit});
      return press_forward(page->next);
    }
    case PageId::Frm_n_dj: {
      auto* page = wizard.page<Frm_n_dj>();
      // Only fields 0 and 2 are typed into, which is why fill() is not used: it would write to
      // every field. The step has to be accepted with field 1 left as the page has it.
      testing::type_into(page->Txt1[0], e.chiller_output_kw);
      testing::type_into(page->Txt1[2], e.metered_percent);
      return press_forward(page->next);
    }
    case PageId::frm_dj: {
      auto* page = wizard.page<frm_dj>();
      // A click toggles the box, so clicking it when already ticked would untick it. This happens
      // in back_hides_or_closes for Frm_fpcs: the walk ticks Chk, Back shows the same frm_dj
      // again, and advance() runs on it a second time.
      if (!page->Chk->isChecked()) testing::click(page->Chk);  // still ticked after a Back
      return press_forward(page->nxt);
    }
    case PageId::Frm_fpcs: {
      auto* page = wizard.page<Frm_fpcs>();
      fill(page->Txt, {QStringLiteral("FP-68"), QStringLiteral("4.2"), QStringLiteral("3.3"),
                       QStringLiteral("2.4")});
      return press_forward(page->next);
    }
    case PageId::Frm_fpdj:
      QTest::qFail("the last page has no forward step", __FILE__, __LINE__);
      return;
  }
}

// Starts the wizard and walks forward until `target` is shown.
void walk_to(Wizard& wizard, PageId target) {
  // The wizard must not have been started yet. Each pass presses the forward button of the page
  // before the next one: for Frm_s_dj the steps are Frm, Frm_d_dj and Frm_r_dj. With Frm as target
  // the loop does nothing.
  wizard.start();
  for (PageId id = PageId::Frm; id != target; id = after(id)) advance(wizard, id);
}

// The page must exist, because the button is read through the page pointer. Frm and Frm_d_dj give
// null; the callers only ask for pages from Frm_r_dj onwards.
QPushButton* back_button(const Wizard& wizard, PageId id) {
  switch (id) {
    case PageId::Frm_r_dj:
      return wizard.page<Frm_r_dj>()->back;
    case PageId::Frm_s_dj:
      return wizard.page<Frm_s_dj>()->back;
    case PageId::Frm_qt_dj:
      return wizard.page<Frm_qt_dj>()->back;
    case PageId::Frm_n_dj:
      return wizard.page<Frm_n_dj>()->back;
    case PageId::frm_dj:
      return wizard.page<frm_dj>()->back;
    case PageId::Frm_fpcs:
      return wizard.page<Frm_fpcs>()->back;
    case PageId::Frm_fpdj:
      return wizard.page<Frm_fpdj>()->back;
    default:
      return nullptr;
  }
}

// Only Frm gives null here, and the test rows that use this start with the page after it.
QPushButton* exit_button(const Wizard& wizard, PageId id) {
  switch (id) {
    case PageId::Frm_d_dj:
      return wizard.page<Frm_d_dj>()->exit;
    case PageId::Frm_r_dj:
      return wizard.page<Frm_r_dj>()->exit;
    case PageId::Frm_s_dj:
      return wizard.page<Frm_s_dj>()->exit;
    case PageId::Frm_qt_dj:
      return wizard.page<Frm_qt_dj>()->exit;
    case PageId::Frm_n_dj:
      return wizard.page<Frm_n_dj>()->exit;
    case PageId::frm_dj:
      return wizard.page<frm_dj>()->exit;
    case PageId::Frm_fpcs:
      return wizard.page<Frm_fpcs>()->exit;
    case PageId::Frm_fpdj:
      return wizard.page<Frm_fpdj>()->exit;
    default:
      return nullptr;
  }
}

// Every page instance that exists now, so that the test can see them destroyed later.
std::vector<QPointer<PageWindow>> existing_pages(const Wizard& wizard) {
  // A QPointer turns null when its object is destroyed, where a plain pointer would dangle. The
  // list has to be taken before the pages close, since the wizard no longer returns them
  // afterwards.
  std::vector<QPointer<PageWindow>> pages;
  for (std::size_t i = 0; i < page_count; ++i)
    if (PageWindow* page = wizard.page(static_cast<PageId>(i))) pages.emplace_back(page);
  return pages;
}

bool all_destroyed(const std::vector<QPointer<PageWindow>>& pages) {
  // An empty list also counts as all destroyed, so the callers check the number of pages first.
  return std::all_of(pages.begin(), pages.end(), [](const auto& page) { return page.isNull(); });
}

}  // namespace

class WizardFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }
  // This runs after every test and every data row, when the local wizard is already gone, so that
  // no pending delete carries over into the next test.
  void cleanup() { run_deferred_deletes(); }

  void start_shows_only_the_notice_page() {
    Wizard wizard;
    wizard.start();
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm));
    QCOMPARE(existing_pages(wizard).size(), std::size_t{1});
    auto* notice = wizard.page<Frm>();
    QCOMPARE(testing::focused_widget(), notice->Command1);
    // Placed centred before the platform added its border; the border may shift it that much.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = notice->frameGeometry();
    // The allowance is the frame's extra width plus its extra height, because manhattanLength()
    // also adds both directions. A frame 16 pixels wider and 39 taller than the page allows 55,
    // and the 1 added below covers the rounding of centre points to whole pixels.
    const int border = (frame.width() - notice->width()) + (frame.height() - notice->height());
    QVERIFY2((frame.center() - screen.center()).manhattanLength() <= border + 1,
             qPrintable(QStringLiteral("page at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(screen.width())
                            .arg(screen.height())));
  }

  void notice_page_controls() {
    Wizard wizard;
    wizard.start();
    const auto* notice = wizard.page<Frm>();
    QCOMPARE(notice->windowTitle(), QStringLiteral(u"版权申明"));
    QCOMPARE(notice->size(), QSize(to_pixels(4740), to_pixels(3195)));
    const QString none;
    // clang-format off
    QVERIFY(testing::check_controls(*notice, {
        {"Label1", notice->Label1, std::nullopt, none, {180, 240, 4335, 1095}, 4, 14.25, true},
        {"Label3", notice->Label3, std::nullopt, none, {660, 1680, 3375, 255}, 2},
        {"Frame1", notice->Frame1, QString(), none, {0, 1920, 4695, 135}, 0},
        {"Command1", notice->Command1, QStringLiteral(u"接受 版权所有"), none, {540, 2160, 3615, 375}, 1},
        {"Label2", notice->Label2, std::nullopt, none, {1020, 2760, 2655, 375}, 3},
    }));
    // clang-format on
    QCOMPARE(notice->Label1->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(notice->Label3->palette().color(QPalette::WindowText), QColor(128, 128, 255));
    QCOMPARE(notice->Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The table above passes std::nullopt as the text of the three labels, so their wording is
    // checked here: Label1 must begin with the application title, and none of them may be blank.
    QVERIFY(notice->Label1->text().startsWith(application_title()));
    QVERIFY(notice->Label1->wordWrap());
    QVERIFY(notice->Frame1->findChildren<QWidget*>().isEmpty());  // a separator line only
    for (const QLabel* line : {notice->Label1, notice->Label2, notice->Label3})
      QVERIFY2(!line->text().trimmed().isEmpty(), "a line of the notice page is empty");
  }

  void accept_shows_the_first_cost_page_and_removes_the_notice() {
    Wizard wizard;
    wizard.start();
    QSignalSpy finished(&wizard, &Wizard::finished);
    // Taken before the click, because afterwards the wizard returns null for this page and its
    // destruction could not be observed.
    const QPointer<PageWindow> notice = wizard.page(PageId::Frm);
    QVERIFY(testing::expect_no_message_box([&] { testing::click(wizard.page<Frm>()->Command1); }));
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_d_dj));
    QVERIFY(!wizard.page(PageId::Frm));
    run_deferred_deletes();
    QVERIFY(notice.isNull());
    // The signal comes when the last page closes, so a count of 0 shows that the wizard did not
    // run out of pages between the notice and the first cost page.
    QCOMPARE(finished.count(), 0);
    const auto* electricity = wizard.page<Frm_d_dj>();
    for (const QLineEdit* field : electricity->Txt1) QVERIFY(field->text().isEmpty());
    QCOMPARE(testing::focused_widget(), electricity->Txt1[4]);
  }

  // Out of Windows habit users press Enter on 接受 版权所有 and on 下一步: it presses the focused
  // button as Space does, while Enter in a text box neither moves on nor checks the page.
  void keys_on_the_focused_button_move_on_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void keys_on_the_focused_button_move_on() {
    QFETCH(int, key);
    Wizard wizard;
    wizard.start();
    QPushButton* accept = wizard.page<Frm>()->Command1;
    accept->setFocus(Qt::TabFocusReason);
    QVERIFY(testing::expect_no_message_box(
        [&] { QTest::keyClick(accept, static_cast<Qt::Key>(key)); }));
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_d_dj));

    auto* electricity = wizard.page<Frm_d_dj>();
    QVERIFY(testing::expect_no_message_box(
        [&] { QTest::keyClick(electricity->Txt1[4], Qt::Key_Return); }));
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_d_dj));
    QCOMPARE(testing::focused_widget(), electricity->Txt1[4]);

    electricity->next->setFocus(Qt::TabFocusReason);
    const std::optional<QString> rejection = testing::expect_message_box(
        [&] { QTest::keyClick(electricity->next, static_cast<Qt::Key>(key)); });
    QVERIFY(rejection.has_value());  // the empty page was checked: Next was pressed
  }

  void closing_the_notice_before_accept_ends_the_program() {
    Wizard wizard;
    wizard.start();
    QSignalSpy finished(&wizard, &Wizard::finished);
    const QPointer<PageWindow> notice = wizard.page(PageId::Frm);
    // The window is closed directly, not through close_page(), so the wizard has to notice by
    // itself that its page has gone.
    notice->close();  // what the close box does
    QCOMPARE(finished.count(), 1);
    QVERIFY(!wizard.has_pages());
    QVERIFY(testing::visible_pages(wizard).empty());
    run_deferred_deletes();
    QVERIFY(notice.isNull());
  }

  void exit_closes_the_hidden_pages_too() {
    Wizard wizard;
    walk_to(wizard, PageId::Frm_s_dj);
    testing::click(wizard.page<Frm_s_dj>()->back);
    testing::click(wizard.page<Frm_r_dj>()->back);
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_d_dj));
    const auto pages = existing_pages(wizard);
    QCOMPARE(pages.size(), std::size_t{3});  // Frm_d_dj shown, Frm_r_dj and Frm_s_dj hidden
    QSignalSpy finished(&wizard, &Wizard::finished);
    QVERIFY(testing::expect_no_message_box([&] { testing::click(wizard.page<Frm_d_dj>()->exit); }));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!wizard.has_pages());
    run_deferred_deletes();
    QVERIFY(all_destroyed(pages));
  }

  void exit_and_the_close_box_end_the_program_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("close_box");
    // Frm, number 0, is left out because it has no Exit button; closing it has its own test.
    for (std::size_t i = 1; i < page_count; ++i) {
      // QByteArray reads this pointer up to a zero byte, so the name that page_name() gives must
      // end in one.
      const QByteArray name(page_name(static_cast<PageId>(i)).data());
      QTest::newRow(name + " exit") << static_cast<int>(i) << false;
      QTest::newRow(name + " close box") << static_cast<int>(i) << true;
    }
  }
  void exit_and_the_close_box_end_the_program() {
    QFETCH(int, page);
    QFETCH(bool, close_box);
    const auto id = static_cast<PageId>(page);
    Wizard wizard;
    walk_to(wizard, id);
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(id));
    const auto pages = existing_pages(wizard);
    // Accept removed Frm, and each later page stays in existence when the next is shown, so the
    // count equals the page's number: 3 for Frm_s_dj.
    QCOMPARE(pages.size(), static_cast<std::size_t>(page));  // every page since Frm
    QSignalSpy finished(&wizard, &Wizard::finished);
    QVERIFY(testing::expect_no_message_box([&] {
      if (close_box)
        wizard.page(id)->close();
      else
        testing::click(exit_button(wizard, id));
    }));
    // One signal for the whole program, not one per page: from Frm_s_dj three pages close, yet the
    // count is 1.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!wizard.has_pages());
    QVERIFY(testing::visible_pages(wizard).empty());
    run_deferred_deletes();
    QVERIFY(all_destroyed(pages));
  }

  void back_hides_or_closes_data() {
    // `closed` says whether Back destroys the page it leaves or merely hides it. Frm and Frm_d_dj
    // have no row, as back_button() has nothing for them.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Frm_r_dj is hidden") << static_cast<int>(PageId::Frm_r_dj) << false;
    QTest::newRow("Frm_s_dj is hidden") << static_cast<int>(PageId::Frm_s_dj) << false;
    QTest::newRow("Frm_qt_dj is hidden") << static_cast<int>(PageId::Frm_qt_dj) << false;
    QTest::newRow("Frm_n_dj is hidden") << static_cast<int>(PageId::Frm_n_dj) << false;
    QTest::newRow("frm_dj is closed") << static_cast<int>(PageId::frm_dj) << true;
    QTest::newRow("Frm_fpcs is hidden") << static_cast<int>(PageId::Frm_fpcs) << false;
    QTest::newRow("Frm_fpdj is closed") << static_cast<int>(PageId::Frm_fpdj) << true;
  }
  void back_hides_or_closes() {
    QFETCH(int, page);
    QFETCH(bool, closed);
    const auto id = static_cast<PageId>(page);
    Wizard wizard;
    walk_to(wizard, id);
    const QPointer<PageWindow> left = wizard.page(id);
    PageWindow* previous = wizard.page(before(id));
    QSignalSpy finished(&wizard, &Wizard::finished);

    QVERIFY(testing::expect_no_message_box([&] { testing::click(back_button(wizard, id)); }));
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(before(id)));
    QCOMPARE(wizard.page(before(id)), previous);  // shown again, not created afresh
    run_deferred_deletes();
    if (closed) {
      QVERIFY(!wizard.page(id));
      QVERIFY(left.isNull());
    } else {
      QCOMPARE(wizard.page(id), left.data());
      QVERIFY(!left->isVisible());
    }

    // Forward again: a closed page is created afresh, a hidden one comes back.
    advance(wizard, before(id));
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(id));
    QVERIFY(wizard.page(id));
    // After a closed page `left` is null, so only a hidden page can be compared with the instance
    // from before.
    if (!closed) QCOMPARE(wizard.page(id), left.data());
    QCOMPARE(finished.count(), 0);
  }

  void back_keeps_the_texts_as_typed() {
    Wizard wizard;
    walk_to(wizard, PageId::Frm_d_dj);
    auto* electricity = wizard.page<Frm_d_dj>();
    // Spaces and trailing zeros are there on purpose: a page that stored numbers and wrote them
    // back would turn " 30 " into "30" and "0.80" into "0.8".
    const QStringList typed{QStringLiteral(" 30 "), QStringLiteral("37.0"), QStringLiteral("11"),
                            QStringLiteral("200"), QStringLiteral("0.80")};
    fill(electricity->Txt1, typed);
    press_forward(electricity->next);
    auto* staff = wizard.page<Frm_r_dj>();
    // The staff page is left half filled, so this also shows that Back keeps a text that no
    // forward step has accepted.
    testing::type_into(staff->Txt1[0], QStringLiteral("24000"));

    testing::click(staff->back);
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_d_dj));
    QCOMPARE(wizard.page<Frm_d_dj>(), electricity);
    for (std::size_t i = 0; i < electricity->Txt1.size(); ++i)
      QCOMPARE(electricity->Txt1[i]->text(), typed[static_cast<qsizetype>(i)]);

    press_forward(electricity->next);  // checked again, and accepted
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_r_dj));
    QCOMPARE(wizard.page<Frm_r_dj>(), staff);
    QCOMPARE(staff->Txt1[0]->text(), QStringLiteral("24000"));
  }

  void one_page_is_visible_between_two_actions() {
    Wizard wizard;
    wizard.start();
    // The loop stops before checking Frm_fpdj, which has no forward step; the first pass of the
    // loop below checks it.
    for (PageId id = PageId::Frm; id != PageId::Frm_fpdj; id = after(id)) {
      QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(id));
      advance(wizard, id);
    }
    for (PageId id = PageId::Frm_fpdj; id != PageId::Frm_d_dj; id = before(id)) {
      QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(id));
      testing::click(back_button(wizard, id));
    }
    QCOMPARE(names_of(testing::visible_pages(wizard)), name_of(PageId::Frm_d_dj));
    QVERIFY(!wizard.page(PageId::Frm));  // nothing ever shows the notice page again
    // Back closes these two pages, while the others it passed are only hidden and still exist.
    QVERIFY(!wizard.page(PageId::frm_dj));
    QVERIFY(!wizard.page(PageId::Frm_fpdj));
  }

  void the_program_ends_only_when_the_last_page_closes() {
    Wizard wizard;
    QSignalSpy finished(&wizard, &Wizard::finished);
    wizard.close_page(PageId::Frm_d_dj);  // absent: nothing happens, nothing is created
    QVERIFY(!wizard.has_pages());
    QCOMPARE(finished.count(), 0);

    wizard.start();
    // Called directly, show_page() leaves the notice in place, so two pages exist from here on.
    wizard.show_page(PageId::Frm_d_dj);
    PageWindow* electricity = wizard.page(PageId::Frm_d_dj);
    wizard.show_page(PageId::Frm_d_dj);  // at most one instance
    QCOMPARE(wizard.page(PageId::Frm_d_dj), electricity);

    wizard.hide_page(PageId::Frm_d_dj);
    wizard.close_page(PageId::Frm);
    QCOMPARE(finished.count(), 0);  // a hidden page still keeps the program running
    QVERIFY(wizard.has_pages());

    wizard.close_page(PageId::Frm_d_dj);
    QCOMPARE(finished.count(), 1);
    // With no page left, closing again must not send the signal a second time.
    wizard.close_page(PageId::Frm_d_dj);
    wizard.close_all_pages(PageId::Frm_d_dj);
    QCOMPARE(finished.count(), 1);
  }

  void close_all_pages_closes_the_pressed_page_first() {
    std::vector<PageWindow*> destroyed_order;  // outlives the wizard and so every page
    Wizard wizard;
    walk_to(wizard, PageId::Frm_s_dj);
    // The lambda keeps the plain address because `page` refers to a list that is gone after the
    // loop. The address is only compared, never followed, since the object is being destroyed when
    // the signal arrives.
    for (const QPointer<PageWindow>& page : existing_pages(wizard))
      connect(page, &QObject::destroyed, this,
              [&destroyed_order, raw = page.data()] { destroyed_order.push_back(raw); });
    PageWindow* pressed = wizard.page(PageId::Frm_s_dj);
    wizard.close_all_pages(PageId::Frm_s_dj);
    run_deferred_deletes();
    QCOMPARE(destroyed_order.size(), std::size_t{3});
    // Closing in PageId order would put Frm_d_dj first, so this fails unless the pressed page is
    // treated specially. The order of the other two is left open.
    QCOMPARE(destroyed_order.front(), pressed);
  }
};

}  // namespace acfee::ui

// The macro supplies main(), which creates the application object and runs the private slots. The
// .moc include below is needed because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(acfee::ui::WizardFlowTest)
#include "wizard_flow_test.moc"
