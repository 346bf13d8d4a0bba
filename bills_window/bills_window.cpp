#include "bills_window/bills_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <sstream>
#include <variant>

#include "bill/bill_month.h"
#include "bills_window/bills_model.h"
#include "bills_window/lines_model.h"
#include "bills_window/plant_box.h"
#include "bills_window/problems_model.h"
#include "bills_window/qt_words.h"
#include "bills_window/settlement_panel.h"
#include "messages/messages.h"
#include "notices_pdf/notices_pdf.h"
#include "run/saved_plant.h"
#include "run/sheet_run.h"
#include "ui/toolkit.h"

namespace acfee::bills {

namespace {

const QString usage_key = QStringLiteral("files/usage");
const QString models_key = QStringLiteral("files/models");
const QString plant_table_key = QStringLiteral("files/plant-table");
const QString folder_key = QStringLiteral("folder");
const QString table_filter = QStringLiteral("表格 (*.csv *.xlsx);;所有文件 (*)");

QTableView* table_view(QAbstractItemModel* model, const QString& name) {
  auto* view = new QTableView;
  view->setModel(model);
  view->setAccessibleName(name);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);  // Tab leaves the table, as in every other control
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // a large month stays quick
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

// The month before `today`'s, as "yyyy-MM" shows it.
QDate month_before(QDate today) {
  return QDate(today.year(), today.month(), 1).addMonths(-1);
}

std::string path_text(const QString& file) {
  return utf8_of(file);
}

}  // namespace

BillsWindow::BillsWindow(QWidget* parent)
    : QMainWindow(parent),
      month_box(new QDateEdit(month_before(QDate::currentDate()))),
      usage_box(new QLineEdit),
      usage_button(new QPushButton(QStringLiteral("选择…"))),
      models_box(new QLineEdit),
      models_button(new QPushButton(QStringLiteral("选择…"))),
      plant_box(new PlantBox),
      run_button(new QPushButton(QStringLiteral("计算账单(&R)"))),
      progress(new QProgressBar),
      cancel_button(new QPushButton(QStringLiteral("取消"))),
      tabs(new QTabWidget),
      not_issued_only(new QCheckBox(QStringLiteral("只显示未开具(&I)"))),
      user_filter(new QLineEdit),
      where_label(new QLabel),
      settlement_panel(new SettlementPanel),
      bills_model_(new BillsModel(this)),
      bills_filter_(new BillsFilter(this)),
      lines_model_(new LinesModel(this)),
      problems_model_(new ProblemsModel(this)) {
  setWindowTitle(QString::fromUtf8(window_title));
  setWindowIcon(ui::application_icon());
  setAcceptDrops(true);
  bills_filter_->setSourceModel(bills_model_);
  bills_view = table_view(bills_filter_, QStringLiteral("账单"));
  lines_view = table_view(lines_model_, QStringLiteral("账单明细"));
  problems_view = table_view(problems_model_, QStringLiteral("问题"));

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(month_area());
  tabs->setAccessibleName(QStringLiteral("本月"));
  tabs->addTab(bills_tab(), QStringLiteral("账单(&L)"));
  tabs->addTab(problems_tab(), QStringLiteral("问题(&W)"));
  tabs->addTab(settlement_panel, QStringLiteral("结算(&J)"));
  layout->addWidget(tabs, 1);
  setCentralWidget(central);
  add_actions();

  connect(&run_, &MonthRun::progressed, this, [this](qint64 rows, int per_mille) {
    progress->setRange(0, per_mille < 0 ? 0 : 1000);
    if (per_mille >= 0) progress->setValue(per_mille);
    statusBar()->showMessage(QStringLiteral("已读取 %1 行").arg(rows));
  });
  connect(&run_, &MonthRun::finished, this, &BillsWindow::show_outcome);
  connect(&run_, &MonthRun::cancelled, this, [this] {
    set_running(false);
    statusBar()->showMessage(QStringLiteral("已取消"));
    emit month_shown();
  });
  connect(&run_, &MonthRun::saved, this, [this](std::shared_ptr<const BillsOutcome> saved) {
    set_running(false);
    if (saved->failure) {
      report(qt_text(chinese_message_of(*saved->failure)));
    } else {
      statusBar()->showMessage(QStringLiteral("已保存 %1").arg(qt_text(saved->written.front())));
    }
    emit notices_saved(!saved->failure);
  });
  connect(cancel_button, &QPushButton::clicked, this, &BillsWindow::cancel);
  connect(run_button, &QPushButton::clicked, this, &BillsWindow::start_month);
  connect(usage_button, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("打开用量表"), QSettings().value(folder_key).toString(), table_filter);
    if (!file.isEmpty()) open_usage(file);
  });
  connect(models_button, &QPushButton::clicked, this, [this] {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("打开风机盘管型号表"),
                                     QSettings().value(folder_key).toString(), table_filter);
    if (!file.isEmpty()) open_models(file);
  });
  connect(plant_box, &PlantBox::table_wanted, this, [this] {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("打开收费核算表"),
                                     QSettings().value(folder_key).toString(), table_filter);
    if (!file.isEmpty()) open_plant_table(file);
  });

  // The files of the last month, never its figures.
  const QSettings settings;
  // Files are shown as the system writes them (C:\…\usage.xlsx on Windows).
  usage_box->setText(QDir::toNativeSeparators(settings.value(usage_key).toString()));
  models_box->setText(QDir::toNativeSeparators(settings.value(models_key).toString()));
  set_running(false);
  show_outcome(nullptr);
  resize(1100, 760);
}

