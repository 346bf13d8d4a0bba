#include "ui/frm_s_dj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/page_checks.h"
#include "ui/wizard.h"

namespace acfee::ui {

Frm_s_dj::Frm_s_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算----水资源成本核算"), 5025, 2595), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame1 = add_frame(this, QStringLiteral(u"中央空调系统补充水参数输入"), {360, 240, 4335, 1455}, 0);
  back = add_command_button(this, QStringLiteral(u"上一步"), {1320, 1920, 975, 495}, 9);
  next = add_command_button(this, QStringLiteral(u"下一步"), {2520, 1920, 975, 495}, 3);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {3720, 1920, 975, 495}, 4);
  Label1[0] = add_label(Frame1, QStringLiteral(u"月补充水总量："), {240, 480, 1455, 255}, song(9.75), 5);
  Txt1[0] = add_text_box(Frame1, {1800, 465, 1215, 270}, default_font, QString(), 1);
  Label1[2] = add_label(Frame1, QStringLiteral(u"吨/月"), {3240, 480, 615, 255}, song(9.75), 7);
  Label1[1] = add_label(Frame1, QStringLiteral(u"补充水单价："), {240, 960, 1215, 255}, song(9.75), 6);
  Txt1[1] = add_text_box(Frame1, {1800, 960, 1215, 270}, default_font, QString(), 2);
  Label1[3] = add_label(Frame1, QStringLiteral(u"元/吨"), {3240, 960, 615, 255}, song(9.75), 8);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[0], Txt1[0], Label1[2]);
  name_field_by(Label1[1], Txt1[1], Label1[3]);

  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  connect(next, &QPushButton::clicked, this, [this] {
    if (accepted_or_reported(check_s_dj(texts_of(Txt1)), Txt1)) wizard_.forward_from(id);
  });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });
}

}  // namespace acfee::ui
