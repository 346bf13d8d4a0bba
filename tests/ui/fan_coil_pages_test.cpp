// The two fan-coil pages through the real wizard: the prices of one model from the fees as the
// result page shows them, the focus orders, what Back keeps and what it recomputes, rejections,
// and a product beyond range.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "model/no_result.h"
#include "tests/ui/gui_test_support.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

using testing::WorkedExample;

// Both tests that compare this title type the model as " FP-68 ", so a match also shows that the
// price page drops the surrounding spaces.
const QString fp68_caption = QStringLiteral(u"FP-68型风机盘管的时间单价：");

QString message_text(NoResult reason) {
  return qt_text(no_result_message(reason));
}

// From a fresh wizard to Frm_fpcs, with the two fees on frm_dj typed over.
Frm_fpcs* open_parameter_page(Wizard& wizard, const QString& usage_fee, const QString& base_fee,
                              bool by_area = false) {
  WorkedExample example;
  example.by_area = by_area;
  wizard.start();
  testing::walk_to_result_page(wizard, example);
  frm_dj* result_page = wizard.page<frm_dj>();
  testing::type_into(result_page->Txt1[0], usage_fee);
  testing::type_into(result_page->Txt1[1], base_fee);
  // click() records a failure for a hidden or disabled control, so the order counts: the box is
  // ticked first, and nxt must be usable by the time it is clicked.
  testing::click(result_page->Chk);
  testing::click(result_page->nxt);
  return wizard.page<Frm_fpcs>();
}

void type_parameters(Frm_fpcs* page, const QString& model, const QString& high,
                     const QString& middle, const QString& low) {
  testing::type_into(page->Txt[0], model);
  testing::type_into(page->Txt[1], high);
  testing::type_into(page->Txt[2], middle);
  testing::type_into(page->Txt[3], low);
}

// Next on Frm_fpcs that its check accepts; returns the price page it opened.
Frm_fpdj* accept_parameters(Wizard& wizard) {
  // If a dialog does appear, it has already been dismissed and recorded as a failure; the null
  // returned then makes the caller's QVERIFY stop the test before it reads the price page.
  const bool quiet =
      testing::expect_no_message_box([&] { testing::click(wizard.page<Frm_fpcs>()->next); });
  return quiet ? wizard.page<Frm_fpdj>() : nullptr;
}

// Compares as text and not as numbers, so the count of decimals matters too: "39.60" and "39.6"
// would differ.
QStringList prices_of(const Frm_fpdj* page) {
  return {page->Txt[0]->text(), page->Txt[1]->text(), page->Txt[2]->text(), page->Txt[3]->text()};
}

}  // namespace

