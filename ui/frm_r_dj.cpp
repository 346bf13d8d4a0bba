#include "ui/frm_r_dj.h"

#include "ui/wizard.h"

namespace acfee::ui {

Frm_r_dj::Frm_r_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算——人力资料成本核算"), 5205, 2520), wizard_(wizard) {}

}  // namespace acfee::ui
