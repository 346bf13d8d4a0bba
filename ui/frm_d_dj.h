#pragma once
// Electricity costs: the four input powers and the electricity price.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_d_dj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_d_dj;

  explicit Frm_d_dj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 5> Txt1{};
  std::array<QLabel*, 10> Label1{};
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* next = nullptr;  // next(1)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
