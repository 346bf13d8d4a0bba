#include "bills_window/bills_model.h"

#include <QBrush>
#include <QColor>

#include "bills_window/qt_words.h"

namespace acfee::bills {

namespace {

enum Column { user, items, base_amount, usage_amount, total, total_in_words, status, messages };

// The figure a number column sorts by; a bill not issued has no amounts and sorts first.
QVariant sort_key(const Bill& bill, int column) {
  const auto amount = [&bill](Int128 fen) {
    return bill.issued() ? QVariant(static_cast<qlonglong>(fen)) : QVariant(qlonglong{-1});
  };
  switch (column) {
    case items:
      return static_cast<qulonglong>(bill.items);
    case base_amount:
      return amount(bill.base_fen);
    case usage_amount:
      return amount(bill.usage_fen);
    case total:
      return amount(bill.total_fen());
    case status:
      return bill.issued() ? 1 : 0;
    default:
      return {};
  }
}

}  // namespace

void BillsModel::show_bills(std::span<const Bill> bills) {
  beginResetModel();
  bills_ = bills;
  cached_row_ = -1;
  endResetModel();
}

const Bill* BillsModel::bill_at(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= bills_.size()) return nullptr;
  return &bills_[static_cast<std::size_t>(row)];
}

int BillsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(bills_.size());
}

int BillsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(bill_columns.size());
}

const BillCells& BillsModel::cells_of(int row) const {
  if (row != cached_row_) {
    bill_cells(*bill_at(row), TableLanguage::chinese, cached_cells_);
    cached_row_ = row;
  }
  return cached_cells_;
}

QVariant BillsModel::data(const QModelIndex& index, int role) const {
  const Bill* bill = index.isValid() ? bill_at(index.row()) : nullptr;
  if (bill == nullptr) return {};
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return qt_text(cells_of(index.row())[static_cast<std::size_t>(column)]);
    case sort_role: {
      QVariant key = sort_key(*bill, column);
      return key.isValid() ? key : QVariant(qt_text(cells_of(index.row())[column]));
    }
    case Qt::ForegroundRole:
      return bill->issued() ? QVariant() : QVariant(QBrush(QColor(0xb0, 0, 0)));
    case Qt::ToolTipRole:
      return bill->issued() ? QVariant()
                            : QVariant(qt_text(joined_messages(*bill, TableLanguage::chinese)));
    case Qt::TextAlignmentRole:
      return bill_columns[static_cast<std::size_t>(column)].kind != CellKind::text
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant BillsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return qt_text(bill_columns[static_cast<std::size_t>(section)].caption);
}

BillsFilter::BillsFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(BillsModel::sort_role);
}

void BillsFilter::set_not_issued_only(bool only) {
  not_issued_only_ = only;
  invalidateFilter();
}

void BillsFilter::set_user_text(const QString& text) {
  user_text_ = text;
  invalidateFilter();
}

bool BillsFilter::filterAcceptsRow(int source_row, const QModelIndex&) const {
  const auto* bills = static_cast<const BillsModel*>(sourceModel());
  const Bill* bill = bills->bill_at(source_row);
  if (bill == nullptr) return false;
  if (not_issued_only_ && bill->issued()) return false;
  return user_text_.isEmpty() || qt_text(bill->user).contains(user_text_, Qt::CaseInsensitive);
}

}  // namespace acfee::bills
