#pragma once
// What the GUI tests share. They run real widgets under the offscreen platform, press real keys
// and click real buttons; a modal message box is found, read and dismissed by the test, and a
// message box that no test expects fails the test instead of hanging it.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit.h"
#include "ui/wizard.h"

namespace acfee::ui::testing {

// Call first in every test program's initTestCase: the offscreen platform unless one is set,
// the font substitutions, no quit on the last window.
void prepare_application();

// Runs `action` (a click, a key press) that must open the modal message box. Returns the box's
// prompt text after pressing its OK button, or nullopt (and records a test failure) when no
// message box appeared within a few seconds. Also checks that the box has exactly one button,
// no icon, and the application title, and that assistive technology gets it as an alert
// named by that title and described by the prompt.
std::optional<QString> expect_message_box(const std::function<void()>& action);

// Runs `action`, which must not open any modal dialog; a dialog that appears anyway is closed and
// the test fails. Returns true when no dialog appeared.
bool expect_no_message_box(const std::function<void()>& action);

// Left mouse click on a button, check box or option button, as a user would.
void click(QWidget* control);

// Replaces the text of a text box by typing, as a user would: focus, select all, type.
void type_into(QLineEdit* box, const QString& text);

// The widget that currently has the keyboard focus inside the active page, after processing
// pending events.
QWidget* focused_widget();

// Presses Tab `count` times on the focused widget and returns the widgets that received focus,
// in order.
std::vector<QWidget*> tab_walk(int count);

// The pages of `wizard` that are visible now.
std::vector<PageId> visible_pages(const Wizard& wizard);

// The class names of pages, for comparisons that read well when they fail.
QStringList page_names(const std::vector<PageId>& pages);

// The worked example: the texts a user types on the five cost pages.
struct WorkedExample {
  QString cooling_pump_kw = "30", chilled_pump_kw = "37", cooling_tower_kw = "11",
          chiller_input_kw = "200", power_price = "0.8";
  QString staff_wages = "24000", work_days = "30", operating_profit = "5000";
  QString makeup_water = "300", water_price = "3";
  QString depreciation = "10000", maintenance_fund = "3000", management_profit = "2000";
  QString chiller_output_kw = "700", served_area = "10000", metered_percent = "70";
  bool by_area = false;
};

// From a started wizard showing Frm: Accept, fill the five cost pages with `example` (choosing
// Opt2 when by_area), pressing Next on each, so that frm_dj is shown. Uses real clicks and typing.
void walk_to_result_page(Wizard& wizard, const WorkedExample& example = {});

// One row of a page's control table: the control, how it is named on the page, and what the
// page must give it. Empty caption or tool tip strings mean "none"; a caption of nullopt means
// the control has no caption to compare (a text box).
struct ControlRow {
  const char* name;  // e.g. "Txt1(4)", for the failure message
  const QWidget* control;
  std::optional<QString> caption;
  QString tool_tip;
  Box box;  // layout units, relative to the container
  int tab_index;
  double font_points = 0;  // 0: the toolkit default; otherwise "宋体" at this size
  bool bold = false;
};

// Compares every row with the control on `page`: caption (label, button, frame title, check box,
// option button), tool tip, geometry in pixels (to_pixels of the box), tab index, font family
// and size. Records one test failure per mismatch, naming the row. Returns true when all match.
bool check_controls(const PageWindow& page, const std::vector<ControlRow>& rows);

}  // namespace acfee::ui::testing
