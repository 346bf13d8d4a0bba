/*
 * Computes and shows a fan coil's hourly prices and monthly base fee while the page is being
 * constructed. Inputs come from three earlier pages reached through the wizard: the coil's data,
 * the two recommended fees and the charging basis. The model code returns either prices, which
 * fill the fields, or a reason for having none, which is shown as a message. Nothing recomputes
 * afterwards, so later edits on those pages do not reach an existing page.
 */
#include "ui/frm_fpdj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

#include "model/fan_coil.h"
#include "model/field_texts.h"
#include "model/no_result.h"
#include "model/numbers.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_n_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {

namespace {}  // namespace

Frm_fpdj::Frm_fpdj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"风机盘管时间单价"), 5220, 3285), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame = add_frame(this, QString(), {120, 240, 4935, 2415}, 2);
  // The buttons lead back or out; this page has no forward step.
  back = add_command_button(this, QStringLiteral(u"上一步"), {2520, 2760, 975, 495}, 0);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {3960, 2760, 975, 495}, 1);

  Label1[3] = add_label(Frame, QStringLiteral(u"月基本费单价："), {480, 360, 1575, 255}, song(10.5), 12);
  // The monthly fee is the top row but the last entry, so Txt[0] to Txt[2] stay high, middle and
  // low.
  Txt[3] = add_text_box(Frame, {2160, 360, 1215, 375}, song(12), QStringLiteral(u"风机盘管每月所交纳的基本费！"), 13);
  Label2[3] = add_label(Frame, QStringLiteral(u"元/月"), {3600, 360, 735, 375}, song(10.5), 14);
  Label1[0] = add_label(Frame, QStringLiteral(u"高档时间单价："), {480, 960, 1575, 255}, song(10.5), 6);
  Txt[0] = add_text_box(Frame, {2160, 960, 1215, 375}, song(12), QStringLiteral(u"风机盘管高档运行1小时所交纳的使用费！"), 3);
  Label2[0] = add_label(Frame, QStringLiteral(u"元/小时"), {3600, 840, 735, 375}, song(10.5), 9);
  // Captions and fields part ways here: the middle price is Txt[1] under Label1[2], and the low
  // price is Txt[2] under Label1[1].
  Label1[2] = add_label(Frame, QStringLiteral(u"中档时间单价："), {480, 1440, 1575, 255}, song(10.5), 8);
  Txt[1] = add_text_box(Frame, {2160, 1440, 1215, 375}, song(12), QStringLiteral(u"风机盘管中档运行1小时所交纳的使用费！"), 4);
  Label2[1] = add_label(Frame, QStringLiteral(u"元/小时"), {3600, 1440, 735, 375}, song(10.5), 10);
  Label1[1] = add_label(Frame, QStringLiteral(u"低档时间单价："), {480, 1920, 1575, 255}, song(10.5), 7);
  Txt[2] = add_text_box(Frame, {2160, 1920, 1215, 375}, song(12), QStringLiteral(u"风机盘管低档运行1小时所交纳的使用费！"), 5);
  Label2[2] = add_label(Frame, QStringLiteral(u"元/小时"), {3600, 2040, 735, 375}, song(10.5), 11);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology.
  name_field_by(Label1[3], Txt[3], Label2[3]);
  name_field_by(Label1[0], Txt[0], Label2[0]);
  name_field_by(Label1[2], Txt[1], Label2[1]);
  name_field_by(Label1[1], Txt[2], Label2[2]);

  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });

  // Creation: the prices of the model on Frm_fpcs, from the fee texts of frm_dj as they stand now
  // (rounded for display, perhaps typed over), computed once.
  const auto* fpcs = wizard_.page<Frm_fpcs>();
  // These page pointers are used without a null test, so Frm_fpcs, frm_dj and Frm_n_dj must all
  // exist before this page is created.
  const auto* dj = wizard_.page<frm_dj>();
  const FanCoilInputs inputs = fan_coil_inputs_from_texts(FanCoilTexts{
      text_of(fpcs->Txt[0]), text_of(fpcs->Txt[1]), text_of(fpcs->Txt[2]), text_of(fpcs->Txt[3])});
  // The number is parsed back from the field, so if 1.5 was typed over the recommended fee, 1.5 is
  // what the time prices are based on.
  const double usage_fee = leading_number(text_of(dj->Txt1[0]));
  const double base_fee = leading_number(text_of(dj->Txt1[1]));
  // Read from the option buttons as they stand now, whereas the fees were computed under the basis
  // selected when frm_dj was created. The two belong together while that selection is unchanged.
  const BaseFeeMode mode = wizard_.page<Frm_n_dj>()->base_fee_mode();
  const auto result = compute_fan_coil_prices(inputs, usage_fee, base_fee, mode);

  // Set before the result is examined, so the frame names the model even when there are no prices.
  Frame->setTitle(qt_text(fan_coil_caption(inputs.model_name)));
  if (const auto* prices = std::get_if<FanCoilPrices>(&result)) {
    Txt[0]->setText(qt_text(format_price(prices->high_time_price)));
    Txt[1]->setText(qt_text(format_price(prices->middle_time_price)));
    Txt[2]->setText(qt_text(format_price(prices->low_time_price)));
    Txt[3]->setText(qt_text(format_price(prices->monthly_base_fee)));
  } else {
    // The fields stay empty in this branch. std::get throws if the variant holds something other
    // than NoResult, so a further alternative would need its own branch.
    show_message(qt_text(no_result_message(std::get<NoResult>(result))));
  }
}

}  // namespace acfee::ui
