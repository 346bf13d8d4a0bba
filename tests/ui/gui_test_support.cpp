/*
 * Drives real widgets the way a user would and turns what goes wrong into recorded test failures.
 * Clicks and typing first check that the control can be reached, and the wizard walk is built on
 * them. Both message-box expectations hand their action to one watcher, which polls with a timer
 * because a modal box blocks the action until it is closed. A recorded failure does not stop the
 * test, so the helpers return early or report the failure in their result.
 */
#include "tests/ui/gui_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "ui/frm.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"

namespace acfee::ui::testing {

namespace {

// Before any QApplication exists: the offscreen platform unless the caller chose one.
[[maybe_unused]] const bool offscreen_platform_chosen = [] {
  // This runs while static objects are initialised, before main creates the QApplication that
  // reads the variable. An empty value is treated like an unset one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}();

constexpr int message_box_patience_ms = 5000;
constexpr int poll_interval_ms = 10;

// Records the failure and returns, so the caller has to leave by itself. The place reported is
// this helper and not the calling test, so the message must say what it is about.
void fail(const QString& message) {
  QTest::qFail(message.toUtf8().constData(), __FILE__, __LINE__);
}

// Runs `action` while polling for a modal dialog, for as long as the action runs and then up to
// `patience_ms` more. The first dialog seen is handed to `on_dialog`, which must close it, so a
// dialog opened by exec() inside the action lets the action return. Returns whether one was seen.
bool watch_modal_dialogs(const std::function<void()>& action,
                         const std::function<void(QWidget*)>& on_dialog, int patience_ms) {
  bool seen = false;
  // An exec() inside the action runs its own event loop, and this timer still fires there; that is
  // how a dialog is reached before action() returns.
  QTimer poll;
  poll.setInterval(poll_interval_ms);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (seen || !modal || !modal->isVisible()) return;
    // Marked and stopped before on_dialog runs: closing the dialog can process events, and a
    // further tick must not handle the same dialog twice.
    seen = true;
    poll.stop();
    on_dialog(modal);
  });
  poll.start();
  action();
  // A dialog may also open after the action has returned, for instance from a queued call. The
  // loop body runs at least once, so even a patience of 0 delivers pending events and looks for a
  // dialog.
  if (!seen) {
    QElapsedTimer waited;
    waited.start();
    do {
      QCoreApplication::processEvents(QEventLoop::AllEvents, poll_interval_ms);
      if (QWidget* modal = QApplication::activeModalWidget(); modal && !seen) {
        seen = true;
        on_dialog(modal);
      }
    } while (!seen && waited.elapsed() < patience_ms);
  }
  poll.stop();
  return seen;
}

void dismiss(QWidget* dialog) {
  // reject() ends the exec() of a message box even when it has several buttons and no escape
  // button, a case in which Qt ignores close().
  if (auto* box = qobject_cast<QDialog*>(dialog))
    box->reject();
  else
    dialog->close();
}

QString caption_of(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  return {};
}

QString describe(const QRect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a user clicks a check box or option button so that it toggles: its indicator.
QPoint indicator_centre(QAbstractButton* button) {
  // Qt toggles these two kinds over the indicator and the text, not over the whole widget, so the
  // centre of a wide box with a short caption can miss. Other buttons take the click at their
  // centre.
  QStyle::SubElement element;
  if (qobject_cast<QCheckBox*>(button))
    element = QStyle::SE_CheckBoxIndicator;
  else if (qobject_cast<QRadioButton*>(button))
    element = QStyle::SE_RadioButtonIndicator;
  else
    return button->rect().center();
  // initFrom copies the rectangle, state and layout direction, so a right-to-left layout moves the
  // point too; the text is not part of it and is set separately.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect indicator = button->style()->subElementRect(element, &option, button);
  return indicator.isValid() ? indicator.center() : button->rect().center();
}

template <std::size_t N>
void fill(const std::array<QLineEdit*, N>& fields, const QStringList& texts) {
  // Stops at the shorter of the two, without a failure: surplus boxes keep their text and surplus
  // texts are dropped.
  for (std::size_t i = 0; i < N && i < static_cast<std::size_t>(texts.size()); ++i)
    type_into(fields[i], texts[static_cast<qsizetype>(i)]);
}

// Presses Next; a rejection fails the walk instead of leaving it stuck on the page.
bool press_next(QPushButton* next, const char* page_name) {
  if (!next) {
    fail(QStringLiteral("walk: %1 is not there").arg(QLatin1String(page_name)));
    return false;
  }
  // A rejection is recorded twice: first by expect_no_message_box with the text of the box, then
  // here with the page that gave it.
  if (!expect_no_message_box([next] { click(next); })) {
    fail(QStringLiteral("walk: %1 rejected the worked example").arg(QLatin1String(page_name)));
    return false;
  }
  return true;
}

// What a screen reader must get of the message box: an alert, named by its title, that reads
// out its prompt.
QStringList screen_reader_problems(QMessageBox* box) {
  QStringList problems;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  if (!accessible) return {QStringLiteral("the message box has no accessible interface")};
  if (accessible->role() != QAccessible::AlertMessage)
    problems << QStringLiteral("the message box is announced with role %1, not as an alert")
                    .arg(accessible->role());
  if (accessible->text(QAccessible::Name) != box->windowTitle())
    problems << QStringLiteral("the message box is announced as \"%1\"")
                    .arg(accessible->text(QAccessible::Name));
  if (accessible->text(QAccessible::Description) != box->text())
    problems << QStringLiteral("the message box's prompt is announced as \"%1\"")
                    .arg(accessible->text(QAccessible::Description));
  return problems;
}

}  // namespace

void prepare_application() {
  // The offscreen platform warns on every raise and size hint; those warnings say nothing here.
  static const QtMessageHandler platform_handler = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Both the type and the beginning of the text must match; anything else goes to the
        // handler that was installed before.
        if (type == QtWarningMsg &&
            message.startsWith(QLatin1String("This plugin does not support")))
          return;
        if (platform_handler) platform_handler(type, context, message);
      });
  install_fonts();
  // The wizard ends the program through its finished signal, never through the last window.
  QApplication::setQuitOnLastWindowClosed(false);
}

