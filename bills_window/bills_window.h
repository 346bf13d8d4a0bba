#pragma once
// 中央空调月度收费: a month's bills in one window. The clerk chooses the month and the plant,
// opens the usage table and the fan-coil models table (by a file dialog, by dropping them on the
// window or on the command line), and the month is billed by the command line's own run, off
// the window's thread (month_run.h), with a progress bar and 取消. The window shows the run's
// outcome and computes nothing of its own: the bills (sortable, filtered to those not issued or
// to a user, the chosen user's items below), the problems with where to look, the settlement and
// its chart. From the outcome it saves the bills table (the command line's bytes), prints the
// payment notices and saves them as PDF (notices_pdf/), and saves the plant's calculation sheet.
// Errors go to message boxes with their reasons; saves are atomic as the command line's are; the
// last folder and files are remembered (QSettings), never a figure.

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

#include "bills_window/month_run.h"
#include "run/bill_run.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace acfee::bills {

class BillsFilter;
class BillsModel;
class LinesModel;
class PlantBox;
class ProblemsModel;
class SettlementPanel;

inline constexpr const char* window_title = "中央空调月度收费";

class BillsWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit BillsWindow(QWidget* parent = nullptr);
  ~BillsWindow() override;

  // The files of the command line: the usage table, then the models table.
  void open_files(const QStringList& files);
  void open_usage(const QString& file);
  void open_models(const QString& file);
  // Reads the plant table's plants; a table that cannot be read is reported.
  void open_plant_table(const QString& file);

  // Bills the month as chosen; a month being billed is cancelled first.
  void start_month();
  void cancel();

  // The saves, each to the file named (the actions ask for it with a dialog); false after a
  // problem, which is reported.
  bool save_bills_to(const QString& file);
  void save_notices_pdf_to(const QString& file);  // off the thread; notices_saved follows
  bool save_sheet_to(const QString& file);

  // The outcome shown, or null.
  [[nodiscard]] const BillsOutcome* outcome() const { return shown_.get(); }

  // The controls, for the tests and the screen-reader walk.
  QDateEdit* month_box;
  QLineEdit* usage_box;
  QPushButton* usage_button;
  QLineEdit* models_box;
  QPushButton* models_button;
  PlantBox* plant_box;
  QPushButton* run_button;
  QProgressBar* progress;
  QPushButton* cancel_button;
  QTabWidget* tabs;
  QCheckBox* not_issued_only;
  QLineEdit* user_filter;
  QTableView* bills_view;
  QTableView* lines_view;
  QTableView* problems_view;
  QLabel* where_label;
  SettlementPanel* settlement_panel;
  QAction* save_bills_action;
  QAction* print_action;
  QAction* pdf_action;
  QAction* sheet_action;

 signals:
  void month_shown();           // a run's outcome is shown (a failure reported included)
  void notices_saved(bool ok);  // a PDF save has ended

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* month_area();
  QWidget* bills_tab();
  QWidget* problems_tab();
  void add_actions();
  void set_running(bool running);
  void show_outcome(std::shared_ptr<const BillsOutcome> outcome);
  void show_chosen_bill();
  void show_chosen_problem();
  void report(const QString& text);
  // The plant table's chosen row as acfee-calc takes it, or nothing after a problem reported.
  [[nodiscard]] std::optional<PlantRequest> chosen_plant();
  // The month as chosen, or nothing after a problem reported.
  [[nodiscard]] std::optional<MonthAsked> asked();
  [[nodiscard]] BillsRequest save_request() const;
  [[nodiscard]] QString save_name(const QString& title, const QString& filter,
                                  const QString& suffix);
  void print_notices();
  void remember(const QString& key, const QString& file);

  MonthRun run_;
  std::shared_ptr<const BillsOutcome> shown_;
  std::optional<MonthAsked> shown_asked_;  // what the shown outcome was billed from
  BillsModel* bills_model_;
  BillsFilter* bills_filter_;
  LinesModel* lines_model_;
  ProblemsModel* problems_model_;
};

}  // namespace acfee::bills
