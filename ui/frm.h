#pragma once
// The notice page: the program's title, makers and version, and Accept.

#include <array>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard;

class Frm : public PageWindow {
  Q_OBJECT

 public:
  static constexpr PageId id = PageId::Frm;

  explicit Frm(Wizard& wizard);

  // Controls, named and indexed as on the page.
  QLabel* Label1 = nullptr;  // title line
  QLabel* Label2 = nullptr;  // contact line
  QLabel* Label3 = nullptr;  // rights line
  QGroupBox* Frame1 = nullptr;
  QPushButton* Command1 = nullptr;

 private:
  Wizard& wizard_;
};

}  // namespace acfee::ui
