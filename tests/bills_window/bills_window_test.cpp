// The bills window, offscreen: a month opened shows what acfee-calc bills from the same files,
// a plant chosen by name in a plant table is the one acfee-calc --plant-table --plant takes (or
// refused with its words), a bad row is marked and listed, a save writes the command line's bytes,
// the notices are written as PDF, a long month is cancelled with nothing shown, and a table that
// cannot be read is reported in a message box.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bills_window/bills_model.h"
#include "bills_window/bills_window.h"
#include "bills_window/plant_box.h"
#include "bills_window/settlement_panel.h"
#include "cli/acfee_calc.h"
#include "ui/toolkit.h"

namespace acfee::bills {

namespace {

const std::vector<std::string> worked_plant{
    "--cooling-pump-kw",   "30",   "--chilled-pump-kw",   "37",    "--cooling-tower-kw", "11",
    "--chiller-input-kw",  "200",  "--power-price",       "0.8",   "--staff-wages",      "24000",
    "--work-days",         "30",   "--operating-profit",  "5000",  "--makeup-water",     "300",
    "--water-price",       "3",    "--depreciation",      "10000", "--maintenance-fund", "3000",
    "--management-profit", "2000", "--chiller-output-kw", "700",   "--served-area",      "10000",
    "--metered-percent",   "70"};

struct CalcRun {
  int status;
  std::string out;
  std::string err;
};

CalcRun acfee_calc(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "acfee-calc");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = run_acfee_calc(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

std::string bytes_of(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A message's words apart from how it names `file` (as given, or as the window shows files, with
// the system's separators): the reason before it, what follows it.
QStringList words_past(QString message, QString file) {
  if (!message.contains(file)) file = QDir::toNativeSeparators(file);
  const qsizetype at = message.indexOf(file);
  if (at < 0) return {message};
  QString after = message.mid(at + file.size()).trimmed();
  for (const QString& mark : {QStringLiteral("”"), QStringLiteral("："), QStringLiteral("中")}) {
    if (after.startsWith(mark)) after.remove(0, mark.size());
  }
  const QString before = message.left(at);
  return {before.left(before.lastIndexOf(QLatin1Char('\n')) + 1), after};
}

void append(const QString& file, const std::string& text) {
  std::ofstream(file.toStdString(), std::ios::binary | std::ios::app) << text;
}

// Runs `action`, which must open a message box; returns its text after pressing its button.
std::optional<QString> message_box_after(const std::function<void()>& action) {
  std::optional<QString> text;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    box->button(QMessageBox::Ok)->click();
    poll.stop();
  });
  poll.start();
  action();
  if (!QTest::qWaitFor([&] { return text.has_value(); }, 10000)) return std::nullopt;
  return text;
}

}  // namespace

class BillsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void showsTheMonthAcfeeCalcBills();
  void choosesAPlantAsAcfeeCalcDoes();
  void marksAndListsABadRow();
  void wordsTheMonthInChinese();
  void typedFeesHaveNoCost();
  void writesTheNoticesAsPdf();
  void cancelsALongMonth();
  void reportsATableThatCannotBeRead();

 private:
  // A window showing the worked month from the plant table's 示例.
  void open_worked_month(BillsWindow& window);
  QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir folder_;
};

void BillsWindowTest::initTestCase() {
  QVERIFY(folder_.isValid());
  // The settings of these windows are the test's own.
  qputenv("XDG_CONFIG_HOME", folder_.filePath("config").toUtf8());
  ui::install_fonts();
  for (const auto& [option, name] :
       std::vector<std::pair<std::string, const char*>>{{"--table-template", "plants.csv"},
                                                        {"--bills-template", "usage.csv"},
                                                        {"--models-template", "models.csv"}}) {
    QCOMPARE(acfee_calc({option, path(name).toStdString()}).status, 0);
  }
  append(path("usage.csv"), "1-103,书房,FP-68,1,-5,0,0,,,\n");
}

void BillsWindowTest::init() {
  QFile::remove(path("window.csv"));
  QFile::remove(path("calc.csv"));
}

void BillsWindowTest::open_worked_month(BillsWindow& window) {
  window.show();
  window.month_box->setDate(QDate(2025, 3, 1));
  window.open_plant_table(path("plants.csv"));
  QCOMPARE(window.plant_box->plant_names->currentText(), QStringLiteral("示例"));
  window.models_box->setText(path("models.csv"));
  QSignalSpy shown(&window, &BillsWindow::month_shown);
  window.open_usage(path("usage.csv"));
  QVERIFY(shown.wait(10000));
  QVERIFY(window.outcome() != nullptr);
}

