#pragma once
// The month's bills for a table view: one row per user, the bills table's columns in Chinese,
// every cell the bills table's own text of the bill (bill/bill_table.h), so the window shows what
// a saved table holds. A bill not issued is marked in red with its reasons as its tool tip.
// Sorting goes by each column's value (amounts as fen), through BillsFilter.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <cstddef>
#include <span>

#include "bill/bill.h"
#include "bill/bill_table.h"

namespace acfee::bills {

class BillsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role a sort compares by: the figure of a number column, the text of the others.
  static constexpr int sort_role = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  // Shows `bills`, which must outlive the model or the next call.
  void show_bills(std::span<const Bill> bills);
  [[nodiscard]] const Bill* bill_at(int row) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 private:
  const BillCells& cells_of(int row) const;

  std::span<const Bill> bills_;
  mutable int cached_row_ = -1;  // views ask for a row's cells column by column
  mutable BillCells cached_cells_;
};

// The bills shown: all, or those not issued only, and those whose user holds a text.
class BillsFilter final : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit BillsFilter(QObject* parent = nullptr);

  void set_not_issued_only(bool only);
  void set_user_text(const QString& text);

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

 private:
  bool not_issued_only_ = false;
  QString user_text_;
};

}  // namespace acfee::bills
