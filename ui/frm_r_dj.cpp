/*
 * Holds the operating staff's wages, working days and profit as typed text and guards the way
 * forward with a check. Once the constructor has built and linked the controls, the page only
 * reacts to its buttons, each of which hands this page's id to the wizard. The texts stay in the
 * fields, where frm_dj reads them by index for the unit prices.
 */
#include "ui/frm_r_dj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/page_checks.h"
#include "ui/wizard.h"

namespace acfee::ui {

Frm_r_dj::Frm_r_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算——人力资料成本核算"), 5205, 2520), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame1 = add_frame(this, QStringLiteral(u"中央空调运行人员参数输入"), {120, 120, 4935, 1695}, 5);
  back = add_command_button(this, QStringLiteral(u"上一步"), {1680, 2040, 975, 375}, 12);
  next = add_command_button(this, QStringLiteral(u"下一步"), {2880, 2040, 975, 375}, 4);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {4080, 2040, 975, 375}, 0);
  // One array holds both kinds of label: entries 0 to 2 are captions in field order, entries 3 to
  // 5 are units.
  Label1[0] = add_label(Frame1, QStringLiteral(u"中央空调运行人员月总工资："), {120, 360, 2655, 255}, song(9.75), 6);
  Txt1[0] = add_text_box(Frame1, {2880, 360, 1095, 270}, default_font, QString(), 1);
  Label1[3] = add_label(Frame1, QStringLiteral(u"元/月"), {4080, 360, 615, 255}, song(9.75), 9);
  Label1[1] = add_label(Frame1, QStringLiteral(u"运行人员每月上班时间天数："), {120, 780, 2655, 255}, song(9.75), 7);
  Txt1[1] = add_text_box(Frame1, {2880, 772, 1095, 270}, default_font, QString(), 2);
  // The days unit is entry 5 and the profit unit entry 4, so adding 3 to the field index finds the
  // right unit for the first row alone.
  Label1[5] = add_label(Frame1, QStringLiteral(u"天/月"), {4080, 840, 615, 255}, song(9.75), 11);
  Label1[2] = add_label(Frame1, QStringLiteral(u"中央空调运行管理计提利润："), {120, 1200, 2655, 255}, song(9.75), 8);
  Txt1[2] = add_text_box(Frame1, {2880, 1185, 1095, 270}, default_font, QString(), 3);
  Label1[4] = add_label(Frame1, QStringLiteral(u"元/月"), {4080, 1320, 615, 255}, song(9.75), 10);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[0], Txt1[0], Label1[3]);
  name_field_by(Label1[1], Txt1[1], Label1[5]);
  name_field_by(Label1[2], Txt1[2], Label1[4]);

  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  // The check receives wages, days and profit in array order; reordering Txt1 would change what it
  // tests and what frm_dj reads.
  connect(next, &QPushButton::clicked, this, [this] {
    if (accepted_or_reported(check_r_dj(texts_of(Txt1)), Txt1)) wizard_.forward_from(id);
  });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });
}

}  // namespace acfee::ui
