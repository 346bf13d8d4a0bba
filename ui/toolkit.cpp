#include "ui/toolkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMargins>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

#include "ui/page_frame.h"
#include "ui/product_info.h"

namespace acfee::ui {

namespace {

const QString song_family = QStringLiteral(u"宋体");

QRect pixel_rect(Box box) {
  return QRect(to_pixels(box.left), to_pixels(box.top), to_pixels(box.width),
               to_pixels(box.height));
}

void apply_font(QWidget* control, Font font) {
  if (font.points <= 0) return;  // the toolkit's default dialog font
  QFont song_font(song_family);
  song_font.setPointSizeF(font.points);
  song_font.setBold(font.bold);
  control->setFont(song_font);
}

void apply_text_colour(QWidget* control, QColor colour) {
  if (!colour.isValid()) return;
  QPalette palette = control->palette();
  // Labels draw with WindowText; some styles draw a check box's caption with ButtonText.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  control->setPalette(palette);
}

// Text boxes and buttons of every kind take the focus; labels and frames never do.
bool is_focus_control(const QWidget* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control);
}

bool takes_focus(const QWidget* control) {
  return is_focus_control(control) && (control->focusPolicy() & Qt::TabFocus);
}

// The option buttons of one frame form a group that Tab visits once, on its selected option:
// while one is selected, the others give up their tab stop (a click still focuses them). Qt
// alone would stop on the first option of the group in the chain, selected or not.
void update_option_tab_stops(const QWidget* container) {
  const QList<QRadioButton*> options =
      container->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  const bool any_selected = std::any_of(options.begin(), options.end(), [](QRadioButton* option) {
    return option->autoExclusive() && option->isChecked();
  });
  for (QRadioButton* option : options) {
    if (!option->autoExclusive()) continue;
    option->setFocusPolicy(!any_selected || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// Enter or the keypad's Enter presses the focused command button, as in every Windows form;
// Space presses it as ever. The buttons are not auto-default: that would let Enter in a text box
// press a button behind the user's back, and some styles draw an auto-default button smaller.
// A held key presses once.
class EnterPressesButton : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !plain) return false;
    auto* button = static_cast<QPushButton*>(watched);
    if (!key->isAutoRepeat() && button->isEnabled()) button->click();
    return true;
  }
};

// The frame the window system puts around a window (title bar and border), once it is known.
QMargins frame_margins_of(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// The frame the window system last gave a page. Every page has the same decoration, so a page is
// centred right before its own frame is known: on X11 that is only once the window manager has
// framed the mapped window.
QMargins& last_frame_margins() {
  static QMargins margins;
  return margins;
}

// A page as assistive technology should see it: a window named by its caption. Qt would give a
// top-level QWidget the role of a bare client area.
class PageWindowAccessible : public QAccessibleWidget {
 public:
  explicit PageWindowAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->windowTitle();
    return QAccessibleWidget::text(t);
  }
};

// The message box as an alert, named by its title and described by its prompt, so that a screen
// reader reads the rejection out when the box appears. Qt 6.4 announces a message box as a plain
// dialog.
class MessageBoxAccessible : public QAccessibleWidget {
 public:
  explicit MessageBoxAccessible(QMessageBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QMessageBox*>(widget());
    switch (t) {
      case QAccessible::Name:
        return box->windowTitle();
      case QAccessible::Description:
      case QAccessible::Value:
        return box->text();
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* accessible_for(const QString& /*class_name*/, QObject* object) {
  if (auto* page = qobject_cast<PageWindow*>(object)) return new PageWindowAccessible(page);
  if (auto* box = qobject_cast<QMessageBox*>(object)) return new MessageBoxAccessible(box);
  return nullptr;
}

// Once, when the first page is built, before any accessible interface of a page or a box exists.
void install_accessible_factory() {
  static const bool installed = [] {
    QAccessible::installFactory(accessible_for);
    return true;
  }();
  (void)installed;
}

}  // namespace

QString application_title() {
  return QString::fromUtf8(product::title);
}

void install_fonts() {
  QFont::insertSubstitutions(song_family, {
                                              QStringLiteral("AR PL UMing CN"),
                                              QStringLiteral("AR PL UMing TW"),
                                              QStringLiteral("AR PL UMing HK"),
                                              QStringLiteral("Noto Serif CJK SC"),
                                              QStringLiteral("Noto Sans CJK SC"),
                                              QStringLiteral("WenQuanYi Zen Hei"),
                                              QStringLiteral("WenQuanYi Micro Hei"),
                                              QStringLiteral("Droid Sans Fallback"),
                                          });
  // The pages are laid out for a Chinese dialog font of this size: a wider Latin default would
  // push short captions such as "元/KWh" out of their boxes.
  QApplication::setFont(QFont(song_family, 9));
}

QString qt_text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string text_of(const QLineEdit* box) {
  return box->text().toStdString();
}

void name_field_by(QLabel* caption, QLineEdit* field, const QLabel* unit) {
  caption->setBuddy(field);
  if (unit) field->setAccessibleDescription(field_description(field->toolTip(), unit->text()));
}

QString field_description(const QString& tool_tip, const QString& unit) {
  const QString unit_part = QStringLiteral(u"单位：") + unit;
  return tool_tip.isEmpty() ? unit_part : tool_tip + QLatin1Char(' ') + unit_part;
}

QIcon application_icon() {
  // The sizes a window system takes for a title bar or task switcher, rendered at build time;
  // larger views (menus, launchers) take the installed icon. X draws every size offered when a
  // window is first shown, so each one more is start-up time.
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/icon/acfee-%1.png").arg(side), QSize(side, side));
  return icon;
}

void select_option(QRadioButton* option) {
  // click() checks the option, unchecks the other option of its frame and emits clicked, as a
  // user's click does, whether or not the page is visible yet.
  option->click();
}

PageWindow::PageWindow(const QString& caption, int client_width, int client_height)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  install_accessible_factory();
  setWindowTitle(caption);
  setWindowIcon(application_icon());
  resize(to_pixels(client_width), to_pixels(client_height));  // the border stays sizable
  centre_on_screen();
}

void PageWindow::centre_on_screen() {
  QMargins margins = frame_margins_of(*this);
  if (margins.isNull())
    margins = last_frame_margins();
  else
    last_frame_margins() = margins;
  const QScreen* on = screen();
  if (!on) return;
  QRect framed(QPoint(0, 0), size().grownBy(margins));
  framed.moveCenter(on->availableGeometry().center());
  move(framed.topLeft());  // a window's position is that of its frame
  centred_with_ = margins;
}

void PageWindow::place(QWidget* control, QWidget* container, Box box, int tab_index) {
  Q_ASSERT(container == this || isAncestorOf(container));
  control->setGeometry(pixel_rect(box));
  tab_stops_.emplace_back(tab_index, control);
}

QGroupBox* PageWindow::add_frame(QWidget* container, const QString& caption, Box box,
                                 int tab_index) {
  // Drawn as a box or, without a caption, as a separator line: see PageFrame.
  auto* frame = new PageFrame(caption, container);
  frame->setFocusPolicy(Qt::NoFocus);
  place(frame, container, box, tab_index);
  return frame;
}

QLabel* PageWindow::add_label(QWidget* container, const QString& caption, Box box, Font font,
                              int tab_index, QColor text_colour) {
  auto* label = new QLabel(caption, container);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);  // a long caption wraps inside its box
  label->setFocusPolicy(Qt::NoFocus);
  apply_font(label, font);
  apply_text_colour(label, text_colour);
  place(label, container, box, tab_index);
  return label;
}

QLineEdit* PageWindow::add_text_box(QWidget* container, Box box, Font font, const QString& tool_tip,
                                    int tab_index) {
  auto* text_box = new QLineEdit(container);
  text_box->setMaxLength(std::numeric_limits<int>::max());  // a text box has no length limit
  text_box->setToolTip(tool_tip);
  apply_font(text_box, font);
  place(text_box, container, box, tab_index);
  return text_box;
}

QPushButton* PageWindow::add_command_button(QWidget* container, const QString& caption, Box box,
                                            int tab_index) {
  auto* button = new QPushButton(caption, container);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->installEventFilter(new EnterPressesButton(button));
  place(button, container, box, tab_index);
  return button;
}

QRadioButton* PageWindow::add_option_button(QWidget* container, const QString& caption, Box box,
                                            int tab_index) {
  auto* option = new QRadioButton(caption, container);
  place(option, container, box, tab_index);
  connect(option, &QAbstractButton::toggled, this,
          [container] { update_option_tab_stops(container); });
  return option;
}

QCheckBox* PageWindow::add_check_box(QWidget* container, const QString& caption, Box box, Font font,
                                     QColor text_colour, const QString& tool_tip, int tab_index) {
  auto* check_box = new QCheckBox(caption, container);
  check_box->setToolTip(tool_tip);
  apply_font(check_box, font);
  apply_text_colour(check_box, text_colour);
  place(check_box, container, box, tab_index);
  return check_box;
}

int PageWindow::tab_index_of(const QWidget* control) const {
  for (const auto& [tab_index, placed] : tab_stops_)
    if (placed == control) return tab_index;
  return -1;
}

void PageWindow::chain_tab_order() {
  // Options without a tab stop for now are chained too, in their place: selecting one later
  // gives its stop back.
  std::vector<std::pair<int, QWidget*>> stops;
  std::copy_if(tab_stops_.begin(), tab_stops_.end(), std::back_inserter(stops),
               [](const auto& stop) { return is_focus_control(stop.second); });
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
  tab_order_chained_ = true;
}

void PageWindow::focus_first_control() {
  QWidget* first = nullptr;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& [tab_index, control] : tab_stops_) {
    if (tab_index < lowest && takes_focus(control) && control->isVisibleTo(this) &&
        control->isEnabled()) {
      first = control;
      lowest = tab_index;
    }
  }
  if (!first) return;
  first->setFocus(Qt::TabFocusReason);
  // Styles draw a focus ring only once the keyboard has moved the focus in this window; the page
  // opens as if it had, so that the user sees at once which control a key will act on.
  setAttribute(Qt::WA_KeyboardFocusChange);
  first->update();
}

