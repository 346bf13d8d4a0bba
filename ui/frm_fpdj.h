#pragma once
// Fan-coil time prices, computed once at creation from Frm_fpcs, the fee texts of frm_dj as
// they then stand, and the charging basis of Frm_n_dj.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_fpdj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_fpdj;

  explicit Frm_fpdj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 4> Txt{};
  std::array<QLabel*, 4> Label1{};
  std::array<QLabel*, 4> Label2{};
  QGroupBox* Frame = nullptr;
  QPushButton* back = nullptr;  // back(0)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
