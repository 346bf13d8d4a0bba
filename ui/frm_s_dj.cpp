#include "ui/frm_s_dj.h"

#include "ui/wizard.h"

namespace acfee::ui {

Frm_s_dj::Frm_s_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算----水资源成本核算"), 5025, 2595), wizard_(wizard) {}

}  // namespace acfee::ui
