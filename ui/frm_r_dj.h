#pragma once
// Operating staff costs: wages, working days, operating profit.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_r_dj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_r_dj;

  explicit Frm_r_dj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 3> Txt1{};
  std::array<QLabel*, 6> Label1{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* back = nullptr;  // back(0)
  QPushButton* next = nullptr;  // next(1)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
