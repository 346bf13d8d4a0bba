#pragma once
// Chiller output, served area, metered share and the charging basis; the area row shows
// only while Opt2 (by area) is selected.

#include <array>

#include "model/base_fee_mode.h"
#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_n_dj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_n_dj;

  explicit Frm_n_dj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 3> Txt1{};
  std::array<QLabel*, 6> Label1{};
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QRadioButton* Opt1 = nullptr;  // 按能量取基本费: BaseFeeMode::ByEnergy
  QRadioButton* Opt2 = nullptr;  // 按面积取基本费: BaseFeeMode::ByArea
  QPushButton* back = nullptr;   // back(0)
  QPushButton* next = nullptr;   // next(1)
  QPushButton* exit = nullptr;   // exit(2)

  // ByArea while Opt2 is selected, ByEnergy otherwise.
  BaseFeeMode base_fee_mode() const;

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
