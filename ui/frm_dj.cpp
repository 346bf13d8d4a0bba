#include "ui/frm_dj.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

#include "model/field_texts.h"
#include "model/no_result.h"
#include "model/numbers.h"
#include "model/unit_prices.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {

namespace {

// The texts of the five cost pages, which exist, hidden, whenever this page is created.
CostTexts cost_texts(const Wizard& wizard) {
  const auto* d = wizard.page<Frm_d_dj>();
  const auto* r = wizard.page<Frm_r_dj>();
  const auto* s = wizard.page<Frm_s_dj>();
  const auto* qt = wizard.page<Frm_qt_dj>();
  const auto* n = wizard.page<Frm_n_dj>();
  CostTexts texts;
  texts.cooling_pump_kw = text_of(d->Txt1[0]);
  texts.chilled_pump_kw = text_of(d->Txt1[1]);
  texts.cooling_tower_kw = text_of(d->Txt1[2]);
  texts.chiller_input_kw = text_of(d->Txt1[3]);
  texts.power_price = text_of(d->Txt1[4]);
  texts.staff_wages = text_of(r->Txt1[0]);
  texts.work_days = text_of(r->Txt1[1]);
  texts.operating_profit = text_of(r->Txt1[2]);
  texts.makeup_water = text_of(s->Txt1[0]);
  texts.water_price = text_of(s->Txt1[1]);
  texts.depreciation = text_of(qt->Txt1[0]);
  texts.maintenance_fund = text_of(qt->Txt1[1]);
  texts.management_profit = text_of(qt->Txt1[2]);
  texts.chiller_output_kw = text_of(n->Txt1[0]);
  texts.served_area = text_of(n->Txt1[1]);
  texts.metered_percent = text_of(n->Txt1[2]);
  texts.base_fee_mode = n->base_fee_mode();
  return texts;
}

}  // namespace

frm_dj::frm_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算——推荐单价"), 4950, 3690), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tool tip, tab index.
  // clang-format off
  Frame1 = add_frame(this, QStringLiteral(u"推荐收费单价："), {120, 240, 4695, 2655}, 0);
  nxt = add_command_button(this, QStringLiteral(u"下一步"), {1320, 3120, 975, 495}, 11);
  back = add_command_button(this, QStringLiteral(u"上一步"), {2400, 3120, 975, 495}, 3);
  exit = add_command_button(this, QStringLiteral(u"退  出"), {3720, 3120, 975, 495}, 5);

  Label2[0] = add_label(Frame1, QStringLiteral(u"使用费："), {360, 360, 855, 375}, song(10.5), 7);
  Txt1[0] = add_text_box(Frame1, {1560, 360, 1215, 270}, default_font, QString(), 1);
  Label3[0] = add_label(Frame1, QStringLiteral(u"元/KWh"), {3000, 360, 615, 255}, default_font, 9);
  Label2[1] = add_label(Frame1, QStringLiteral(u"基本费："), {360, 840, 855, 255}, song(10.5), 8);
  Txt1[1] = add_text_box(Frame1, {1560, 840, 1215, 270}, default_font, QString(), 2);
  Label3[1] = add_label(Frame1, QStringLiteral(u"元/KWh"), {3000, 840, 1455, 255}, default_font, 10);
  Label1 = add_label(Frame1, QStringLiteral(u"   本推荐单价是按理论参数进行成本核算得出，仅供参考，具体单价与中央空调系统运行综合能效比有关，收费总原则是物业不赔，用户不亏！由双方在此基础上协商确定。"), {240, 1200, 4215, 855}, song(10.5), 6);
  Chk = add_check_box(Frame1, QStringLiteral(u"计算风机盘管的时间单价"), {480, 2160, 3255, 375}, song(12, true), QColor(255, 0, 0), QStringLiteral(u"计算某风机盘管的时间单价！"), 4);
  // clang-format on

  // Each field is named by the caption beside it and described with its unit, for assistive
  // technology; the base fee's unit is known once the prices are computed, below.
  name_field_by(Label2[0], Txt1[0], Label3[0]);

  connect(Chk, &QCheckBox::clicked, this, [this] { nxt->setVisible(Chk->isChecked()); });
  connect(nxt, &QPushButton::clicked, this, [this] { wizard_.forward_from(id); });
  connect(back, &QPushButton::clicked, this, [this] { wizard_.back_from(id); });
  connect(exit, &QPushButton::clicked, this, [this] { wizard_.exit_from(id); });

  // Creation: nxt follows Chk, then the prices are computed once from the cost pages.
  nxt->setVisible(Chk->isChecked());
  const CostTexts texts = cost_texts(wizard_);
  const auto result = compute_unit_prices(cost_inputs_from_texts(texts));
  if (const auto* prices = std::get_if<UnitPrices>(&result)) {
    Label3[1]->setText(qt_text(prices->base_fee_unit));
    Txt1[0]->setText(qt_text(format_price(prices->usage_fee)));
    Txt1[1]->setText(qt_text(format_price(prices->base_fee)));
  } else {
    // No figures to show: the unit still names the basis, the fee fields stay empty.
    Label3[1]->setText(qt_text(base_fee_unit(texts.base_fee_mode)));
  }
  name_field_by(Label2[1], Txt1[1], Label3[1]);
  if (const auto* no_result = std::get_if<NoResult>(&result))
    show_message(qt_text(no_result_message(*no_result)));
}

}  // namespace acfee::ui