void PageWindow::show_message(const QString& prompt) {
  QMessageBox box(QMessageBox::NoIcon, application_title(), prompt, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  activateWindow();  // the page takes the input again, wherever the platform sent it
}

bool PageWindow::accepted_or_reported(const CheckResult& result,
                                      std::span<QLineEdit* const> fields) {
  if (result.accepted) return true;
  show_message(qt_text(result.message));
  const auto index = static_cast<std::size_t>(result.focus_index);
  if (index < fields.size() && fields[index]) fields[index]->setFocus(Qt::OtherFocusReason);
  return false;
}

void PageWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // the platform re-exposing the window, not a show
  if (!shown_before_) {
    shown_before_ = true;
    centre_on_screen();  // with the frame as the window system now tells it
    awaiting_frame_ = true;
  }
  if (!tab_order_chained_) chain_tab_order();
  focus_first_control();
}

void PageWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager framing the new window moves it; once that frame is known, the page is
  // centred again if it was centred with another.
  if (!awaiting_frame_) return;
  const QMargins margins = frame_margins_of(*this);
  if (margins.isNull()) return;
  awaiting_frame_ = false;
  if (margins != centred_with_) centre_on_screen();
}

void PageWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the window stays; the wizard decides
  emit close_box_pressed();
}

}  // namespace acfee::ui