void BillsWindowTest::showsTheMonthAcfeeCalcBills() {
  BillsWindow window;
  open_worked_month(window);
  std::vector<std::string> arguments{"--bills",           path("usage.csv").toStdString(),
                                     "--fan-coil-models", path("models.csv").toStdString(),
                                     "--month",           "2025-03",
                                     "--output",          path("calc.csv").toStdString()};
  arguments.insert(arguments.end(), worked_plant.begin(), worked_plant.end());
  const CalcRun calc = acfee_calc(arguments);
  QVERIFY2(calc.status == 2, calc.err.c_str());  // one bill not issued

  // The totals shown are the command line's.
  for (const char* caption : {"收费总计", "基本费合计", "使用费合计", "本月成本（核算）"}) {
    const QString figure = window.settlement_panel->figure_text(QString::fromUtf8(caption));
    QVERIFY2(!figure.isEmpty(), caption);
    const std::string line = std::string(caption) + "：" + figure.toStdString() + " 元\n";
    QVERIFY2(calc.out.find(line) != std::string::npos, line.c_str());
  }
  // So are the bills, byte for byte in the saved table.
  QVERIFY(window.save_bills_to(path("window.csv")));
  QCOMPARE(bytes_of(path("window.csv")), bytes_of(path("calc.csv")));
  QCOMPARE(window.bills_view->model()->rowCount(), 4);
  QVERIFY(window.plant_box->fees_in_force->text().contains(QStringLiteral("元/KWh")));
}

void BillsWindowTest::choosesAPlantAsAcfeeCalcDoes() {
  // The template's header and its 示例, then plants that differ from it: fees typed over (which
  // the table run leaves to the result page), another basis, a field its page turns away, a name
  // on two rows.
  const std::string plants = bytes_of(path("plants.csv"));
  const std::string header = plants.substr(0, plants.find('\n') + 1);
  const std::string row = plants.substr(header.size());
  const auto renamed = [&](const std::string& name, const std::string& tail) {
    std::string cells = row.substr(row.find(','));  // from the 冷却水泵输入总功率 on
    cells = cells.substr(0, cells.rfind(",按能量取基本费"));
    return name + cells + tail + "\n";
  };
  const QString table = path("saved plants.csv");
  std::ofstream(table.toStdString(), std::ios::binary)
      << header << row << renamed("一号楼", ",按能量取基本费,FP-68,4.2,3.3,2.4,0.95,15")
      << renamed("二号楼", ",按面积取基本费,FP-68,4.2,3.3,2.4,,0.5")
      << "三号楼,30,37,11,200,,24000,30,5000,300,3,10000,3000,2000,700,10000,70,按能量取基本费\n"
      << renamed("四号楼", ",按能量取基本费,,,,,,") << renamed("四号楼", ",按能量取基本费,,,,,,");

  struct Case {
    const char* plant;
    bool priced;            // else refused, with the command line's message
    const char* fee_shown;  // a fee typed over, shown in force
  };
  qputenv("LC_ALL", "zh_CN.UTF-8");  // acfee-calc's own messages in the window's language
  for (const Case& c :
       {Case{"示例", true, ""}, Case{"一号楼", true, "0.95"}, Case{"二号楼", true, "0.5"},
        Case{"三号楼", false, ""}, Case{"四号楼", false, ""}}) {
    QFile::remove(path("window.csv"));
    QFile::remove(path("calc.csv"));
    const CalcRun calc = acfee_calc(
        {"--bills", path("usage.csv").toStdString(), "--fan-coil-models",
         path("models.csv").toStdString(), "--month", "2025-03", "--plant-table",
         table.toStdString(), "--plant", c.plant, "--output", path("calc.csv").toStdString()});
    BillsWindow window;
    window.show();
    window.month_box->setDate(QDate(2025, 3, 1));
    window.open_plant_table(table);
    QCOMPARE(window.plant_box->plant_names->count(), 5);  // each name once
    window.plant_box->plant_names->setCurrentText(QString::fromUtf8(c.plant));
    window.models_box->setText(path("models.csv"));
    if (!c.priced) {
      QVERIFY2(calc.status != 0 && calc.status != 2, c.plant);
      const auto text = message_box_after([&] { window.open_usage(path("usage.csv")); });
      QVERIFY2(text.has_value(), c.plant);
      // The same words, the file named as each front names it.
      QCOMPARE(words_past(*text, table), words_past(QString::fromStdString(calc.err), table));
      QVERIFY(window.outcome() == nullptr);
      continue;
    }
    QVERIFY2(calc.status == 2, calc.err.c_str());  // one bill not issued
    QSignalSpy shown(&window, &BillsWindow::month_shown);
    window.open_usage(path("usage.csv"));
    QVERIFY(shown.wait(10000));
    QVERIFY2(window.save_bills_to(path("window.csv")), c.plant);
    QCOMPARE(bytes_of(path("window.csv")), bytes_of(path("calc.csv")));
    for (const char* caption : {"收费总计", "本月成本（核算）"}) {
      const QString figure = window.settlement_panel->figure_text(QString::fromUtf8(caption));
      const std::string line = std::string(caption) + "：" + figure.toStdString() + " 元\n";
      QVERIFY2(calc.out.find(line) != std::string::npos, line.c_str());
    }
    QVERIFY(window.plant_box->fees_in_force->text().contains(QString::fromUtf8(c.fee_shown)));
  }
  qunsetenv("LC_ALL");
}

