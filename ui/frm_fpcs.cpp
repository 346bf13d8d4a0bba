/*
 * Takes a fan coil's model and three heat-exchange powers and holds them as text for the price
 * page that follows. The constructor lays out the rows, links each field to its labels, and routes
 * the buttons to the wizard, with the page check in front of the forward step. Frm_fpdj later
 * reads the four texts by index, so the order of Txt is a contract between the two pages.
 */
#include "ui/frm_fpcs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/page_checks.h"
#include "ui/wizard.h"

namespace acfee::ui {

Frm_fpcs::Frm_fpcs(Wizard& wizard)
    : PageWindow(QStringLiteral(u"风机盘管参数"), 4770, 3150), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Label1[0] = add_label(this, QStringLiteral(u"风机盘管型号："), {360, 360, 1575, 255}, song(10.5), 8);
  // The model is free text without a unit; Frm_fpdj also uses it to make its frame title.
  Txt[0] = add_text_box(this, {2160, 360, 1935, 375}, song(12), QStringLiteral(u"风机盘管的厂家标注的型号"), 0);
  Label1[1] = add_label(this, QStringLiteral(u"高档换热功率："), {360, 960, 1575, 255}, song(10.5), 9);
  Txt[1] = add_text_box(this, {2160, 880, 1455, 375}, song(12), QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！"), 1);
  // Label2 is indexed apart from the rows: high uses 0, middle 2 and low 1, while Txt and Label1
  // run 1, 2, 3 for the same rows.
  Label2[0] = add_label(this, QStringLiteral(u"Kw"), {3840, 960, 255, 255}, song(10.5), 12);
  Label1[2] = add_label(this, QStringLiteral(u"中档换热功率："), {360, 1440, 1575, 255}, song(10.5), 10);
  Txt[2] = add_text_box(this, {2160, 1400, 1455, 375}, song(12), QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！"), 2);
  Label2[2] = add_label(this, QStringLiteral(u"Kw"), {3840, 1440, 255, 255}, song(10.5), 14);
  Label1[3] = add_label(this, QStringLiteral(u"低档换热功率："), {360, 2040, 1575, 255}, song(10.5), 11);
  Txt[3] = add_text_box(this, {2160, 1920, 1455, 375}, song(12), QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！"), 3);
  Label2[1] = add_label(this, QStringLiteral(u"Kw"), {3840, 2040, 255, 255}, song(10.5), 13);
  Frame1 = add_frame(this, QString(), {120, 2400, 4455, 135}, 7);
  back = add_command_button(this, QStringLiteral(u"上一步"), {1080, 2640, 975, 495}, 4);
  next = add_command_button(this, QStringLiteral(u"下一步"), {2280, 2640, 975, 495}, 6);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {3480, 2640, 975, 495}, 5);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[0], Txt[0]);
  // Pairing goes by position on the page, so the middle row takes Label2[2]; matching by equal
  // steps in the index would attach the low row's label.
  name_field_by(Label1[1], Txt[1], Label2[0]);
  name_field_by(Label1[2], Txt[2], Label2[2]);
  name_field_by(Label1[3], Txt[3], Label2[1]);

  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  // The whole array goes to the check, model included, and is passed again so that a refusal can
  // be reported against these same fields.
  connect(next, &QPushButton::clicked, this, [this] {
    if (accepted_or_reported(check_fpcs(texts_of(Txt)), Txt)) wizard_.forward_from(id);
  });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });
}

}  // namespace acfee::ui
