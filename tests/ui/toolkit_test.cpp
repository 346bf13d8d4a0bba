// The toolkit boundary on a small page of its own: Tab order by tab index, the opening focus,
// option buttons selected in code, the message box, the close box, fonts and placement.

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <limits>
#include <map>
#include <memory>

#include "tests/ui/gui_test_support.h"
#include "ui/qt_translation.h"
#include "ui/toolkit.h"

namespace acfee::ui {
namespace {

// A page whose controls are created in an order other than their tab order, with a frame and a
// label holding the lowest indices although they never take the focus.
struct SmallPage {
  // Sizes are layout units, 15 to a pixel, so this is a window of 300 by 200 pixels. It has to
  // stay the first member: members are initialized in order of declaration, and the controls below
  // are added to it.
  PageWindow window{QStringLiteral("toolkit test page"), 4500, 3000};
  QGroupBox* frame = window.add_frame(&window, QStringLiteral("frame"), {120, 120, 4200, 900}, 0);
  QLabel* label =
      window.add_label(&window, QStringLiteral("label"), {120, 1200, 1200, 255}, default_font, 1);
  // Both options sit in the same frame, which makes them one exclusive group with one turn in the
  // Tab order between them.
  QRadioButton* opt1 =
      window.add_option_button(frame, QStringLiteral("opt1"), {240, 360, 1500, 255}, 8);
  QRadioButton* opt2 =
      window.add_option_button(frame, QStringLiteral("opt2"), {2040, 360, 1500, 255}, 9);
  // The boxes are created first, second, third but have indices 5, 3 and 4, so Tab should reach
  // second_box, third_box and then first_box. A page that followed creation order would be caught.
  QLineEdit* first_box = window.add_text_box(&window, {1440, 1200, 1215, 270}, default_font,
                                             QStringLiteral("first box"), 5);
  QLineEdit* second_box =
      window.add_text_box(&window, {1440, 1560, 1215, 270}, default_font, QString(), 3);
  QLineEdit* third_box =
      window.add_text_box(&window, {1440, 1920, 1215, 270}, default_font, QString(), 4);
  QCheckBox* check = window.add_check_box(&window, QStringLiteral("check"), {120, 2280, 1500, 255},
                                          song(12, true), QColor(0, 0, 255), QString(), 7);
  // Index 2 is the lowest among the controls that take the focus, so a shown page should open
  // here. high_button has the highest, 10, and the next Tab wraps round to this one.
  QPushButton* low_button =
      window.add_command_button(&window, QStringLiteral("low"), {1800, 2520, 975, 375}, 2);
  QPushButton* high_button =
      window.add_command_button(&window, QStringLiteral("high"), {3000, 2520, 975, 375}, 10);

