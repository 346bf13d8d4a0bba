#pragma once
// Make-up water costs: monthly quantity and price.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_s_dj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_s_dj;

  explicit Frm_s_dj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 2> Txt1{};
  std::array<QLabel*, 4> Label1{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* back = nullptr;  // back(0)
  QPushButton* next = nullptr;  // next(1)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
