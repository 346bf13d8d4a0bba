#include "ui/frm_n_dj.h"

#include <QRadioButton>

#include "ui/wizard.h"

namespace acfee::ui {

Frm_n_dj::Frm_n_dj(Wizard& wizard)
    : PageWindow(QStringLiteral(u"单价核算----制冷主机输出能量"), 5610, 3225), wizard_(wizard) {}

BaseFeeMode Frm_n_dj::base_fee_mode() const {
  return Opt2 != nullptr && Opt2->isChecked() ? BaseFeeMode::ByArea : BaseFeeMode::ByEnergy;
}

}  // namespace acfee::ui
