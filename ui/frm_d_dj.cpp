/*
 * Collects the electricity price and four input powers as text and lets the wizard move on once
 * they pass the page check. The constructor builds the controls, ties captions and units to the
 * fields, and connects the buttons. No number is kept here: the field texts are the page's state,
 * and frm_dj reads them straight from Txt1 when it computes the prices. Array positions are
 * therefore shared with that page and with the check.
 */
#include "ui/frm_d_dj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/page_checks.h"
#include "ui/wizard.h"

namespace acfee::ui {

Frm_d_dj::Frm_d_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算----电力成本核算"), 5190, 3885), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame2 = add_frame(this, QStringLiteral(u"电力单价输入"), {360, 120, 4455, 615}, 8);
  Frame1 = add_frame(this, QStringLiteral(u"中央空调设备电力参数输入"), {360, 960, 4455, 2175}, 0);
  next = add_command_button(this, QStringLiteral(u"下一步"), {2760, 3360, 975, 375}, 6);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {3960, 3360, 855, 375}, 7);
  // The price stands first on the page but last in the array: frm_dj takes Txt1[4] as the power
  // price and Txt1[0] to Txt1[3] as the powers.
  Label1[8] = add_label(Frame2, QStringLiteral(u"电力单价："), {720, 240, 975, 255}, song(9.75), 17);
  Txt1[4] = add_text_box(Frame2, {1920, 240, 1215, 270}, default_font, QStringLiteral(u"向电力部门交纳的电费单价!"), 1);
  Label1[9] = add_label(Frame2, QStringLiteral(u"元/KW"), {3480, 240, 855, 255}, song(9.75), 18);
  // Frame1 is passed as the parent, so it must be created before its rows, and the row positions
  // count from the frame's corner.
  Label1[0] = add_label(Frame1, QStringLiteral(u"冷却水泵输入总功率："), {120, 480, 2055, 255}, song(9.75), 9);
  Txt1[0] = add_text_box(Frame1, {2280, 465, 1215, 270}, default_font, QStringLiteral(u"所有冷却水泵输入电功率的总和!"), 2);
  Label1[4] = add_label(Frame1, QStringLiteral(u"KW/h"), {3720, 480, 495, 255}, song(9.75), 13);
  Label1[1] = add_label(Frame1, QStringLiteral(u"冷冻水泵输入总功率："), {120, 880, 2055, 255}, song(9.75), 10);
  Txt1[1] = add_text_box(Frame1, {2280, 840, 1215, 270}, default_font, QStringLiteral(u"所有冷冻水泵输入电功率的总和"), 3);
  Label1[7] = add_label(Frame1, QStringLiteral(u"KW/h"), {3720, 880, 495, 255}, song(9.75), 16);
  Label1[2] = add_label(Frame1, QStringLiteral(u"冷却水塔输入总功率："), {120, 1280, 2055, 255}, song(9.75), 11);
  Txt1[2] = add_text_box(Frame1, {2280, 1275, 1215, 270}, default_font, QStringLiteral(u"所有冷却水塔电机输入电功率的总和"), 4);
  Label1[6] = add_label(Frame1, QStringLiteral(u"KW/h"), {3720, 1280, 495, 255}, song(9.75), 15);
  Label1[3] = add_label(Frame1, QStringLiteral(u"制冷主机输入总功率："), {120, 1680, 2055, 255}, song(9.75), 12);
  Txt1[3] = add_text_box(Frame1, {2280, 1680, 1215, 270}, default_font, QStringLiteral(u"所有制冷主机输入电功率的总和"), 5);
  Label1[5] = add_label(Frame1, QStringLiteral(u"KW/h"), {3720, 1680, 495, 255}, song(9.75), 14);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[8], Txt1[4], Label1[9]);
  // Unit labels do not follow the field order: fields 0, 1, 2 and 3 pair with Label1 entries 4, 7,
  // 6 and 5.
  name_field_by(Label1[0], Txt1[0], Label1[4]);
  name_field_by(Label1[1], Txt1[1], Label1[7]);
  name_field_by(Label1[2], Txt1[2], Label1[6]);
  name_field_by(Label1[3], Txt1[3], Label1[5]);

  // Texts are read at the click, so the check sees the latest typing. When accepted_or_reported
  // returns false the wizard is not called and the page stays.
  connect(next, &QPushButton::clicked, this, [this] {
    if (accepted_or_reported(check_d_dj(texts_of(Txt1)), Txt1)) wizard_.forward_from(id);
  });
  // Leaving does not run the field check.
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });
}

}  // namespace acfee::ui
