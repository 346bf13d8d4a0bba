#pragma once
// The item lines of the user chosen in the bills table: the bills table's item rows
// (--bill-lines), every cell the table's own text.

#include <QAbstractTableModel>

#include "bill/bill.h"
#include "bill/bill_table.h"

namespace acfee::bills {

class LinesModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows the items of `bill` at `fees` (null: none); both must outlive the model or the next call.
  void show_bill(const Bill* bill, const BillFees* fees);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 private:
  const Bill* bill_ = nullptr;
  const BillFees* fees_ = nullptr;
};

}  // namespace acfee::bills
