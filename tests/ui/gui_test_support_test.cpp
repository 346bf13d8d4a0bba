// The GUI test helpers themselves: the watchdog closes a dialog nobody expected instead of
// hanging, an expected message box that never comes is a failure, and user-like clicks and
// typing do what a user's would.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/gui_test_support.h"
#include "ui/toolkit.h"

namespace acfee::ui {
namespace {

// window has to stay the first member: members are initialised in declaration order, and all the
// others are made by a call on it. The rectangles do not overlap (button ends at 600 + 375 = 975,
// check starts at 1200), so a click on one control cannot land on another.
struct HelperPage {
  PageWindow window{QStringLiteral("helper test page"), 4500, 3000};
  QLineEdit* box = window.add_text_box(&window, {120, 120, 1215, 270}, default_font, {}, 0);
  QPushButton* button =
      window.add_command_button(&window, QStringLiteral("press"), {120, 600, 975, 375}, 1);
  QCheckBox* check = window.add_check_box(&window, QStringLiteral("a long caption to the right"),
                                          {120, 1200, 3600, 255}, default_font, {}, {}, 2);
  QRadioButton* opt1 =
      window.add_option_button(&window, QStringLiteral("one"), {120, 1800, 1500, 255}, 3);
  QRadioButton* opt2 =
      window.add_option_button(&window, QStringLiteral("two"), {1800, 1800, 1500, 255}, 4);
};

// Hands the outcome back instead of checking it here, because a failed QVERIFY leaves only the
// function it stands in; callers wrap this in QVERIFY to stop the test itself. Typed keys and
// focus need an active window, so tests that click or type wait for it first.
bool show_and_activate(PageWindow& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace

class GuiTestSupportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void the_expected_message_box_is_read_and_dismissed() {
    HelperPage page;
    QVERIFY(show_and_activate(page.window));
    const auto prompt =
        testing::expect_message_box([&] { page.window.show_message(QStringLiteral("read me")); });
    QCOMPARE(prompt, std::optional<QString>(QStringLiteral("read me")));
    // Having the text is not enough: a box left open would block the tests that follow.
    QVERIFY(!QApplication::activeModalWidget());
  }

  void a_message_box_that_never_comes_fails() {
    HelperPage page;
    QVERIFY(show_and_activate(page.window));
    // The comparison below holds, nullopt against nullopt, so the expected failure must be used up
    // by a check inside the helper. If the helper stayed silent, the comparison would pass
    // unexpectedly, which Qt Test counts as a failure.
    QEXPECT_FAIL("", "no message box appears", Continue);
    QCOMPARE(testing::expect_message_box([] {}), std::nullopt);
  }

  void an_unexpected_dialog_is_closed_and_fails_data() {
    QTest::addColumn<bool>("message_box");
    QTest::newRow("message box") << true;
    QTest::newRow("other modal dialog") << false;
  }
  void an_unexpected_dialog_is_closed_and_fails() {
    QFETCH(bool, message_box);
    HelperPage page;
    QVERIFY(show_and_activate(page.window));
    bool returned = false;
    // Has to come before the helper call, whose own check uses it up; the three checks after the
    // call are meant to pass. The empty row name makes it apply to both data rows.
    QEXPECT_FAIL("", "a dialog appears", Continue);
    const bool none = testing::expect_no_message_box([&] {
      if (message_box) {
        page.window.show_message(QStringLiteral("nobody expects this"));
      } else {
        // A plain modal dialog, so the row shows that the watchdog does not depend on the dialog
        // being a message box. exec() runs its own event loop and returns only once the dialog is
        // closed.
        QDialog dialog(&page.window);
        dialog.exec();
      }
      returned = true;  // the watchdog closed the dialog, so exec() came back
    });
    QVERIFY(!none);
    QVERIFY(returned);
    QVERIFY(!QApplication::activeModalWidget());
  }

  void clicks_toggle_check_boxes_and_options() {
    HelperPage page;
    QVERIFY(show_and_activate(page.window));
    QSignalSpy pressed(page.button, &QPushButton::clicked);
    testing::click(page.button);
    QCOMPARE(pressed.count(), 1);
    testing::click(page.check);
    QVERIFY(page.check->isChecked());
    testing::click(page.check);
    QVERIFY(!page.check->isChecked());
    testing::click(page.opt2);
    QVERIFY(page.opt2->isChecked());
    // opt2 is clicked first so that this click has something to undo: choosing opt1 must also
    // clear opt2, as options of one group do.
    testing::click(page.opt1);
    QVERIFY(page.opt1->isChecked());
    QVERIFY(!page.opt2->isChecked());
  }

  void a_hidden_control_cannot_be_clicked() {
    HelperPage page;
    QVERIFY(show_and_activate(page.window));
    page.button->hide();
    QSignalSpy pressed(page.button, &QPushButton::clicked);
    // Used up inside click(), which must report the hidden button. The count of 0 then shows that
    // the click was not delivered all the same.
    QEXPECT_FAIL("", "no user can click a hidden button", Continue);
    testing::click(page.button);
    QCOMPARE(pressed.count(), 0);
  }

  void typing_replaces_the_text_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::newRow("into an empty box") << QString() << QStringLiteral("24000");
    QTest::newRow("over a longer text") << QStringLiteral("123456") << QStringLiteral("7");
    // The result is compared character by character, so the leading and trailing blank must
    // survive the typing.
    QTest::newRow("blanks and signs kept") << QStringLiteral("x") << QStringLiteral(" -1.5e3 ");
    QTest::newRow("nothing clears the box") << QStringLiteral("abc") << QString();
    QTest::newRow("Chinese characters") << QString() << QStringLiteral(u"风机盘管");
  }
  void typing_replaces_the_text() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    HelperPage page;
    QVERIFY(show_and_activate(page.window));
    // Sets the old content directly, without typing. With "123456" before and "7" typed, the box
    // must end as "7", not as "1234567".
    page.box->setText(before);
    testing::type_into(page.box, typed);
    QCOMPARE(page.box->text(), typed);
    QCOMPARE(testing::focused_widget(), page.box);
  }