std::optional<QString> expect_message_box(const std::function<void()>& action) {
  std::optional<QString> prompt;
  // Problems are gathered while the box is open and recorded once the watch has ended. A single
  // one turns the result into nullopt, even if a prompt was read.
  QStringList problems;
  const bool seen = watch_modal_dialogs(
      action,
      [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) {
          problems << QStringLiteral("a modal %1 appeared, not a message box")
                          .arg(QLatin1String(dialog->metaObject()->className()));
          dismiss(dialog);
          return;
        }
        prompt = box->text();
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.size() != 1 || !box->button(QMessageBox::Ok))
          problems
              << QStringLiteral("the message box has %1 buttons, not OK alone").arg(buttons.size());
        if (box->icon() != QMessageBox::NoIcon)
          problems << QStringLiteral("the message box shows an icon");
        if (box->windowTitle() != application_title())
          problems << QStringLiteral("the message box is titled \"%1\"").arg(box->windowTitle());
        problems << screen_reader_problems(box);
        // OK gets a real click, so the code waiting on the box receives the answer a user would
        // give. Without an OK button, dismissing the box still lets the action return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
          click(ok);
        else
          dismiss(box);
      },
      message_box_patience_ms);
  if (!seen) problems << QStringLiteral("no message box appeared");
  for (const QString& problem : problems) fail(problem);
  return problems.isEmpty() ? prompt : std::nullopt;
}

bool expect_no_message_box(const std::function<void()>& action) {
  QString unexpected;
  // With zero patience a passing call adds about one round of events after the action, not the
  // five seconds allowed for an expected box.
  const bool seen = watch_modal_dialogs(
      action,
      [&](QWidget* dialog) {
        if (const auto* box = qobject_cast<QMessageBox*>(dialog))
          unexpected = QStringLiteral("an unexpected message box: \"%1\"").arg(box->text());
        else
          unexpected = QStringLiteral("an unexpected modal %1")
                           .arg(QLatin1String(dialog->metaObject()->className()));
        dismiss(dialog);
      },
      0);
  if (seen) fail(unexpected);
  return !seen;
}

