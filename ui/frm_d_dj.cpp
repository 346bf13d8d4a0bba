#include "ui/frm_d_dj.h"

#include "ui/wizard.h"

namespace acfee::ui {

Frm_d_dj::Frm_d_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算----电力成本核算"), 5190, 3885), wizard_(wizard) {}

}  // namespace acfee::ui
