#include "bills_window/lines_model.h"

#include <QBrush>
#include <QColor>

#include "bills_window/qt_words.h"

namespace acfee::bills {

namespace {

// The user's own column is the bill's, shown above; the item columns follow it.
constexpr std::size_t first_column = 1;

}  // namespace

void LinesModel::show_bill(const Bill* bill, const BillFees* fees) {
  beginResetModel();
  bill_ = bill;
  fees_ = fees;
  endResetModel();
}

int LinesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || bill_ == nullptr ? 0 : static_cast<int>(bill_->lines.size());
}

int LinesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(bill_line_columns.size() - first_column);
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || bill_ == nullptr) return {};
  const BillLine& line = bill_->lines[static_cast<std::size_t>(index.row())];
  const std::size_t column = static_cast<std::size_t>(index.column()) + first_column;
  switch (role) {
    case Qt::DisplayRole: {
      BillLineCells cells;
      bill_line_cells(*bill_, line, *fees_, TableLanguage::chinese, cells);
      return qt_text(cells[column]);
    }
    case Qt::ForegroundRole:
      return !line.fault ? QVariant() : QVariant(QBrush(QColor(0xb0, 0, 0)));
    case Qt::TextAlignmentRole:
      return bill_line_columns[column].kind != CellKind::text
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant LinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return qt_text(bill_line_columns[static_cast<std::size_t>(section) + first_column].caption);
}

}  // namespace acfee::bills
