#pragma once
// 收费单价: where the month's fees come from. Either a plant table and one of its plants, chosen
// by 名称 (the window takes that row as acfee-calc --plant-table --plant takes it, typed-over
// fees included, and the plant's cost goes to the settlement), or the usage fee, the base fee and
// the basis typed in (no cost). Below, the fees in force, with their units, as the last run
// priced them. The box holds the names only: the row is read when the month is billed.

#include <QGroupBox>

#include <string>
#include <vector>

#include "bill/price_list.h"
#include "run/bill_request.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace acfee::bills {

class PlantBox final : public QGroupBox {
  Q_OBJECT

 public:
  explicit PlantBox(QWidget* parent = nullptr);

  // The plants' names in the table just read (its file shown), the first chosen.
  void show_table(const QString& file, const std::vector<std::string>& names);
  // The fees typed in, as the run takes them.
  [[nodiscard]] BillsPlant typed_plant() const;
  // The chosen plant's name in the table; empty for typed-in fees.
  [[nodiscard]] std::string plant_name() const;
  [[nodiscard]] bool from_table() const;
  [[nodiscard]] QString table_file() const;

  // The fees the last run billed at; null: none yet.
  void show_fees(const BillFees* fees);

  // The controls, for the window's tab order and for tests.
  QRadioButton* table_option;
  QRadioButton* typed_option;
  QLineEdit* table_box;
  QPushButton* table_button;
  QComboBox* plant_names;
  QLineEdit* usage_fee_box;
  QLineEdit* base_fee_box;
  QComboBox* basis_box;
  QLabel* fees_in_force;

 signals:
  void table_wanted();  // the 选择… button of the plant table
  void changed();

 private:
  void enable_for_choice();

  QLabel* base_fee_unit_;
};

}  // namespace acfee::bills
