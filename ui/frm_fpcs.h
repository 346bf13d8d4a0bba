#pragma once
// Fan-coil parameters: the model and its heat-exchange powers at high, middle and low.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_fpcs : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_fpcs;

  explicit Frm_fpcs(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 4> Txt{};
  std::array<QLabel*, 4> Label1{};
  std::array<QLabel*, 3> Label2{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* back = nullptr;  // back(0)
  QPushButton* next = nullptr;  // next(1)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
