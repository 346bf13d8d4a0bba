/*
 * Gathers three monthly accruals as text and passes control to the wizard when the user moves on.
 * The constructor does all the work: it places the rows, names the fields after their captions,
 * and connects the buttons. The amounts are not converted here; frm_dj picks them up from Txt1
 * while it is being created, so they must be in place by then.
 */
#include "ui/frm_qt_dj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/page_checks.h"
#include "ui/wizard.h"

namespace acfee::ui {

Frm_qt_dj::Frm_qt_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"计提成本"), 4785, 2865), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame1 = add_frame(this, QStringLiteral(u"计提成本费用"), {120, 240, 4455, 1815}, 2);
  back = add_command_button(this, QStringLiteral(u"上一步"), {1320, 2280, 975, 375}, 6);
  next = add_command_button(this, QStringLiteral(u"下一步"), {2520, 2280, 975, 375}, 1);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {3720, 2280, 855, 375}, 0);
  // Field order follows the page from top to bottom: frm_dj reads Txt1[0] as depreciation, Txt1[1]
  // as the maintenance fund and Txt1[2] as the management profit.
  Label1[0] = add_label(Frame1, QStringLiteral(u"每月计提设备折旧："), {240, 360, 1935, 255}, song(10.5), 7);
  Txt1[0] = add_text_box(Frame1, {2280, 360, 1215, 270}, default_font, QStringLiteral(u"每一个月计提的中央空调设备折旧基金!"), 5);
  Label2[0] = add_label(Frame1, QStringLiteral(u"元/月"), {3600, 360, 735, 255}, song(10.5), 10);
  // Both label arrays swap their last two entries against the fields, so the middle row is
  // Label1[2], Txt1[1], Label2[2].
  Label1[2] = add_label(Frame1, QStringLiteral(u"每月计提维修基金："), {240, 840, 1935, 255}, song(10.5), 9);
  Txt1[1] = add_text_box(Frame1, {2280, 840, 1215, 270}, default_font, QStringLiteral(u"每一个月计提的中央空调设备维修基金!"), 4);
  Label2[2] = add_label(Frame1, QStringLiteral(u"元/月"), {3600, 840, 735, 255}, song(10.5), 12);
  Label1[1] = add_label(Frame1, QStringLiteral(u"每月计提管理利润："), {240, 1320, 1935, 255}, song(10.5), 8);
  Txt1[2] = add_text_box(Frame1, {2280, 1320, 1215, 270}, default_font, QStringLiteral(u"每一个月计提的中央空调管理利润!"), 3);
  Label2[1] = add_label(Frame1, QStringLiteral(u"元/月"), {3600, 1320, 735, 255}, song(10.5), 11);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[0], Txt1[0], Label2[0]);
  name_field_by(Label1[2], Txt1[1], Label2[2]);
  name_field_by(Label1[1], Txt1[2], Label2[1]);

  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  // Going forward depends on the check, while back and exit call the wizard directly and leave
  // unchecked text in the fields.
  connect(next, &QPushButton::clicked, this, [this] {
    if (accepted_or_reported(check_qt_dj(texts_of(Txt1)), Txt1)) wizard_.forward_from(id);
  });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });
}

}  // namespace acfee::ui