void click(QWidget* control) {
  if (!control) {
    fail(QStringLiteral("click: no control"));
    return;
  }
  // Both checks take the ancestors into account: a control on a hidden page or in a disabled frame
  // counts as hidden or disabled itself.
  if (!control->isVisible() || !control->isEnabled()) {
    fail(QStringLiteral("click: %1 \"%2\" is hidden or disabled, no user can click it")
             .arg(QLatin1String(control->metaObject()->className()), caption_of(control)));
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(control);
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier,
                    button ? indicator_centre(button) : control->rect().center());
}

void type_into(QLineEdit* box, const QString& text) {
  if (!box) {
    fail(QStringLiteral("type_into: no text box"));
    return;
  }
  if (!box->isVisible()) {
    fail(QStringLiteral("type_into: the text box is hidden, no user can type into it"));
    return;
  }
  // Without the selection, typing would insert into the old text. An empty `text` leaves the box
  // empty, which is how a test clears it.
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // select all
  QTest::keyClick(box, Qt::Key_Delete);
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(box, c.toLatin1());
    } else {
      // keyClicks reduces every character to Latin-1; a Chinese character is sent as its text.
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

QWidget* focused_widget() {
  // Focus changes that follow from showing or hiding a page may still be pending, and reading too
  // early could give the old widget. The result is null when no widget of the application has the
  // focus.
  QCoreApplication::processEvents();
  return QApplication::focusWidget();
}

std::vector<QWidget*> tab_walk(int count) {
  std::vector<QWidget*> walked;
  for (int i = 0; i < count; ++i) {
    // The focus is read afresh before each Tab. The starting widget is not put in the list, so a
    // full round names it last; losing the focus early ends the walk with a shorter list.
    QWidget* from = focused_widget();
    if (!from) {
      fail(QStringLiteral("tab_walk: no widget has the focus"));
      break;
    }
    QTest::keyClick(from, Qt::Key_Tab);
    walked.push_back(focused_widget());
  }
  return walked;
}

std::vector<PageId> visible_pages(const Wizard& wizard) {
  std::vector<PageId> visible;
  // Relies on PageId running from 0 to page_count - 1 without gaps. The result is in id order, not
  // in the order the pages were opened, so an expected list must follow id order too.
  for (std::size_t i = 0; i < page_count; ++i) {
    const auto id = static_cast<PageId>(i);
    if (const PageWindow* page = wizard.page(id); page && page->isVisible()) visible.push_back(id);
  }
  return visible;
}

QStringList page_names(const std::vector<PageId>& pages) {
  QStringList names;
  for (PageId id : pages) {
    const std::string_view name = page_name(id);
    names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names;
}

void walk_to_result_page(Wizard& wizard, const WorkedExample& e) {
  Frm* notice = wizard.page<Frm>();
  if (!notice) {
    fail(QStringLiteral("walk: the notice page is not there"));
    return;
  }
  click(notice->Command1);

  Frm_d_dj* electricity = wizard.page<Frm_d_dj>();
  // Each page is looked up after the step that should open it, and a null ends the walk here,
  // before anything is typed into a page that does not exist.
  if (!electricity) return fail(QStringLiteral("walk: Accept did not show Frm_d_dj"));
  fill(electricity->Txt1, {e.cooling_pump_kw, e.chilled_pump_kw, e.cooling_tower_kw,
                           e.chiller_input_kw, e.power_price});
  if (!press_next(electricity->next, "Frm_d_dj")) return;

  Frm_r_dj* staff = wizard.page<Frm_r_dj>();
  if (!staff) return fail(QStringLiteral("walk: Frm_r_dj is not there"));
  fill(staff->Txt1, {e.staff_wages, e.work_days, e.operating_profit});
  if (!press_next(staff->next, "Frm_r_dj")) return;

  Frm_s_dj* water = wizard.page<Frm_s_dj>();
  if (!water) return fail(QStringLiteral("walk: Frm_s_dj is not there"));
  fill(water->Txt1, {e.makeup_water, e.water_price});
  if (!press_next(water->next, "Frm_s_dj")) return;

  Frm_qt_dj* accruals = wizard.page<Frm_qt_dj>();
  if (!accruals) return fail(QStringLiteral("walk: Frm_qt_dj is not there"));
  fill(accruals->Txt1, {e.depreciation, e.maintenance_fund, e.management_profit});
  if (!press_next(accruals->next, "Frm_qt_dj")) return;

  Frm_n_dj* output = wizard.page<Frm_n_dj>();
  if (!output) return fail(QStringLiteral("walk: Frm_n_dj is not there"));
  // Opt2 comes before the typing because Txt1[1] is hidden until then, and type_into fails on a
  // hidden box. Without by_area no option is clicked, so the walk relies on the choice the page
  // opens with.
  if (e.by_area) click(output->Opt2);
  type_into(output->Txt1[0], e.chiller_output_kw);
  if (e.by_area) type_into(output->Txt1[1], e.served_area);  // hidden when charging by energy
  type_into(output->Txt1[2], e.metered_percent);
  press_next(output->next, "Frm_n_dj");
}

bool check_controls(const PageWindow& page, const std::vector<ControlRow>& rows) {
  // Goes false on the first mismatch and never back, while the loop carries on, so one run can
  // report several wrong rows.
  bool all_match = true;
  const auto mismatch = [&](const ControlRow& row, const QString& what) {
    fail(QStringLiteral("%1: %2").arg(QLatin1String(row.name), what));
    all_match = false;
  };
  const QString song = QStringLiteral(u"宋体");
  for (const ControlRow& row : rows) {
    const QWidget* control = row.control;
    if (!control) {
      mismatch(row, QStringLiteral("no control"));
      continue;
    }
    if (row.caption && caption_of(control) != *row.caption)
      mismatch(
          row,
          QStringLiteral("caption \"%1\", expected \"%2\"").arg(caption_of(control), *row.caption));
    if (control->toolTip() != row.tool_tip)
      mismatch(
          row,
          QStringLiteral("tool tip \"%1\", expected \"%2\"").arg(control->toolTip(), row.tool_tip));
    const QRect expected(to_pixels(row.box.left), to_pixels(row.box.top), to_pixels(row.box.width),
                         to_pixels(row.box.height));
    if (control->geometry() != expected)
      mismatch(row, QStringLiteral("geometry %1, expected %2")
                        .arg(describe(control->geometry()), describe(expected)));
    if (page.tab_index_of(control) != row.tab_index)
      mismatch(row, QStringLiteral("tab index %1, expected %2")
                        .arg(page.tab_index_of(control))
                        .arg(row.tab_index));
    const QFont font = control->font();
    // Point sizes are floating-point numbers, so a tolerance of 1e-6 absorbs rounding. When
    // font_points is 0, row.bold is not looked at.
    if (row.font_points > 0) {
      if (font.family() != song || std::abs(font.pointSizeF() - row.font_points) > 1e-6 ||
          font.bold() != row.bold)
        mismatch(row, QStringLiteral("font \"%1\" %2 pt%3, expected \"%4\" %5 pt%6")
                          .arg(font.family())
                          .arg(font.pointSizeF())
                          .arg(font.bold() ? QStringLiteral(" bold") : QString())
                          .arg(song)
                          .arg(row.font_points)
                          .arg(row.bold ? QStringLiteral(" bold") : QString()));
    } else if (control->testAttribute(Qt::WA_SetFont)) {
      // WA_SetFont marks a font set on the widget itself; a font merely inherited from the parent
      // does not set it and passes.
      mismatch(row, QStringLiteral("font \"%1\" %2 pt of its own, expected the default dialog font")
                        .arg(font.family())
                        .arg(font.pointSizeF()));
    }
  }
  return all_match;
}

}  // namespace acfee::ui::testing