  // Gives failures readable names in place of pointers. A widget that is not on the list is given
  // by its class name, and a null pointer, meaning no focus, as "none".
  QString name_of(const QWidget* widget) const {
    const std::map<const QWidget*, QString> names{{opt1, "opt1"},
                                                  {opt2, "opt2"},
                                                  {first_box, "first_box"},
                                                  {second_box, "second_box"},
                                                  {third_box, "third_box"},
                                                  {check, "check"},
                                                  {low_button, "low_button"},
                                                  {high_button, "high_button"},
                                                  {label, "label"},
                                                  {frame, "frame"}};
    const auto found = names.find(widget);
    return found != names.end() ? found->second
           : widget             ? QString::fromLatin1(widget->metaObject()->className())
                                : QStringLiteral("none");
  }
  // Covers the controls that take the focus; "label" and "frame" give null like an unknown name.
  // The tests use the result without a null test, so names in data rows must be spelled as in
  // name_of().
  QWidget* control_named(const QString& name) const {
    for (QWidget* control : std::initializer_list<QWidget*>{
             opt1, opt2, first_box, second_box, third_box, check, low_button, high_button})
      if (name_of(control) == name) return control;
    return nullptr;
  }
};

// Keyboard focus belongs to the active window, so tests that look at it must wait for activation.
// The result is false when the window does not become active in time, and callers wrap it in
// QVERIFY.
bool show_and_activate(PageWindow& window) {
  window.show();
  window.raise();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// What the message box showed, read while it is open.
struct SeenBox {
  bool seen = false;
  QString text;
  QString title;
  int buttons = 0;
  bool ok_button = false;
  QString ok_text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  bool modal = false;
};

// Reads and closes the modal message box that `action` opens; closes any other dialog too, so
// that the test never hangs.
SeenBox read_message_box(const std::function<void()>& action) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll.stop();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen = {true,
              box->text(),
              box->windowTitle(),
              static_cast<int>(box->buttons().size()),
              box->button(QMessageBox::Ok) != nullptr,
              box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->text() : QString(),
              box->icon(),
              box->textFormat(),
              box->isModal()};
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
        return;
      }
    }
    modal->close();
  });
  poll.start();
  action();
  return seen;
}

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  // With 15 units to a pixel the tie would be at 7.5 units, which no whole number hits: 7 is 0.47
  // pixels and gives 0, while 8 is 0.53 and gives 1. In the same way 22 gives 1 and 23 gives 2.
  void layout_units_to_pixels_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("one and a half, rounded up") << 22 << 1;
    QTest::newRow("just over one and a half") << 23 << 2;
    QTest::newRow("a separator's height") << 135 << 9;
    QTest::newRow("a text box's height") << 270 << 18;
    QTest::newRow("the notice page's width") << 4740 << 316;
    QTest::newRow("a height not divisible by 15") << 3195 << 213;
  }
  void layout_units_to_pixels() {
    QFETCH(int, units);
    // QTEST compares with the value in the current row's column of that name.
    QTEST(to_pixels(units), "pixels");
  }

  void page_window_is_placed_in_pixels_and_centred() {
    SmallPage page;
    QCOMPARE(page.window.windowTitle(), QStringLiteral("toolkit test page"));
    QCOMPARE(page.window.size(), QSize(300, 200));
    // A control in a frame is placed relative to the frame.
    QCOMPARE(page.opt2->geometry(), QRect(136, 24, 100, 17));
    QCOMPARE(page.opt2->parentWidget(), static_cast<QWidget*>(page.frame));
    QCOMPARE(page.first_box->geometry(), QRect(96, 80, 81, 18));
    QCOMPARE(page.first_box->toolTip(), QStringLiteral("first box"));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Whole-pixel centres of even and odd sizes can differ by one, so a total offset of one pixel
    // over both axes is allowed.
    QVERIFY2((page.window.geometry().center() - screen.center()).manhattanLength() <= 1,
             "the page is not centred on the screen");
  }

  void page_window_has_a_close_box_only() {
    SmallPage page;
    const Qt::WindowFlags flags = page.window.windowFlags();
    QVERIFY(page.window.isWindow());
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // without it the hints are not obeyed
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A parent would tie this window to another one; a page has to stand by itself.
    QVERIFY(!page.window.parentWidget());
    // The border stays sizable.
    QVERIFY(page.window.minimumSize() != page.window.maximumSize());
  }

  // The full order by index is low_button 2, second_box 3, third_box 4, first_box 5, check 7, the
  // option group at 8 or 9, and high_button 10. Each expected walk ends on the control it began
  // with, which shows that Tab wraps round.
  void tab_order_follows_the_tab_index_data() {
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("walk");  // the opening focus, then where each Tab takes it
    // clang-format off
    QTest::newRow("all visible, no option selected") << QStringList{} << QString() << QStringList{"low_button", "second_box", "third_box", "first_box", "check", "opt1", "high_button", "low_button"};
    // The same walk as with no option selected: opt1, having the lower index, takes the group's
    // turn in both cases.
    QTest::newRow("opt1 selected: opt2 has no turn") << QStringList{} << "opt1" << QStringList{"low_button", "second_box", "third_box", "first_box", "check", "opt1", "high_button", "low_button"};
    QTest::newRow("opt2 selected: opt1 has no turn") << QStringList{} << "opt2" << QStringList{"low_button", "second_box", "third_box", "first_box", "check", "opt2", "high_button", "low_button"};
    QTest::newRow("a hidden box is skipped") << QStringList{"third_box"} << "opt1" << QStringList{"low_button", "second_box", "first_box", "check", "opt1", "high_button", "low_button"};
    QTest::newRow("lowest hidden: opens on the next") << QStringList{"low_button"} << "opt1" << QStringList{"second_box", "third_box", "first_box", "check", "opt1", "high_button", "second_box"};
    // The group loses its turn altogether: opt1 is visible but not selected, so it does not stand
    // in for the hidden opt2.
    QTest::newRow("the selected option hidden") << QStringList{"opt2"} << "opt2" << QStringList{"low_button", "second_box", "third_box", "first_box", "check", "high_button", "low_button"};
    // clang-format on
  }
  void tab_order_follows_the_tab_index() {
    QFETCH(QStringList, hidden);
    QFETCH(QString, selected);
    QFETCH(QStringList, walk);
    SmallPage page;
    // Hiding and selecting happen before the page is shown, so the opening focus has to take them
    // into account.
    for (const QString& name : hidden) page.control_named(name)->hide();
    if (!selected.isEmpty())
      select_option(qobject_cast<QRadioButton*>(page.control_named(selected)));
    QVERIFY(show_and_activate(page.window));

    QStringList walked{page.name_of(testing::focused_widget())};
    // One Tab fewer than there are entries, because the first entry is the opening focus and needs
    // no key press.
    for (const QWidget* widget : testing::tab_walk(static_cast<int>(walk.size()) - 1))
      walked << page.name_of(widget);
    QCOMPARE(walked, walk);
  }

  void selecting_an_option_on_the_shown_page_moves_its_turn() {
    SmallPage page;
    select_option(page.opt1);
    QVERIFY(show_and_activate(page.window));
    testing::click(page.opt2);  // as a user would
    QVERIFY(page.opt2->isChecked());
    QCOMPARE(testing::focused_widget(), page.opt2);
    QStringList walked;
    for (const QWidget* widget : testing::tab_walk(3)) walked << page.name_of(widget);
    // The click left the focus on opt2 with index 9, so the walk goes on to 10 and then wraps to 2
    // and 3. opt1 does not appear.
    QCOMPARE(walked, (QStringList{"high_button", "low_button", "second_box"}));

    select_option(page.opt1);  // in code, while shown
    // Sets the starting point explicitly, so the walk does not depend on where select_option()
    // leaves the focus. From index 5 it passes check at 7 and must now stop at opt1, not opt2.
    page.first_box->setFocus();
    walked.clear();
    for (const QWidget* widget : testing::tab_walk(3)) walked << page.name_of(widget);
    QCOMPARE(walked, (QStringList{"check", "opt1", "high_button"}));
  }

  void every_show_opens_on_the_lowest_tab_index() {
    SmallPage page;
    SmallPage other;
    QVERIFY(show_and_activate(page.window));
    QCOMPARE(testing::focused_widget(), page.low_button);
    // Moves the focus off the opening control; otherwise a page that merely kept its old focus
    // could not be told from one that sets it again.
    page.first_box->setFocus();
    QCOMPARE(testing::focused_widget(), page.first_box);
    // As the wizard does it: the page is hidden while another is shown, then shown again.
    page.window.hide();
    QVERIFY(show_and_activate(other.window));
    other.window.hide();
    page.low_button->hide();  // while hidden, as a page's own code may do
    QVERIFY(show_and_activate(page.window));
    // With low_button hidden, index 3 is the lowest one visible. Neither the earlier focus on
    // first_box nor the opening control of the first show may come back.
    QCOMPARE(testing::focused_widget(), page.second_box);
  }

  void clicks_on_labels_and_frames_leave_the_focus() {
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    QTest::mouseClick(page.label, Qt::LeftButton);
    // The click goes near the corner because the middle of the 280 by 60 pixel frame lies over
    // opt2, which starts at (136, 24).
    QTest::mouseClick(page.frame, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QCOMPARE(testing::focused_widget(), page.low_button);
    QCOMPARE(page.window.tab_index_of(page.frame), 0);
    QCOMPARE(page.window.tab_index_of(page.label), 1);
    // The window is not one of its own controls, so it has no index and -1 is returned.
    QCOMPARE(page.window.tab_index_of(&page.window), -1);
  }

  void select_option_clicks_and_clears_the_other_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("while the page is still being created") << false;
    QTest::newRow("on the shown page") << true;
  }
  void select_option_clicks_and_clears_the_other() {
    QFETCH(bool, shown);
    SmallPage page;
    // Without this the option is selected on a page not yet shown, as happens when a page sets its
    // initial choice during creation.
    if (shown) QVERIFY(show_and_activate(page.window));
    // setChecked() alone would not emit clicked, so the spies tell whether selecting in code runs
    // the same handlers as a user's click.
    QSignalSpy opt1_clicks(page.opt1, &QAbstractButton::clicked);
    QSignalSpy opt2_clicks(page.opt2, &QAbstractButton::clicked);

    select_option(page.opt1);
    QCOMPARE(opt1_clicks.count(), 1);
    QCOMPARE(opt2_clicks.count(), 0);
    QVERIFY(page.opt1->isChecked());
    QVERIFY(!page.opt2->isChecked());

    select_option(page.opt2);
    // Still one: opt1 is cleared by the exclusive group, and that does not count as a click on it.
    QCOMPARE(opt1_clicks.count(), 1);
    QCOMPARE(opt2_clicks.count(), 1);
    QVERIFY(!page.opt1->isChecked());
    QVERIFY(page.opt2->isChecked());
    // Selecting an option must not make a hidden page appear.
    QCOMPARE(page.opt2->isVisible(), shown);
  }

  // The one button is Qt's: it reads as the system's word for OK when the user's first UI
  // language is Chinese, and as Qt's own word otherwise.
  void message_box_button_reads_the_systems_word_for_ok_data() {
    QTest::addColumn<QStringList>("ui_languages");
    QTest::addColumn<QString>("button");
    QTest::newRow("zh-CN") << QStringList{QStringLiteral("zh-CN"), QStringLiteral("zh-Hans-CN")}
                           << QStringLiteral(u"确定");
    QTest::newRow("zh-Hans-CN") << QStringList{QStringLiteral("zh-Hans-CN")}
                                << QStringLiteral(u"确定");
    QTest::newRow("zh-TW") << QStringList{QStringLiteral("zh-TW")} << QStringLiteral(u"确定");
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << QStringLiteral("OK");
    QTest::newRow("en-US before zh-CN")
        << QStringList{QStringLiteral("en-US"), QStringLiteral("zh-CN")} << QStringLiteral("OK");
    QTest::newRow("none") << QStringList{} << QStringLiteral("OK");
  }

  void message_box_button_reads_the_systems_word_for_ok() {
    QFETCH(QStringList, ui_languages);
    QFETCH(QString, button);
    const std::unique_ptr<QTranslator> words = qt_translation_for(ui_languages);
    if (words) QCoreApplication::installTranslator(words.get());
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    const SeenBox box = read_message_box([&] { page.window.show_message(QStringLiteral("x")); });
    QVERIFY(box.seen);
    QCOMPARE(box.buttons, 1);
    // Qt marks the button's shortcut with "&"; the text the user reads has none.
    QCOMPARE(QString(box.ok_text).remove(QLatin1Char('&')), button);
  }

  void message_box_has_one_ok_no_icon_and_the_title() {
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    // Holds markup on purpose. QMessageBox::text() returns the string unchanged even if it is
    // drawn as rich text, so the format is compared separately below.
    const QString prompt = QStringLiteral("<b>not</b> rich text & <i>plain</i>");
    const SeenBox box = read_message_box([&] { page.window.show_message(prompt); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, prompt);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.ok_button);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    // Two empty titles would compare equal, so the next line proves something only if this one
    // holds.
    QVERIFY(!application_title().isEmpty());
    QCOMPARE(box.title, application_title());
    QVERIFY(box.modal);
    QVERIFY(!QApplication::activeModalWidget());
  }

  void a_rejection_is_reported_then_focused_data() {
    // focus_index has no effect in the accepted row, where the focus must stay where the page
    // opened.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("focus_index");
    QTest::newRow("acceptance: no message, focus stays") << true << 0;
    QTest::newRow("rejection of the first field") << false << 0;
    QTest::newRow("rejection of the last field") << false << 2;
  }
  void a_rejection_is_reported_then_focused() {
    QFETCH(bool, accepted);
    QFETCH(int, focus_index);
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    // The index of a CheckResult counts in this array's order, not in tab order: 2 means
    // third_box, whose tab index is 4.
    const std::array<QLineEdit*, 3> fields{page.first_box, page.second_box, page.third_box};
    const CheckResult result =
        accepted ? CheckResult::accept() : CheckResult::reject("field text rejected", focus_index);
    // Starts as the opposite of the expected answer, so the comparison at the end fails if the
    // lambda was not run.
    bool returned = !accepted;
    if (accepted) {
      QVERIFY(testing::expect_no_message_box(
          [&] { returned = page.window.accepted_or_reported(result, fields); }));
      QCOMPARE(testing::focused_widget(), page.low_button);
    } else {
      const SeenBox box =
          read_message_box([&] { returned = page.window.accepted_or_reported(result, fields); });
      QVERIFY(box.seen);
      QCOMPARE(box.text, QStringLiteral("field text rejected"));
      // The opening focus was on low_button, so finding it in the named field shows that the
      // rejection moved it.
      QCOMPARE(testing::focused_widget(),
               static_cast<QWidget*>(fields[static_cast<std::size_t>(focus_index)]));
    }
    QCOMPARE(returned, accepted);
  }

  // Enter presses the focused button as in any Windows form, Space as ever; Enter in a text box
  // presses none. A held key presses once.
  void keys_press_the_focused_button_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("low_presses");
    QTest::newRow("Enter on a button")
        << "low_button" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Enter on a button")
        << "low_button" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Space on a button")
        << "low_button" << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl+Enter on a button")
        << "low_button" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Enter in a text box")
        << "first_box" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("keypad Enter in a text box")
        << "first_box" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    QTest::newRow("Enter on a check box")
        << "check" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0;
  }
  void keys_press_the_focused_button() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, low_presses);
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    QWidget* focused = page.control_named(focus);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(testing::focused_widget(), focused);
    QSignalSpy low(page.low_button, &QPushButton::clicked);
    QSignalSpy high(page.high_button, &QPushButton::clicked);
    QVERIFY(testing::expect_no_message_box(
        [&] { QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers); }));
    QCOMPARE(low.count(), low_presses);
    QCOMPARE(high.count(), 0);
  }

  void a_held_enter_presses_once() {
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    page.low_button->setFocus(Qt::TabFocusReason);
    QSignalSpy low(page.low_button, &QPushButton::clicked);
    QTest::sendKeyEvent(QTest::KeyAction::Press, page.low_button, Qt::Key_Return, QString("\r"),
                        Qt::NoModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
      QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
      QApplication::sendEvent(page.low_button, &again);
    }
    QTest::sendKeyEvent(QTest::KeyAction::Release, page.low_button, Qt::Key_Return, QString("\r"),
                        Qt::NoModifier);
    QCOMPARE(low.count(), 1);
  }

  void enter_and_space_press_the_message_boxs_ok_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void enter_and_space_press_the_message_boxs_ok() {
    QFETCH(int, key);
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    bool pressed_by_key = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll.stop();
      QWidget* focused = QApplication::focusWidget();
      if (focused == box->button(QMessageBox::Ok)) {
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        pressed_by_key = !box->isVisible();
      }
      if (box->isVisible()) box->reject();  // never hang on a box the key left open
    });
    poll.start();
    page.window.show_message(QStringLiteral("press a key"));
    QVERIFY(pressed_by_key);
  }

  void the_close_box_only_reports() {
    SmallPage page;
    QVERIFY(show_and_activate(page.window));
    QSignalSpy pressed(&page.window, &PageWindow::close_box_pressed);
    // close() returns false when the close event is refused. The window just emits
    // close_box_pressed and stays, leaving it to whoever listens to end the program or not.
    QVERIFY(!page.window.close());  // what the close box does: the event is refused
    QCOMPARE(pressed.count(), 1);
    QVERIFY(page.window.isVisible());
  }

  void fonts_are_song_at_the_given_size_or_the_default() {
    SmallPage page;
    QLabel* plain = page.label;
    QLabel* song_label = page.window.add_label(&page.window, QStringLiteral("song"),
                                               {0, 0, 900, 255}, song(9.75), 11);
    QLabel* bold_label = page.window.add_label(&page.window, QStringLiteral("bold"),
                                               {0, 300, 900, 375}, song(14.25, true), 12);
    QCheckBox* song_check = page.window.add_check_box(
        &page.window, QStringLiteral("check"), {0, 700, 900, 255}, song(10.5), QColor(), {}, 13);
    const QString song_family = QStringLiteral(u"宋体");

    QCOMPARE(song_label->font().family(), song_family);
    // Read with pointSizeF(), since pointSize() gives whole points and would lose the fraction of
    // 9.75.
    QCOMPARE(song_label->font().pointSizeF(), 9.75);
    QVERIFY(!song_label->font().bold());
    QCOMPARE(bold_label->font().family(), song_family);
    QCOMPARE(bold_label->font().pointSizeF(), 14.25);
    QVERIFY(bold_label->font().bold());
    QCOMPARE(song_check->font().pointSizeF(), 10.5);
    // A control without a font of its own shows the default dialog font, 宋体 9 pt.
    QVERIFY(!plain->testAttribute(Qt::WA_SetFont));
    QCOMPARE(plain->font(), page.window.font());
    QCOMPARE(plain->font().family(), song_family);
    QCOMPARE(plain->font().pointSizeF(), 9.0);
  }

  void song_is_drawn_with_a_chinese_face() {
    const QStringList substitutes = QFont::substitutes(QStringLiteral(u"宋体"));
    // The substitutes are the faces Qt tries when a family is not installed, so an empty list
    // would leave the choice to chance on such systems.
    QVERIFY(!substitutes.isEmpty());
    const bool any_installed =
        std::any_of(substitutes.begin(), substitutes.end(),
                    [](const QString& family) { return QFontDatabase::hasFamily(family); });
    // With no candidate installed the face drawn depends on the machine, and a failure would say
    // nothing about the toolkit.
    if (!any_installed) QSKIP("none of the substitutes for 宋体 is installed here");
    // QFont returns the family that was asked for; QFontInfo returns the one really used for
    // drawing. The requested family itself is accepted too, for systems that have it installed.
    const QFontInfo drawn(QFont(QStringLiteral(u"宋体"), 10));
    QVERIFY2(substitutes.contains(drawn.family(), Qt::CaseInsensitive) ||
                 drawn.family() == QStringLiteral(u"宋体"),
             qPrintable(drawn.family()));
  }

  void text_colours_show_on_labels_and_check_boxes() {
    SmallPage page;
    // Large bold capitals have strokes wide enough to fill whole pixels. Thin strokes could be
    // smoothed into the background throughout, leaving no pixel in the exact colour.
    QLabel* red = page.window.add_label(&page.window, QStringLiteral("MMMM"), {0, 0, 1500, 375},
                                        song(14.25, true), 11, QColor(192, 0, 0));
    QVERIFY(show_and_activate(page.window));
    // Some pixel of each caption is drawn in exactly its colour.
    const auto shows_colour = [](QWidget* control, QColor colour) {
      // grab() draws the control into an image by itself, so other windows on the screen cannot
      // spoil the result.
      const QImage image = control->grab().toImage();
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
      return false;
    };
    QVERIFY(shows_colour(red, QColor(192, 0, 0)));
    QVERIFY(shows_colour(page.check, QColor(0, 0, 255)));
  }

  void text_boxes_have_no_length_limit_and_give_utf8() {
    SmallPage page;
    // Longer than the 32767 characters QLineEdit allows by default, so the text would be cut if
    // the toolkit left that limit in place.
    const QString long_text(40000, QLatin1Char('9'));
    page.first_box->setText(long_text);
    QCOMPARE(page.first_box->text().size(), long_text.size());
    page.second_box->setText(QStringLiteral(u"元/月·平方米"));
    QCOMPARE(text_of(page.second_box), std::string("元/月·平方米"));
    const std::array<QLineEdit*, 2> boxes{page.third_box, page.second_box};
    // The blanks must come through untrimmed, so that the checks see exactly what was typed.
    page.third_box->setText(QStringLiteral(" 3 "));
    // The results follow the order of the array passed in, here third_box before second_box, not
    // tab order or order of creation.
    QCOMPARE(texts_of(boxes), (std::array<std::string, 2>{" 3 ", "元/月·平方米"}));
  }
};

}  // namespace acfee::ui

// Supplies main() with a QApplication. The include after it brings in the meta-object code for
// ToolkitTest, which is needed there because the class is declared in a source file and not in a
// header.
QTEST_MAIN(acfee::ui::ToolkitTest)
#include "toolkit_test.moc"
