#pragma once
// Monthly accruals: depreciation, maintenance fund, management profit.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm_qt_dj : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm_qt_dj;

  explicit Frm_qt_dj(Wizard& wizard);

  // Controls, named and indexed as on the page.
  std::array<QLineEdit*, 3> Txt1{};
  std::array<QLabel*, 3> Label1{};
  std::array<QLabel*, 3> Label2{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* back = nullptr;  // back(0)
  QPushButton* next = nullptr;  // next(1)
  QPushButton* exit = nullptr;  // exit(2)

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