BillsWindow::~BillsWindow() = default;

QWidget* BillsWindow::month_area() {
  auto* area = new QWidget;
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  month_box->setDisplayFormat(QStringLiteral("yyyy-MM"));
  month_box->setCalendarPopup(true);
  grid->addWidget(caption_for(QStringLiteral("月份(&M)："), month_box), 0, 0);
  grid->addWidget(month_box, 0, 1);
  grid->addWidget(caption_for(QStringLiteral("用量表(&Y)："), usage_box), 1, 0);
  grid->addWidget(usage_box, 1, 1);
  grid->addWidget(usage_button, 1, 2);
  grid->addWidget(caption_for(QStringLiteral("风机盘管型号表(&F)："), models_box), 2, 0);
  grid->addWidget(models_box, 2, 1);
  grid->addWidget(models_button, 2, 2);
  usage_button->setAccessibleName(QStringLiteral("选择用量表"));
  models_button->setAccessibleName(QStringLiteral("选择风机盘管型号表"));
  grid->addWidget(plant_box, 0, 3, 4, 1);
  auto* running = new QHBoxLayout;
  run_button->setAccessibleName(QStringLiteral("计算账单"));
  progress->setAccessibleName(QStringLiteral("进度"));
  cancel_button->setAccessibleName(QStringLiteral("取消"));
  running->addWidget(run_button);
  running->addWidget(progress, 1);
  running->addWidget(cancel_button);
  grid->addLayout(running, 3, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return area;
}

QWidget* BillsWindow::bills_tab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* filters = new QHBoxLayout;
  not_issued_only->setAccessibleName(QStringLiteral("只显示未开具"));
  filters->addWidget(not_issued_only);
  filters->addWidget(caption_for(QStringLiteral("查找用户(&U)："), user_filter));
  filters->addWidget(user_filter, 1);
  layout->addLayout(filters);
  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(bills_view);
  split->addWidget(lines_view);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  // No sort until a heading is chosen: a large month is shown in its table's order at once.
  bills_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  bills_view->setSortingEnabled(true);
  connect(not_issued_only, &QCheckBox::toggled, bills_filter_, &BillsFilter::set_not_issued_only);
  connect(user_filter, &QLineEdit::textChanged, bills_filter_, &BillsFilter::set_user_text);
  connect(bills_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &BillsWindow::show_chosen_bill);
  return tab;
}