  void a_mismatching_row_is_reported() {
    HelperPage page;
    // An expected failure covers a single check, so the row below is wrong in its caption only
    // ("other" against "press"); a second difference would fail the test for real. check_controls
    // must also return false, which the negated QVERIFY tests.
    QEXPECT_FAIL("", "the caption differs", Continue);
    QVERIFY(!testing::check_controls(
        page.window,
        {{"button", page.button, QStringLiteral("other"), {}, {120, 600, 975, 375}, 1}}));
    // The same button with its true caption passes, so the failure above came from the caption
    // alone. The page is never shown here.
    QVERIFY(testing::check_controls(
        page.window, {{"button", page.button, QStringLiteral("press"), {}, {120, 600, 975, 375}, 1},
                      {"box", page.box, std::nullopt, {}, {120, 120, 1215, 270}, 0}}));
  }

  // The test run's Qt variables reach the program: under wine only renamed WINEQT_* ones do, and
  // without its font folder the offscreen platform on Windows has no face to draw with.
  void the_test_runs_font_folder_arrives() {
#ifdef Q_OS_WIN
    const QString folder = qEnvironmentVariable("QT_QPA_FONTDIR");
    QVERIFY2(!folder.isEmpty(), "QT_QPA_FONTDIR did not reach the program");
    QVERIFY2(QDir(folder).exists(QStringLiteral("uming.ttc")), qPrintable(folder));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("AR PL UMing CN")));
#else
    QSKIP("the offscreen platform finds the fonts through fontconfig here");
#endif
  }
};

}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::GuiTestSupportTest)
#include "gui_test_support_test.moc"
