#pragma once
// The toolkit boundary: what the pages need of a windowing toolkit, written over Qt 6 Widgets.
//
// A page is a PageWindow: a top-level window with a caption, a close box and no minimise or
// maximise box, whose client area and controls are placed in layout units of 1/1440 inch
// (15 units to a logical pixel; Qt's high-DPI scaling does the rest), centred as a whole window,
// title bar and border included, on the screen that holds it. Every control is placed with a tab
// index; the window turns the indices into Qt's focus chain and opens with the focus on the
// focusable, visible control of lowest index (Tab skips hidden controls), showing that focus at
// once, as a Tab would. Enter or Space presses the focused command button; Enter in a text box
// presses none. A frame is a box with its caption in the top border, or without a caption a
// separator line (PageFrame). The close box does not close the window: it raises
// close_box_pressed and the wizard decides. Option buttons selected in code raise their click
// exactly as a user's click does. The message box is modal, has one OK button, no icon and the
// application title.
//
// For assistive technology a page is a window named by its caption, a text box is named by its
// caption and described by its tool tip and unit, and the message box is an alert that reads
// out its prompt; a page carries the program's icon.
//
// Pages are written against this boundary and use raw Qt only where it has no operation.

#include <QColor>
#include <QIcon>
#include <QMargins>
#include <QString>
#include <QWidget>

#include "checks/page_checks.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace acfee::ui {

inline constexpr int layout_units_per_pixel = 15;  // 1440 units an inch, 96 logical pixels an inch

// Layout units to logical pixels, to the nearest pixel.
constexpr int to_pixels(int layout_units) {
  return (layout_units + layout_units_per_pixel / 2) / layout_units_per_pixel;
}

// Left and top inside the container (the client area or a frame), width and height, all in
// layout units.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A font of the pages: "宋体" at `points`, or the toolkit's default dialog font when points is 0.
struct Font {
  double points = 0;
  bool bold = false;
};
inline constexpr Font default_font{};
constexpr Font song(double points, bool bold = false) {
  return Font{points, bold};
}

// The title of every message box.
QString application_title();

// Makes "宋体" 9 pt the default dialog font, the one controls without a font of their own use,
// and registers the substitutes for "宋体" (AR PL UMing, then Noto Serif CJK SC, then any CJK
// font), so that a machine without it shows a Song/Ming-style face. Call once after
// QApplication exists.
void install_fonts();

// A UTF-8 text of the model or the checks, for a control.
QString qt_text(std::string_view utf8);

// The text of a text box, as UTF-8 for the model and the checks.
std::string text_of(const QLineEdit* box);

template <std::size_t N>
std::array<std::string, N> texts_of(const std::array<QLineEdit*, N>& boxes) {
  std::array<std::string, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = text_of(boxes[i]);
  return texts;
}

// Names a text box by the caption to its left, so that assistive technology reads the caption
// as the field's name, and adds the unit to its right, when it has one, to the field's
// description after its tool tip ("… 单位：元/KW"). The description takes the unit's caption as
// it is now: a page that changes that caption names the field afterwards.
void name_field_by(QLabel* caption, QLineEdit* field, const QLabel* unit = nullptr);

// The description name_field_by gives a field with this tool tip and unit caption.
QString field_description(const QString& tool_tip, const QString& unit);

// The program's icon, drawn from its SVG: every page's window icon.
QIcon application_icon();

// Selects an option button in code and raises its click, as a user's click would.
void select_option(QRadioButton* option);

class PageWindow : public QWidget {
  Q_OBJECT

 public:
  PageWindow(const QString& caption, int client_width, int client_height);

  // Controls, placed in `container`: this page or a frame on it.
  QGroupBox* add_frame(QWidget* container, const QString& caption, Box box, int tab_index);
  QLabel* add_label(QWidget* container, const QString& caption, Box box, Font font, int tab_index,
                    QColor text_colour = {});
  QLineEdit* add_text_box(QWidget* container, Box box, Font font, const QString& tool_tip,
                          int tab_index);
  QPushButton* add_command_button(QWidget* container, const QString& caption, Box box,
                                  int tab_index);
  QRadioButton* add_option_button(QWidget* container, const QString& caption, Box box,
                                  int tab_index);
  QCheckBox* add_check_box(QWidget* container, const QString& caption, Box box, Font font,
                           QColor text_colour, const QString& tool_tip, int tab_index);

  // The tab index a control was placed with, or -1.
  int tab_index_of(const QWidget* control) const;

  // Puts the focus on the focusable, visible control of lowest tab index.
  void focus_first_control();

  // Shows `prompt` in the modal message box and returns when OK is pressed.
  void show_message(const QString& prompt);

  // A page check's outcome: on a rejection, shows its message, then puts the focus into
  // fields[result.focus_index]. Returns whether the check accepted.
  bool accepted_or_reported(const CheckResult& result, std::span<QLineEdit* const> fields);

 signals:
  // The user pressed the window's close box. The window stays; the wizard decides what happens.
  void close_box_pressed();

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Centres the whole window, its frame and title bar included, on the screen that holds it.
  void centre_on_screen();
  void place(QWidget* control, QWidget* container, Box box, int tab_index);
  void chain_tab_order();

  std::vector<std::pair<int, QWidget*>> tab_stops_;
  bool tab_order_chained_ = false;
  bool shown_before_ = false;
  bool awaiting_frame_ = false;  // shown, its frame not yet known
  QMargins centred_with_;        // the frame margins the last centring took
};

}  // namespace acfee::ui
