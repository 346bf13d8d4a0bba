#include "ui/frm_fpcs.h"

#include "ui/wizard.h"

namespace acfee::ui {

Frm_fpcs::Frm_fpcs(Wizard& wizard)
    : PageWindow(QStringLiteral(u"风机盘管参数"), 4770, 3150), wizard_(wizard) {}

}  // namespace acfee::ui