QWidget* BillsWindow::problems_tab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(problems_view, 1);
  where_label->setWordWrap(true);
  where_label->setAccessibleName(QStringLiteral("问题所在"));
  where_label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(where_label);
  connect(problems_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &BillsWindow::show_chosen_problem);
  return tab;
}

// Ctrl with a letter alone is taken by the text boxes on X11 for some letters (Ctrl+E, Ctrl+K:
// end of line, delete to its end), so those actions take Ctrl+Shift.
void BillsWindow::add_actions() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
  const auto add = [this, file](const QString& text, QKeySequence keys, auto handler) {
    auto* action = file->addAction(text);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  add(QStringLiteral("打开用量表(&O)…"), QKeySequence::Open, [this] { usage_button->click(); });
  add(QStringLiteral("打开风机盘管型号表(&M)…"), QKeySequence(Qt::CTRL | Qt::Key_M),
      [this] { models_button->click(); });
  add(QStringLiteral("打开收费核算表(&T)…"), QKeySequence(Qt::CTRL | Qt::Key_T),
      [this] { emit plant_box->table_wanted(); });
  add(QStringLiteral("计算账单(&R)"), QKeySequence(Qt::Key_F5), [this] { start_month(); });
  file->addSeparator();
  save_bills_action = add(QStringLiteral("保存账单(&S)…"), QKeySequence::Save, [this] {
    const QString name = save_name(
        QStringLiteral("保存账单"),
        QStringLiteral("CSV 文件 (*.csv);;Excel 工作簿 (*.xlsx);;JSON Lines (*.jsonl)"), "csv");
    if (!name.isEmpty()) save_bills_to(name);
  });
  print_action =
      add(QStringLiteral("打印缴费通知单(&P)…"), QKeySequence::Print, [this] { print_notices(); });
  pdf_action = add(QStringLiteral("保存通知单为PDF(&E)…"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] {
                     const QString name = save_name(QStringLiteral("保存通知单为PDF"),
                                                    QStringLiteral("PDF 文件 (*.pdf)"), "pdf");
                     if (!name.isEmpty()) save_notices_pdf_to(name);
                   });
  sheet_action = add(
      QStringLiteral("保存核算单(&K)…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), [this] {
        const QString name =
            save_name(QStringLiteral("保存核算单"), QStringLiteral("网页 (*.html)"), "html");
        if (!name.isEmpty()) save_sheet_to(name);
      });
  file->addSeparator();
  add(QStringLiteral("退出(&X)"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

void BillsWindow::set_running(bool running) {
  progress->setVisible(running);
  cancel_button->setEnabled(running);
  run_button->setEnabled(!running);
  const bool month = !running && shown_ && shown_->month;
  for (QAction* action : {save_bills_action, print_action, pdf_action}) action->setEnabled(month);
  sheet_action->setEnabled(!running && !plant_box->plant_name().empty());
  if (running) {
    progress->setRange(0, 0);
    statusBar()->showMessage(QStringLiteral("正在计算…"));
  }
}

void BillsWindow::report(const QString& text) {
  QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

void BillsWindow::remember(const QString& key, const QString& file) {
  QSettings settings;
  settings.setValue(key, file);
  settings.setValue(folder_key, QFileInfo(file).absolutePath());
}

void BillsWindow::open_files(const QStringList& files) {
  if (!files.isEmpty()) usage_box->setText(QDir::toNativeSeparators(files[0]));
  if (files.size() > 1) models_box->setText(QDir::toNativeSeparators(files[1]));
  if (!files.isEmpty()) start_month();
}

void BillsWindow::open_usage(const QString& file) {
  usage_box->setText(QDir::toNativeSeparators(file));
  remember(usage_key, file);
  start_month();
}

void BillsWindow::open_models(const QString& file) {
  models_box->setText(QDir::toNativeSeparators(file));
  remember(models_key, file);
  if (!usage_box->text().isEmpty()) start_month();
}

void BillsWindow::open_plant_table(const QString& file) {
  std::istringstream no_standard_input;
  auto names = read_plant_names(path_text(file), "", no_standard_input);
  if (auto* problem = std::get_if<Problem>(&names)) {
    report(qt_text(chinese_message_of(*problem)));
    return;
  }
  const auto& found = std::get<std::vector<std::string>>(names);
  if (found.empty()) {
    report(QStringLiteral("收费核算表“%1”中没有写明名称的物业").arg(file));
    return;
  }
  remember(plant_table_key, file);
  plant_box->show_table(file, found);
  set_running(run_.running());
}

std::optional<PlantRequest> BillsWindow::chosen_plant() {
  if (plant_box->plant_name().empty()) {
    report(QStringLiteral("请选择收费核算表中的物业"));
    return std::nullopt;
  }
  // The row is read afresh, as acfee-calc --plant-table FILE --plant NAME reads it: the table may
  // have been mended since it was opened.
  const SavedPlantRequest table{path_text(plant_box->table_file()), "", plant_box->plant_name()};
  std::istringstream no_standard_input;
  auto saved = read_saved_plant(table, no_standard_input);
  if (const auto* problem = std::get_if<Problem>(&saved)) {
    report(qt_text(chinese_message_of(*problem)));
    return std::nullopt;
  }
  const SavedPlant& plant = std::get<SavedPlant>(saved);
  if (const auto problem = saved_row_rejected(plant.request, plant, table)) {
    report(qt_text(chinese_message_of(*problem)));
    return std::nullopt;
  }
  return plant.request;
}

std::optional<MonthAsked> BillsWindow::asked() {
  MonthAsked asked{BillsRequest{}, plant_box->typed_plant()};
  if (plant_box->from_table()) {
    const auto plant = chosen_plant();
    if (!plant) return std::nullopt;
    asked.plant = *plant;
  }
  asked.request.bills = path_text(usage_box->text());
  asked.request.models = path_text(models_box->text());
  asked.request.month = utf8_of(month_box->date().toString(QStringLiteral("yyyy-MM")));
  asked.request.plant_name = plant_box->plant_name();
  asked.request.keep_items = true;  // the chosen user's items, and the notices
  return asked;
}

void BillsWindow::start_month() {
  if (run_.running()) run_.cancel();
  if (usage_box->text().isEmpty()) {
    report(QStringLiteral("请选择用量表"));
    return;
  }
  const auto month = asked();
  if (!month) return;          // reported
  if (run_.running()) return;  // the cancelled run ends first; the clerk starts again
  shown_asked_ = month;
  run_.start(*month);
  set_running(true);
}

void BillsWindow::cancel() {
  run_.cancel();
}

void BillsWindow::show_outcome(std::shared_ptr<const BillsOutcome> outcome) {
  if (outcome && outcome->failure) {
    set_running(false);
    statusBar()->showMessage(QStringLiteral("未能计算本月账单"));
    report(qt_text(chinese_message_of(*outcome->failure)));
    emit month_shown();
    return;  // the month shown before stays as it was
  }
  shown_ = std::move(outcome);
  const BilledMonth* month = shown_ ? &*shown_->month : nullptr;
  bills_model_->show_bills(month ? std::span<const Bill>(month->bills) : std::span<const Bill>());
  lines_model_->show_bill(nullptr, nullptr);
  plant_box->show_fees(month ? &month->fees : nullptr);
  settlement_panel->show_settlement(month ? &month->settlement : nullptr);
  problems_model_->show_problems(shown_ ? problem_rows(*shown_, path_text(usage_box->text()))
                                        : std::vector<ProblemRow>{});
  where_label->clear();
  set_running(false);
  if (month) {
    statusBar()->showMessage(QStringLiteral("本月账单 %1 份，其中未开具 %2 份")
                                 .arg(month->bills.size())
                                 .arg(month->settlement.bills_not_issued));
    tabs->setTabText(1, QStringLiteral("问题(&W)（%1）").arg(problems_model_->rowCount()));
  }
  emit month_shown();
}

void BillsWindow::show_chosen_bill() {
  const QModelIndex current = bills_filter_->mapToSource(bills_view->currentIndex());
  const Bill* bill = bills_model_->bill_at(current.row());
  lines_model_->show_bill(bill, bill && shown_ ? &shown_->month->fees : nullptr);
}

void BillsWindow::show_chosen_problem() {
  const ProblemRow* row = problems_model_->problem_at(problems_view->currentIndex().row());
  where_label->setText(row ? where_to_look(*row) : QString());
}

QString BillsWindow::save_name(const QString& title, const QString& filter, const QString& suffix) {
  QFileDialog dialog(this, title, QSettings().value(folder_key).toString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString file = dialog.selectedFiles().front();
  QSettings().setValue(folder_key, QFileInfo(file).absolutePath());
  return file;
}

BillsRequest BillsWindow::save_request() const {
  BillsRequest request = shown_asked_->request;
  request.progress = nullptr;
  return request;
}

bool BillsWindow::save_bills_to(const QString& file) {
  if (!shown_ || !shown_->month) return false;
  BillsRequest request = save_request();
  request.output = path_text(file);
  const BillsOutcome saved = save_billed_month(request, *shown_->month);
  if (saved.failure) {
    report(qt_text(chinese_message_of(*saved.failure)));
    return false;
  }
  statusBar()->showMessage(QStringLiteral("已保存 %1").arg(file));
  return true;
}

void BillsWindow::save_notices_pdf_to(const QString& file) {
  if (!shown_ || !shown_->month || run_.running()) return;
  BillsRequest request = save_request();
  request.notices = path_text(file);
  auto month = shown_;
  run_.start_save([this, request, month](const std::atomic<bool>& cancelled) mutable {
    request.pdf_notices = [this, &cancelled](const std::filesystem::path& pdf,
                                             const NoticesParts& parts) {
      return write_notices_pdf(pdf, parts, [this, &cancelled](std::size_t done, std::size_t all) {
        if (done % 16 == 0 || done == all) {
          QMetaObject::invokeMethod(
              this,
              [this, done, all] {
                progress->setRange(0, static_cast<int>(all));
                progress->setValue(static_cast<int>(done));
              },
              Qt::QueuedConnection);
        }
        return !cancelled.load();
      });
    };
    return save_billed_month(request, *month->month);
  });
  set_running(true);
  statusBar()->showMessage(QStringLiteral("正在保存缴费通知单…"));
}

bool BillsWindow::save_sheet_to(const QString& file) {
  const auto plant = chosen_plant();
  if (!plant) return false;
  SheetRequest sheet;
  sheet.sheet_path = path_text(file);
  sheet.plant_name = plant_box->plant_name();
  if (const auto problem = run_plant_sheet(*plant, sheet)) {
    report(qt_text(chinese_message_of(*problem)));
    return false;
  }
  statusBar()->showMessage(QStringLiteral("已保存 %1").arg(file));
  return true;
}

void BillsWindow::print_notices() {
  if (!shown_ || !shown_->month) return;
  auto notices = billed_month_notices(shown_asked_->request, *shown_->month);
  if (const auto* problem = std::get_if<Problem>(&notices)) {
    report(qt_text(chinese_message_of(*problem)));
    return;
  }
  const NoticesParts& parts = std::get<NoticesParts>(notices);
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(QStringLiteral("打印缴费通知单"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&parts](QPrinter* target) { paint_notices(parts, *target); });
  preview.exec();
}

void BillsWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void BillsWindow::dropEvent(QDropEvent* event) {
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // Dropped on a file's box, the file is that one; elsewhere the usage table, then the models.
  QWidget* target = childAt(event->position().toPoint());
  if (files.size() == 1 && (target == models_box || target == models_button)) {
    open_models(files[0]);
  } else if (files.size() == 1 && plant_box->isAncestorOf(target)) {
    open_plant_table(files[0]);
  } else {
    if (files.size() > 1) models_box->setText(QDir::toNativeSeparators(files[1]));
    open_usage(files[0]);
  }
}

void BillsWindow::closeEvent(QCloseEvent* event) {
  run_.cancel();
  QMainWindow::closeEvent(event);
}

}  // namespace acfee::bills
