#include "ui/frm_fpdj.h"

#include "ui/wizard.h"

namespace acfee::ui {

Frm_fpdj::Frm_fpdj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"风机盘管时间单价"), 5220, 3285), wizard_(wizard) {}

}  // namespace acfee::ui
