#pragma once
// The recommended unit prices, computed once at creation from the five cost pages; Chk shows
// nxt, which leads on to the fan-coil pages.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class frm_dj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::frm_dj;

  explicit frm_dj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 2> Txt1{};
  std::array<QLabel*, 2> Label2{};
  std::array<QLabel*, 2> Label3{};
  QLabel* Label1 = nullptr;  // the reference note
  QGroupBox* Frame1 = nullptr;
  QCheckBox* Chk = nullptr;
  QPushButton* nxt = nullptr;
  QPushButton* back = nullptr;  // back(0)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
