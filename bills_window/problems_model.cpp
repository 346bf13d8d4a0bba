#include "bills_window/problems_model.h"

#include <array>
#include <string_view>

#include "bill/row_fault.h"
#include "bills_window/qt_words.h"
#include "messages/messages.h"

namespace acfee::bills {

namespace {

constexpr std::array<std::string_view, 5> headings{"文件", "行", "列", "内容", "原因"};

// The column a fault is about, when it names one cell of its row.
std::string column_of(const RowFault& fault) {
  using K = RowFaultKind;
  switch (fault.kind) {
    case K::cell_too_long:
    case K::not_a_number:
    case K::full_width_digits:
    case K::thousands_separator:
    case K::negative:
    case K::too_many_decimals:
    case K::beyond_quantity:
    case K::not_whole:
    case K::basis_missing:
    case K::reading_missing:
      return std::string(column_caption(fault.column));
    case K::model_missing:
    case K::model_unknown:
    case K::model_rejected:
      return std::string(column_caption(UsageColumn::fan_coil_model));
    default:
      return {};
  }
}

// A bill keeps one fault for each item that could not be priced, in the items' order, and one
// more, of no line, when its total is beyond what a bill can carry.
void add_bill_rows(const Bill& bill, const std::string& file, std::vector<ProblemRow>& rows) {
  for (const RowFault& fault : bill.faults) {
    rows.push_back({file, fault.line, column_of(fault), bill.user,
                    row_fault_reason(fault, TableLanguage::chinese)});
  }
}

}  // namespace

std::vector<ProblemRow> problem_rows(const BillsOutcome& outcome, const std::string& usage_file) {
  std::vector<ProblemRow> rows;
  for (const Problem& note : outcome.notes) {
    if (note.kind != ProblemKind::model_rejected) continue;
    rows.push_back({note.file, note.line, note.column_caption, note.found,
                    reason_of(note, TableLanguage::chinese)});
  }
  if (!outcome.month) return rows;
  for (const Bill& bill : outcome.month->bills) {
    if (!bill.issued()) add_bill_rows(bill, usage_file, rows);
  }
  return rows;
}

QString where_to_look(const ProblemRow& row) {
  QString where = QStringLiteral("“%1”").arg(qt_text(row.file));
  if (row.line > 0) where += QStringLiteral("第 %1 行").arg(row.line);
  if (!row.column.empty()) where += QStringLiteral("，“%1”列").arg(qt_text(row.column));
  if (!row.found.empty()) where += QStringLiteral("（%1）").arg(qt_text(row.found));
  return where + QStringLiteral("：") + qt_text(row.reason);
}

void ProblemsModel::show_problems(std::vector<ProblemRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

const ProblemRow* ProblemsModel::problem_at(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant ProblemsModel::data(const QModelIndex& index, int role) const {
  const ProblemRow* row = index.isValid() ? problem_at(index.row()) : nullptr;
  if (row == nullptr) return {};
  if (role == Qt::ToolTipRole) return where_to_look(*row);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return qt_text(row->file);
    case 1:
      return row->line > 0 ? QVariant(static_cast<qulonglong>(row->line)) : QVariant();
    case 2:
      return qt_text(row->column);
    case 3:
      return qt_text(row->found);
    default:
      return qt_text(row->reason);
  }
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return qt_text(headings[static_cast<std::size_t>(section)]);
}

}  // namespace acfee::bills
