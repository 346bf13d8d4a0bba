#pragma once
// The month's problems for a table view: every model the models table's row could not price and
// every item that kept a bill from being issued, with its file, line, column and the text found,
// and the reason as the run gave it (in the usage table's language). Each row says where to look.

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

#include "run/bill_run.h"

namespace acfee::bills {

struct ProblemRow {
  std::string file;
  std::size_t line = 0;  // 0: the bill as a whole (its total)
  std::string column;    // the column's caption, when the reason names one
  std::string found;     // the model, or the user whose bill it keeps from being issued
  std::string reason;
};

// The rows of `outcome`'s month: the models rejected, then each bill not issued, item by item.
std::vector<ProblemRow> problem_rows(const BillsOutcome& outcome, const std::string& usage_file);

// Where a problem is, for a clerk: "用量表“a.csv”第 12 行（用户“101”）".
QString where_to_look(const ProblemRow& row);

class ProblemsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void show_problems(std::vector<ProblemRow> rows);
  [[nodiscard]] const ProblemRow* problem_at(int row) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 private:
  std::vector<ProblemRow> rows_;
};

}  // namespace acfee::bills