void BillsWindowTest::marksAndListsABadRow() {
  BillsWindow window;
  open_worked_month(window);
  const QAbstractItemModel* bills = window.bills_view->model();
  const int last = bills->rowCount() - 1;
  QCOMPARE(bills->index(last, 0).data().toString(), QStringLiteral("1-103"));
  QCOMPARE(bills->index(last, 6).data().toString(), QStringLiteral("未开具"));
  QVERIFY(bills->index(last, 0).data(Qt::ForegroundRole).isValid());
  QVERIFY(!bills->index(0, 0).data(Qt::ForegroundRole).isValid());

  const QAbstractItemModel* problems = window.problems_view->model();
  QCOMPARE(problems->rowCount(), 1);
  QCOMPARE(problems->index(0, 1).data().toInt(), 6);
  QCOMPARE(problems->index(0, 3).data().toString(), QStringLiteral("1-103"));
  window.problems_view->setCurrentIndex(problems->index(0, 0));
  QVERIFY(window.where_label->text().contains(QStringLiteral("第 6 行")));

  window.not_issued_only->setChecked(true);
  QCOMPARE(bills->rowCount(), 1);
  window.not_issued_only->setChecked(false);
  window.user_filter->setText(QStringLiteral("1-10"));
  QCOMPARE(bills->rowCount(), 3);
}

void BillsWindowTest::wordsTheMonthInChinese() {
  // The usage table of Chinese headings: its reasons, a table refused and a file not written are
  // worded in Chinese, with no English word left in them.
  const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
  const auto chinese = [&](const QString& text) {
    QString words = text;
    // The file names are the test's own, as given or as the window shows them.
    for (const QString& folder : {folder_.path(), QDir::toNativeSeparators(folder_.path())}) {
      words.remove(QRegularExpression(QRegularExpression::escape(folder) + "[/\\\\][a-z. ]*"));
    }
    return !words.isEmpty() && !words.contains(english);
  };
  BillsWindow window;
  open_worked_month(window);
  const QAbstractItemModel* bills = window.bills_view->model();
  const int last = bills->rowCount() - 1;
  QCOMPARE(bills->headerData(7, Qt::Horizontal).toString(), QStringLiteral("说明"));
  for (const QString& text : {bills->index(last, 7).data().toString(),
                              bills->index(last, 0).data(Qt::ToolTipRole).toString()}) {
    QVERIFY2(chinese(text), qPrintable(text));
  }
  const QAbstractItemModel* problems = window.problems_view->model();
  QCOMPARE(problems->headerData(1, Qt::Horizontal).toString(), QStringLiteral("行"));
  QCOMPARE(problems->headerData(2, Qt::Horizontal).toString(), QStringLiteral("列"));
  QCOMPARE(problems->index(0, 2).data().toString(), QStringLiteral("高档时间"));
  for (const QString& text : {problems->index(0, 4).data().toString(),
                              problems->index(0, 0).data(Qt::ToolTipRole).toString()}) {
    QVERIFY2(chinese(text), qPrintable(text));
  }

  std::ofstream(path("headless.csv").toStdString(), std::ios::binary) << "";
  const auto unread = message_box_after([&] { window.open_usage(path("headless.csv")); });
  QVERIFY2(unread && chinese(*unread), unread ? qPrintable(*unread) : "headless.csv");
  // A file that is not there, and a folder given as a table: the system's reason in Chinese.
  for (const char* name : {"missing.csv", "folder.csv"}) {
    if (std::string_view(name) == "folder.csv") QDir(folder_.path()).mkdir(name);
    const auto refused = message_box_after([&] { window.open_usage(path(name)); });
    QVERIFY2(refused && chinese(*refused), refused ? qPrintable(*refused) : name);
  }
  // A table the reader cannot take: its reason too, not the English beside the Chinese caption.
  std::ofstream(path("bytes.csv").toStdString(), std::ios::binary) << "用户\n\xFF\xFF\n";
  const auto bytes = message_box_after([&] { window.open_usage(path("bytes.csv")); });
  // (A build without a GB18030 converter, the Windows one, says why it reads only UTF-8.)
  QVERIFY2(
      bytes &&
          (bytes->contains(QStringLiteral("第 2 行：有既不是 UTF-8 也不是 GB18030 的字节")) ||
           bytes->contains(QStringLiteral("第 2 行：不是 UTF-8，而本系统没有 GB18030 转换器"))),
      bytes ? qPrintable(*bytes) : "bytes.csv");
  QDir(folder_.path()).mkdir(QStringLiteral("saved.csv"));  // a file that cannot be written
  const auto unwritten = message_box_after([&] { window.save_bills_to(path("saved.csv")); });
  QVERIFY2(unwritten && chinese(*unwritten), unwritten ? qPrintable(*unwritten) : "saved.csv");
}

