#include "ui/frm_qt_dj.h"

#include "ui/wizard.h"

namespace acfee::ui {

Frm_qt_dj::Frm_qt_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"计提成本"), 4785, 2865), wizard_(wizard) {}

}  // namespace acfee::ui
