#include "ui/frm_n_dj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "checks/page_checks.h"
#include "ui/wizard.h"

namespace acfee::ui {

namespace {

// The area row: its field, then its caption, then its unit.
void set_area_row_visible(Frm_n_dj& page, bool visible) {
  page.Txt1[1]->setVisible(visible);
  page.Label1[1]->setVisible(visible);
  page.Label1[4]->setVisible(visible);
}

}  // namespace

Frm_n_dj::Frm_n_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算----制冷主机输出能量"), 5610, 3225), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame2 = add_frame(this, QStringLiteral(u"选择取基本方式"), {360, 120, 5055, 615}, 6);
  Frame1 = add_frame(this, QStringLiteral(u"中央空调系统能量输出参数"), {360, 960, 5055, 1455}, 0);
  back = add_command_button(this, QStringLiteral(u"上一步"), {1800, 2640, 975, 495}, 15);
  next = add_command_button(this, QStringLiteral(u"下一步"), {3000, 2640, 975, 495}, 4);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {4200, 2640, 975, 495}, 5);
  Opt1 = add_option_button(Frame2, QStringLiteral(u"按能量取基本费"), {360, 240, 1695, 255}, 7);
  Opt2 = add_option_button(Frame2, QStringLiteral(u"按面积取基本费"), {2880, 240, 1815, 255}, 8);
  Label1[0] = add_label(Frame1, QStringLiteral(u"制冷主机输出能量总功率："), {120, 360, 2415, 255}, song(9.75), 9);
  Txt1[0] = add_text_box(Frame1, {2760, 345, 1215, 270}, default_font, QStringLiteral(u"所有制冷主机输出功率的总和!"), 1);
  Label1[3] = add_label(Frame1, QStringLiteral(u"KW/h"), {4080, 360, 615, 255}, song(9.75), 12);
  Label1[1] = add_label(Frame1, QStringLiteral(u"中央空调负荷总建筑面积："), {120, 720, 2535, 255}, song(9.75), 10);
  Txt1[1] = add_text_box(Frame1, {2760, 720, 1215, 270}, default_font, QStringLiteral(u"所有用户建筑面积的总和!"), 2);
  Label1[4] = add_label(Frame1, QStringLiteral(u"平方米"), {4080, 720, 615, 255}, song(9.75), 13);
  Label1[2] = add_label(Frame1, QStringLiteral(u"中央空调按量收费的比例："), {120, 1080, 2415, 255}, song(9.75), 11);
  Txt1[2] = add_text_box(Frame1, {2760, 1080, 1215, 270}, default_font, QStringLiteral(u"推荐60-80%按量收费!"), 3);
  Label1[5] = add_label(Frame1, QStringLiteral(u"%"), {4200, 1080, 615, 255}, song(9.75), 14);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[0], Txt1[0], Label1[3]);
  name_field_by(Label1[1], Txt1[1], Label1[4]);
  name_field_by(Label1[2], Txt1[2], Label1[5]);

  // The area row belongs to the charging basis by area; hiding it keeps its text.
  connect(Opt1, &QRadioButton::clicked, this, [this] { set_area_row_visible(*this, false); });
  connect(Opt2, &QRadioButton::clicked, this, [this] { set_area_row_visible(*this, true); });
  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  connect(next, &QPushButton::clicked, this, [this] {
    if (accepted_or_reported(check_n_dj(texts_of(Txt1), base_fee_mode()), Txt1))
      wizard_.forward_from(id);
  });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });

  // Creation: the page starts charging by energy, so the area row is first seen hidden.
  select_option(Opt1);
}

BaseFeeMode Frm_n_dj::base_fee_mode() const {
  return Opt2->isChecked() ? BaseFeeMode::ByArea : BaseFeeMode::ByEnergy;
}

}  // namespace acfee::ui