void BillsWindowTest::typedFeesHaveNoCost() {
  BillsWindow window;
  window.show();
  window.plant_box->typed_option->setChecked(true);
  window.plant_box->usage_fee_box->setText(QStringLiteral("0.6"));
  window.plant_box->base_fee_box->setText(QStringLiteral("12"));
  window.models_box->setText(path("models.csv"));
  QSignalSpy shown(&window, &BillsWindow::month_shown);
  window.open_usage(path("usage.csv"));
  QVERIFY(shown.wait(10000));
  QCOMPARE(window.settlement_panel->figure_text(QStringLiteral("本月成本（核算）")),
           QStringLiteral("—"));
  QVERIFY(!window.settlement_panel->figure_text(QStringLiteral("收费总计")).isEmpty());
}

void BillsWindowTest::writesTheNoticesAsPdf() {
  BillsWindow window;
  open_worked_month(window);
  QSignalSpy saved(&window, &BillsWindow::notices_saved);
  window.save_notices_pdf_to(path("notices.pdf"));
  QVERIFY(saved.wait(20000));
  QCOMPARE(saved.front().front().toBool(), true);
  QVERIFY(bytes_of(path("notices.pdf")).starts_with("%PDF-"));
}

void BillsWindowTest::cancelsALongMonth() {
  const QString usage = path("long.csv");
  {
    std::ofstream out(usage.toStdString(), std::ios::binary);
    out << "用户,房间/编号,风机盘管型号,台数,高档时间,中档时间,低档时间\n";
    for (int row = 0; row < 400'000; ++row) out << "U" << row % 1000 << ",r,FP-68,1,1,2,3\n";
  }
  BillsWindow window;
  window.show();
  window.open_plant_table(path("plants.csv"));
  window.models_box->setText(path("models.csv"));
  QSignalSpy shown(&window, &BillsWindow::month_shown);
  QSignalSpy progressed(window.progress, &QProgressBar::valueChanged);
  window.open_usage(usage);
  QVERIFY(window.progress->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(window.progress->value() > 0, 10000);
  QTest::mouseClick(window.cancel_button, Qt::LeftButton);
  QVERIFY(shown.wait(10000));
  QVERIFY(window.outcome() == nullptr);  // nothing of the cancelled month is shown
  QCOMPARE(window.bills_view->model()->rowCount(), 0);
  QVERIFY(!window.progress->isVisible());
  QVERIFY(!window.save_bills_action->isEnabled());
}

void BillsWindowTest::reportsATableThatCannotBeRead() {
  BillsWindow window;
  open_worked_month(window);
  const int bills = window.bills_view->model()->rowCount();
  QFile bad(path("bad.csv"));
  QVERIFY(bad.open(QIODevice::WriteOnly));
  bad.write("用户,上月读数数\n1,2\n");
  bad.close();
  for (const QString& file : {path("missing.csv"), path("bad.csv")}) {
    QSignalSpy shown(&window, &BillsWindow::month_shown);
    const auto text = message_box_after([&] { window.open_usage(file); });
    QVERIFY(text && text->contains(QFileInfo(file).fileName()));
    QVERIFY(shown.count() > 0 || shown.wait(10000));
    // The month shown before stays whole.
    QCOMPARE(window.bills_view->model()->rowCount(), bills);
  }
}

}  // namespace acfee::bills

QTEST_MAIN(acfee::bills::BillsWindowTest)
#include "bills_window_test.moc"