// Every test builds its own Wizard and walks it from the first page, so the tests share no pages
// and can run alone. QtTest finds the private slots by name; a slot ending in _data supplies the
// rows for the test named before the suffix.
class FanCoilPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void prices_come_from_the_fees_as_shown_data() {
    QTest::addColumn<QString>("usage_fee");
    QTest::addColumn<QString>("base_fee");
    QTest::addColumn<bool>("by_area");
    QTest::addColumn<QStringList>("prices");  // high, middle, low, monthly base fee
    // The powers typed in this test are 4.2, 3.3 and 2.4. Times the usage fee 0.681 they give
    // 2.8602, 2.2473 and 1.6344, shown with at most three decimals as 2.86, 2.247 and 1.634. The
    // base fee goes with the middle power: 4.25 × 3.3 = 14.025.
    QTest::newRow("per kW") << "0.681"
                            << "4.25" << false << QStringList{"2.86", "2.247", "1.634", "14.025"};
    // The usage prices do not depend on the charging basis. The base fee comes to ten times 1.20 ×
    // 3.3 here, and it keeps two decimals although the last is a zero.
    QTest::newRow("per square metre")
        << "0.681"
        << "1.20" << true << QStringList{"2.86", "2.247", "1.634", "39.60"};
    // The leading number counts and the rest is ignored: 0.7 × 4.2 = 2.94. The power boxes are
    // stricter, as the rejection of "4.2kW" further down shows.
    QTest::newRow("fee with a unit typed after it")
        << QStringLiteral(u"0.7元") << "4.25" << false
        << QStringList{"2.94", "2.31", "1.68", "14.025"};
    // A fee without a leading number, or an empty one, counts as zero and raises no message.
    QTest::newRow("fees typed over with words")
        << "abc"
        << "" << false << QStringList{"0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("negative fees are not clamped")
        << "-1"
        << "-2" << false << QStringList{"-4.20", "-3.30", "-2.40", "-6.60"};
  }
  void prices_come_from_the_fees_as_shown() {
    QFETCH(QString, usage_fee);
    QFETCH(QString, base_fee);
    QFETCH(bool, by_area);
    Wizard wizard;
    Frm_fpcs* parameters = open_parameter_page(wizard, usage_fee, base_fee, by_area);
    QVERIFY(parameters);
    type_parameters(parameters, " FP-68 ", "4.2", "3.3", "2.4");
    Frm_fpdj* prices = accept_parameters(wizard);
    QVERIFY(prices);
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::Frm_fpdj});
    QCOMPARE(prices->Frame->title(), fp68_caption);
    QTEST(prices_of(prices), "prices");
  }

  void the_parameter_page_opens_empty_with_the_focus_on_the_model() {
    Wizard wizard;
    Frm_fpcs* page = open_parameter_page(wizard, "0.681", "4.25");
    for (const QLineEdit* box : page->Txt) QVERIFY(box->text().isEmpty());
    QCOMPARE(static_cast<QWidget*>(testing::focused_widget()), page->Txt[0]);
    // The walk starts on the model box, which therefore comes last: seven Tabs through seven
    // controls must lead back to it, so the order closes into a loop.
    const std::vector<QWidget*> order{page->Txt[1], page->Txt[2], page->Txt[3], page->back,
                                      page->exit,   page->next,   page->Txt[0]};
    QCOMPARE(testing::tab_walk(7), order);
  }

  void the_price_page_opens_with_the_focus_on_back() {
    Wizard wizard;
    type_parameters(open_parameter_page(wizard, "0.681", "4.25"), "FP-68", "4.2", "3.3", "2.4");
    Frm_fpdj* page = accept_parameters(wizard);
    QVERIFY(page);
    QCOMPARE(static_cast<QWidget*>(testing::focused_widget()), page->back);
    const std::vector<QWidget*> order{page->exit,   page->Txt[0], page->Txt[1],
                                      page->Txt[2], page->Txt[3], page->back};
    QCOMPARE(testing::tab_walk(6), order);
  }

  // nxt only hides the result page, so Back finds it as it was left.
  void back_from_the_parameter_page_keeps_the_result_page() {
    Wizard wizard;
    Frm_fpcs* parameters = open_parameter_page(wizard, "0.681", "4.25");
    frm_dj* result_page = wizard.page<frm_dj>();
    testing::click(parameters->back);
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::frm_dj});
    // Comparing the pointers shows that this is the same page object, not a new one filled with
    // the same texts.
    QCOMPARE(wizard.page<frm_dj>(), result_page);
    QCOMPARE(result_page->Txt1[0]->text(), QString("0.681"));
    QCOMPARE(result_page->Txt1[1]->text(), QString("4.25"));
    QVERIFY(result_page->Chk->isChecked());
    QVERIFY(result_page->nxt->isVisible());
  }

  // Back closes the price page; the parameters live on, and Next computes from the new ones.
  void back_from_the_price_page_then_next_computes_afresh() {
    Wizard wizard;
    Frm_fpcs* parameters = open_parameter_page(wizard, "0.681", "4.25");
    type_parameters(parameters, " FP-68 ", "4.2", "3.3", "2.4");
    Frm_fpdj* prices = accept_parameters(wizard);
    QVERIFY(prices);
    testing::click(prices->back);
    QVERIFY(!wizard.page<Frm_fpdj>());
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::Frm_fpcs});
    QCOMPARE(parameters->Txt[0]->text(), QString(" FP-68 "));
    QCOMPARE(parameters->Txt[3]->text(), QString("2.4"));

    // Changing the middle power alone must move two prices: 0.681 × 4 = 2.724, and the base fee
    // 4.25 × 4 = 17.00. The 4 stays between the low 2.4 and the high 4.2, so the check accepts it.
    testing::type_into(parameters->Txt[2], "4");
    prices = accept_parameters(wizard);
    QVERIFY(prices);
    QCOMPARE(prices_of(prices), (QStringList{"2.86", "2.724", "1.634", "17.00"}));
  }

  void a_rejected_next_stays_on_the_parameter_page_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("message");
    // Index into Txt of the box that the message is about and that must get the focus: 0 model, 1
    // high, 2 middle, 3 low.
    QTest::addColumn<int>("focus_index");
    QTest::newRow("blank model") << "   "
                                 << "4.2"
                                 << "3.3"
                                 << "2.4" << QStringLiteral(u"请填写风机盘管型号！") << 0;
    QTest::newRow("high power not a number")
        << "FP-68"
        << "4.2kW"
        << "3.3"
        << "2.4" << QStringLiteral(u"风机盘管高档热功率请填写数值！") << 1;
    QTest::newRow("middle above high")
        << "FP-68"
        << "3"
        << "3.3"
        << "2.4" << QStringLiteral(u"风机盘管中档热功率不能大于高档热功率！") << 2;
    QTest::newRow("low above middle")
        << "FP-68"
        << "4.2"
        << "3.3"
        << "3.4" << QStringLiteral(u"风机盘管低档热功率不能大于中档热功率！") << 3;
  }
  void a_rejected_next_stays_on_the_parameter_page() {
    QFETCH(QString, model);
    QFETCH(QString, high);
    QFETCH(QString, middle);
    QFETCH(QString, low);
    QFETCH(int, focus_index);
    Wizard wizard;
    Frm_fpcs* page = open_parameter_page(wizard, "0.681", "4.25");
    type_parameters(page, model, high, middle, low);
    const auto prompt = testing::expect_message_box([&] { testing::click(page->next); });
    QVERIFY(prompt);
    QTEST(*prompt, "message");
    QVERIFY(!wizard.page<Frm_fpdj>());
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::Frm_fpcs});
    QCOMPARE(static_cast<QWidget*>(testing::focused_widget()),
             page->Txt[static_cast<std::size_t>(focus_index)]);
    // A rejection must not clear or tidy what was typed; the blank model still has its three
    // spaces.
    QCOMPARE(page->Txt[0]->text(), model);
    QCOMPARE(page->Txt[3]->text(), low);
  }

  // Powers and fees of absurd size pass every check, but their products overflow: the page
  // names the model, says so, and shows no prices.
  void a_product_beyond_range_shows_a_message_and_no_prices() {
    // 1e300 still fits a double, whose limit is about 1.8e308, but the product of two such
    // numbers, 1e600, does not.
    const QString huge = "1" + QString(300, '0');
    Wizard wizard;
    QSignalSpy finished(&wizard, &Wizard::finished);
    Frm_fpcs* parameters = open_parameter_page(wizard, huge, huge);
    type_parameters(parameters, " FP-68 ", huge, huge, huge);
    // Unlike a rejection, this message does not hold the user on the parameter page: the price
    // page opens all the same, with empty boxes, and the program goes on.
    const auto prompt = testing::expect_message_box([&] { testing::click(parameters->next); });
    QCOMPARE(prompt, std::optional<QString>(message_text(NoResult::out_of_range)));
    Frm_fpdj* prices = wizard.page<Frm_fpdj>();
    QVERIFY(prices);
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::Frm_fpdj});
    QCOMPARE(prices->Frame->title(), fp68_caption);
    QCOMPARE(prices_of(prices), (QStringList{"", "", "", ""}));
    QCOMPARE(finished.count(), 0);
  }

  void exit_from_the_price_page_ends_the_program() {
    Wizard wizard;
    // The spy exists before the wizard starts, so a finished signal sent too early would be
    // counted as well and spoil the count of one.
    QSignalSpy finished(&wizard, &Wizard::finished);
    type_parameters(open_parameter_page(wizard, "0.681", "4.25"), "FP-68", "4.2", "3.3", "2.4");
    Frm_fpdj* prices = accept_parameters(wizard);
    QVERIFY(prices);
    testing::click(prices->exit);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!wizard.has_pages());
  }
};

}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::FanCoilPagesTest)
#include "fan_coil_pages_test.moc"
