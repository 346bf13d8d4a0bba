// The result page through the real wizard: the recommended fees of whole plants, the check box
// that reveals nxt, the focus order, recomputation after Back, and a calculation without result.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "model/no_result.h"
#include "tests/ui/gui_test_support.h"
#include "ui/frm_dj.h"
#include "ui/frm_n_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

using testing::WorkedExample;

const QString usage_unit = QStringLiteral(u"元/KWh");
const QString per_kw = QStringLiteral(u"元/月·KW");
const QString per_square_metre = QStringLiteral(u"元/月·平方米");

// Takes the wording from the model instead of repeating it, so the test checks which reason
// reaches the user and survives a change of the text.
QString message_text(NoResult reason) {
  return qt_text(no_result_message(reason));
}

// A started wizard showing frm_dj for `example`.
frm_dj* open_result_page(Wizard& wizard, const WorkedExample& example = {}) {
  // `wizard` must be new, as it is started here. The result is null if the walk did not get as far
  // as the result page.
  wizard.start();
  testing::walk_to_result_page(wizard, example);
  return wizard.page<frm_dj>();
}

}  // namespace

class ResultPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void shows_the_fees_of_a_plant_data() {
    // Fees are held as text because the exact figures shown are tested, decimals included: "2.00"
    // would not match "2.000".
    QTest::addColumn<QString>("metered_percent");
    QTest::addColumn<bool>("by_area");
    QTest::addColumn<QString>("usage_fee");
    QTest::addColumn<QString>("base_fee");
    QTest::addColumn<QString>("base_fee_unit");
    // The usage fee follows the metered share: 0.932 when all is metered, 0.932 * 0.70 = 0.652
    // here and 0.932 * 0.60 = 0.559 at the least. The base fee moves the other way, from 28.571 to
    // 62.118 and 73.301. Choosing the area changes the base fee and its unit but not the usage
    // fee.
    QTest::newRow("worked example per kW") << "70" << false << "0.652"
                                           << "62.118" << per_kw;
    QTest::newRow("worked example per square metre") << "70" << true << "0.652"
                                                     << "4.348" << per_square_metre;
    QTest::newRow("all metered per kW") << "100" << false << "0.932"
                                        << "28.571" << per_kw;
    QTest::newRow("all metered per square metre") << "100" << true << "0.932"
                                                  << "2.00" << per_square_metre;
    QTest::newRow("least metered per kW") << "60" << false << "0.559"
                                          << "73.301" << per_kw;
  }
  void shows_the_fees_of_a_plant() {
    QFETCH(QString, metered_percent);
    QFETCH(bool, by_area);
    WorkedExample example;
    example.metered_percent = metered_percent;
    example.by_area = by_area;
    Wizard wizard;
    frm_dj* page = open_result_page(wizard, example);
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QTEST(page->Txt1[0]->text(), "usage_fee");
    QTEST(page->Txt1[1]->text(), "base_fee");
    QCOMPARE(page->Label3[0]->text(), usage_unit);
    QTEST(page->Label3[1]->text(), "base_fee_unit");
  }

  void money_figures_of_zero_give_zero_fees() {
    WorkedExample example;
    // chiller_output_kw and served_area keep their example values, so this is a calculation whose
    // fees are zero, not one without a result.
    example.cooling_pump_kw = example.chilled_pump_kw = example.cooling_tower_kw =
        example.chiller_input_kw = example.power_price = "0";
    example.staff_wages = example.operating_profit = example.makeup_water = example.water_price =
        "0";
    example.depreciation = example.maintenance_fund = example.management_profit = "0";
    Wizard wizard;
    frm_dj* page = open_result_page(wizard, example);
    QCOMPARE(page->Txt1[0]->text(), QString("0.00"));
    QCOMPARE(page->Txt1[1]->text(), QString("0.00"));
  }

  void opens_with_nxt_hidden_and_the_focus_in_the_usage_fee() {
    Wizard wizard;
    frm_dj* page = open_result_page(wizard);
    QVERIFY(!page->Chk->isChecked());
    QVERIFY(!page->nxt->isVisible());
    QCOMPARE(testing::focused_widget(), page->Txt1[0]);
    // Starts with the control after the focused one and ends back on it, so five steps cover the
    // whole ring. The hidden nxt must not take a step.
    const std::vector<QWidget*> hidden_nxt{page->Txt1[1], page->back, page->Chk, page->exit,
                                           page->Txt1[0]};
    QCOMPARE(testing::tab_walk(5), hidden_nxt);

    testing::click(page->Chk);
    // The click may have moved the focus, so it is put back to make both walks start from the same
    // control.
    page->Txt1[0]->setFocus();
    const std::vector<QWidget*> shown_nxt{page->Txt1[1], page->back, page->Chk,
                                          page->exit,    page->nxt,  page->Txt1[0]};
    QCOMPARE(testing::tab_walk(6), shown_nxt);
  }

  void the_check_box_alone_shows_and_hides_nxt() {
    Wizard wizard;
    frm_dj* page = open_result_page(wizard);
    // A typed fee makes an unwanted recalculation visible: if ticking the box computed again, 70.5
    // would turn back into 62.118.
    testing::type_into(page->Txt1[1], "70.5");
    for (const bool ticked : {true, false, true}) {
      testing::click(page->Chk);
      QCOMPARE(page->Chk->isChecked(), ticked);
      QCOMPARE(page->nxt->isVisible(), ticked);
      QCOMPARE(page->Txt1[0]->text(), QString("0.652"));
      QCOMPARE(page->Txt1[1]->text(), QString("70.5"));
      QCOMPARE(page->Label3[1]->text(), per_kw);
    }
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::frm_dj});
  }

  // Back closes the page, so the next visit computes afresh from the basis chosen then, and
  // whatever was typed over or ticked is gone.
  void back_then_next_computes_afresh() {
    Wizard wizard;
    frm_dj* page = open_result_page(wizard);
    testing::type_into(page->Txt1[0], "9.99");
    testing::click(page->Chk);
    testing::click(page->back);
    // The page object is gone, so `page` must not be used again until it is fetched anew below.
    QVERIFY(!wizard.page<frm_dj>());
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::Frm_n_dj});

    auto* output_page = wizard.page<Frm_n_dj>();
    // Changes the basis to the served area. The unchanged usage fee of 0.652 then proves that the
    // typed 9.99 was dropped, and 4.348 that the new basis was used.
    testing::click(output_page->Opt2);
    testing::type_into(output_page->Txt1[1], "10000");
    QVERIFY(testing::expect_no_message_box([&] { testing::click(output_page->next); }));
    page = wizard.page<frm_dj>();
    QVERIFY(page);
    QCOMPARE(page->Txt1[0]->text(), QString("0.652"));
    QCOMPARE(page->Txt1[1]->text(), QString("4.348"));
    QCOMPARE(page->Label3[1]->text(), per_square_metre);
    QVERIFY(!page->Chk->isChecked());
    QVERIFY(!page->nxt->isVisible());
  }

  // Figures far beyond any plant pass the page checks but overflow in the calculation: the page
  // says so and shows no figures, and the wizard carries on.
  void a_calculation_beyond_range_shows_a_message_and_no_figures() {
    // 1 followed by 300 zeros still fits a double, whose limit is about 1.8e308, so each figure
    // can be read as a number. The product of two of them, 1e600, does not fit.
    const QString huge = "1" + QString(300, '0');
    WorkedExample example;
    for (QString* figure :
         {&example.cooling_pump_kw, &example.chilled_pump_kw, &example.cooling_tower_kw,
          &example.chiller_input_kw, &example.power_price, &example.staff_wages,
          &example.operating_profit, &example.makeup_water, &example.water_price,
          &example.depreciation, &example.maintenance_fund, &example.management_profit,
          &example.chiller_output_kw, &example.served_area})
      *figure = huge;
    Wizard wizard;
    QSignalSpy finished(&wizard, &Wizard::finished);
    wizard.start();
    // The box appears during the walk, as the result page opens, so the whole walk has to run
    // inside the helper.
    const auto prompt =
        testing::expect_message_box([&] { testing::walk_to_result_page(wizard, example); });
    QCOMPARE(prompt, std::optional<QString>(message_text(NoResult::out_of_range)));

    frm_dj* page = wizard.page<frm_dj>();
    QVERIFY(page);
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{PageId::frm_dj});
    QCOMPARE(page->Txt1[0]->text(), QString());
    QCOMPARE(page->Txt1[1]->text(), QString());
    // The unit is still filled in although both fees stay empty.
    QCOMPARE(page->Label3[1]->text(), per_kw);
    QVERIFY(wizard.has_pages());
    QCOMPARE(finished.count(), 0);

    // The way on to the fan-coil pages stays open even without figures.
    testing::click(page->Chk);
    QVERIFY(page->nxt->isVisible());
  }

  void exit_ends_the_program() {
    Wizard wizard;
    // Connected before the wizard starts, so the count of 1 covers the whole run and would show a
    // second signal.
    QSignalSpy finished(&wizard, &Wizard::finished);
    frm_dj* page = open_result_page(wizard);
    testing::click(page->exit);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!wizard.has_pages());
  }
};

}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::ResultPageTest)
#include "result_page_test.moc"
