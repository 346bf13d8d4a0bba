#include "ui/frm_dj.h"

#include "ui/wizard.h"

namespace acfee::ui {

frm_dj::frm_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算——推荐单价"), 4950, 3690), wizard_(wizard) {}

}  // namespace acfee::ui
