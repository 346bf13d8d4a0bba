// The five cost input pages through the real wizard: every rejection of Next, the opening focus
// and Tab order, the charging-basis options of Frm_n_dj, and texts that outlive Back and Next.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <array>
#include <utility>
#include <vector>

#include "tests/ui/gui_test_support.h"
#include "ui/frm.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_dj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

using testing::WorkedExample;

// page_names takes a list, so the id is wrapped in one and the single name taken back out.
QString name_of(PageId id) {
  return testing::page_names({id}).front();
}

// Comparing names instead of ids lets a failed QCOMPARE show which pages were visible.
QStringList names_of(const std::vector<PageId>& pages) {
  return testing::page_names(pages);
}

// Stepping by one relies on PageId listing the pages in wizard order without gaps. Inserting or
// moving an enumerator changes what the loops and the Back and Next checks below expect. There is
// no range check.
PageId after(PageId id) {
  return static_cast<PageId>(static_cast<std::size_t>(id) + 1);
}
// Must not be given the first enumerator, as the unsigned subtraction would wrap round. The
// callers here stop at Frm_d_dj or start from a later page.
PageId before(PageId id) {
  return static_cast<PageId>(static_cast<std::size_t>(id) - 1);
}

// What the tests need of any cost page: its Txt1 fields in index order and its buttons
// (Frm_d_dj has no Back).
struct CostPage {
  // The pointers are borrowed from the wizard's page. They remain usable while the page is merely
  // hidden, but not once the wizard has closed its pages, as Exit does.
  PageWindow* window = nullptr;
  // Position i holds Txt1(i), so lists of texts in the same order can be matched to the fields by
  // index.
  std::vector<QLineEdit*> fields;
  QPushButton* back = nullptr;
  QPushButton* next = nullptr;
  QPushButton* exit = nullptr;
};

// The iterator pair copies however many fields the page has, from two on Frm_s_dj to five on
// Frm_d_dj. Back is a parameter because a template reading page->back would not compile for
// Frm_d_dj.
template <class Page>
CostPage cost_page_of(Page* page, QPushButton* back) {
  return {page, {page->Txt1.begin(), page->Txt1.end()}, back, page->next, page->exit};
}

// The page must already have been created, since its members are read at once. Frm_n_dj is the
// default branch, so any id without a case is treated as that page.
CostPage cost_page(const Wizard& wizard, PageId id) {
  switch (id) {
    case PageId::Frm_d_dj:
      return cost_page_of(wizard.page<Frm_d_dj>(), nullptr);
    case PageId::Frm_r_dj:
      return cost_page_of(wizard.page<Frm_r_dj>(), wizard.page<Frm_r_dj>()->back);
    case PageId::Frm_s_dj:
      return cost_page_of(wizard.page<Frm_s_dj>(), wizard.page<Frm_s_dj>()->back);
    case PageId::Frm_qt_dj:
      return cost_page_of(wizard.page<Frm_qt_dj>(), wizard.page<Frm_qt_dj>()->back);
    default:
      return cost_page_of(wizard.page<Frm_n_dj>(), wizard.page<Frm_n_dj>()->back);
  }
}

// The focusable controls of a cost page, named as on the page.
std::vector<std::pair<QString, QWidget*>> named_controls(const Wizard& wizard, PageId id) {
  const CostPage page = cost_page(wizard, id);
  std::vector<std::pair<QString, QWidget*>> named;
  for (std::size_t i = 0; i < page.fields.size(); ++i)
    named.emplace_back(QStringLiteral("Txt1(%1)").arg(i), page.fields[i]);
  // Frm_d_dj passes null for Back. Leaving it out also keeps a null focus widget from matching an
  // entry and being reported as back(0).
  if (page.back) named.emplace_back(QStringLiteral("back(0)"), page.back);
  named.emplace_back(QStringLiteral("next(1)"), page.next);
  named.emplace_back(QStringLiteral("exit(2)"), page.exit);
  if (id == PageId::Frm_n_dj) {
    named.emplace_back(QStringLiteral("Opt1"), wizard.page<Frm_n_dj>()->Opt1);
    named.emplace_back(QStringLiteral("Opt2"), wizard.page<Frm_n_dj>()->Opt2);
  }
  return named;
}

// The texts follow the Txt1 indexes, not the order on the screen. On Frm_d_dj the price is shown
// at the top but is Txt1(4), so it comes last. fill and texts_of_fields depend on this order.
QStringList example_texts(PageId id, const WorkedExample& e) {
  switch (id) {
    case PageId::Frm_d_dj:
      return {e.cooling_pump_kw, e.chilled_pump_kw, e.cooling_tower_kw, e.chiller_input_kw,
              e.power_price};
    case PageId::Frm_r_dj:
      return {e.staff_wages, e.work_days, e.operating_profit};
    case PageId::Frm_s_dj:
      return {e.makeup_water, e.water_price};
    case PageId::Frm_qt_dj:
      return {e.depreciation, e.maintenance_fund, e.management_profit};
    default:
      return {e.chiller_output_kw, e.served_area, e.metered_percent};
  }
}

// Hidden fields are read too, so a comparison also covers the area text while its row is not
// shown.
QStringList texts_of_fields(const CostPage& page) {
  QStringList texts;
  for (const QLineEdit* field : page.fields) texts << field->text();
  return texts;
}

// Types into the visible fields only, as a user can; a hidden field keeps its text.
void fill(const CostPage& page, const QStringList& texts) {
  // The list may be shorter than the page's fields but not longer, because the index into fields
  // is not checked.
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QLineEdit* field = page.fields[static_cast<std::size_t>(i)];
    if (field->isVisible()) testing::type_into(field, texts[i]);
  }
}

// Starts the wizard, accepts the notice and fills every cost page before `target` with the
// worked example, pressing its Next, so that `target` is shown for the first time.
CostPage open_page(Wizard& wizard, PageId target) {
  // For Frm_s_dj this accepts the notice, then fills and leaves Frm_d_dj and Frm_r_dj. For
  // Frm_d_dj the loop body does not run. The target itself is left unfilled.
  wizard.start();
  testing::click(wizard.page<Frm>()->Command1);
  // The loop ends by meeting the target exactly, so the target must be Frm_d_dj or a page after
  // it.
  for (PageId id = PageId::Frm_d_dj; id != target; id = after(id)) {
    // The page is looked up inside the loop because it does not exist until Next on the page
    // before has been accepted.
    const CostPage page = cost_page(wizard, id);
    fill(page, example_texts(id, WorkedExample{}));
    testing::click(page.next);
  }
  return cost_page(wizard, target);
}

}  // namespace

// Each test drives a Wizard of its own through clicks and typed text, so the tests can run alone
// or in any order. A slot ending in _data supplies the rows for the slot of the same name without
// that ending.
class CostPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  // Each row gives the texts, the one message expected and the Txt1 index that must get the focus.
  // The fields checked before the wrong one hold valid values, otherwise their message would come
  // first.
  void next_rejects_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("by_area");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    const auto d = static_cast<int>(PageId::Frm_d_dj);
    const auto r = static_cast<int>(PageId::Frm_r_dj);
    const auto s = static_cast<int>(PageId::Frm_s_dj);
    const auto qt = static_cast<int>(PageId::Frm_qt_dj);
    const auto n = static_cast<int>(PageId::Frm_n_dj);
    // Texts in Txt1 index order; the area field of Frm_n_dj is hidden (and left empty) unless
    // the row charges by area.
    // clang-format off
    QTest::newRow("d all empty: first field, not the price above it") << d << false << QStringList{"", "", "", "", ""} << QStringLiteral(u"冷却水泵输入总功率请填写数值") << 0;
    QTest::newRow("d chilled pump a word") << d << false << QStringList{"30", "abc", "11", "200", "0.8"} << QStringLiteral(u"冷冻水泵输入总功率请填写数值") << 1;
    QTest::newRow("d cooling tower negative") << d << false << QStringList{"30", "37", "-3", "200", "0.8"} << QStringLiteral(u"冷却水塔输入总功率请填写数值") << 2;
    // A number followed by letters must be refused as a whole, not read as 12.
    QTest::newRow("d chiller input 12abc") << d << false << QStringList{"30", "37", "11", "12abc", "0.8"} << QStringLiteral(u"制冷主机输入总功率请填写数值") << 3;
    QTest::newRow("d price empty") << d << false << QStringList{"30", "37", "11", "200", ""} << QStringLiteral(u"电力单价请填写数值") << 4;
    QTest::newRow("r wages empty") << r << false << QStringList{"", "30", "5000"} << QStringLiteral(u"运行人员工资请填写数值") << 0;
    QTest::newRow("r work days a word") << r << false << QStringList{"24000", "abc", "5000"} << QStringLiteral(u"每月上班时间天数请填写数值") << 1;
    // Together with 30.0, which passes in texts_survive_back_and_next, this shows that fractions
    // are accepted as such but that 31.5 is over the limit. It has a different message from text
    // that is no number.
    QTest::newRow("r work days 31.5") << r << false << QStringList{"24000", "31.5", "5000"} << QStringLiteral(u"每月上班时间天数错误！") << 1;
    QTest::newRow("r work days 32") << r << false << QStringList{"24000", "32", "5000"} << QStringLiteral(u"每月上班时间天数错误！") << 1;
    QTest::newRow("r work days 0") << r << false << QStringList{"24000", "0", "5000"} << QStringLiteral(u"每月上班时间天数不能为零！") << 1;
    QTest::newRow("r profit negative") << r << false << QStringList{"24000", "30", "-1"} << QStringLiteral(u"中央空调运行管理每月利润请填写数值") << 2;
    QTest::newRow("s water empty") << s << false << QStringList{"", "3"} << QStringLiteral(u"月补充水总量请填写数值") << 0;
    QTest::newRow("s price a word") << s << false << QStringList{"300", "abc"} << QStringLiteral(u"补充水单价请填写数值") << 1;
    // The messages of this page end in a full-width exclamation mark, which the same wording on
    // the other pages lacks. The comparison is exact.
    QTest::newRow("qt depreciation empty") << qt << false << QStringList{"", "3000", "2000"} << QStringLiteral(u"每月计提设备折旧请填写数值！") << 0;
    QTest::newRow("qt maintenance a word") << qt << false << QStringList{"10000", "abc", "2000"} << QStringLiteral(u"每月计提维修基金请填写数值！") << 1;
    QTest::newRow("qt management empty") << qt << false << QStringList{"10000", "3000", ""} << QStringLiteral(u"每月计提管理利润请填写数值！") << 2;
    QTest::newRow("n output empty") << n << false << QStringList{"", "", "70"} << QStringLiteral(u"制冷主机输出冷量请填写数值") << 0;
    // Two fields are wrong but one message is expected, so checking must stop at the first
    // failure.
    QTest::newRow("n output and share wrong: output only") << n << false << QStringList{"", "", "abc"} << QStringLiteral(u"制冷主机输出冷量请填写数值") << 0;
    QTest::newRow("n output 0") << n << false << QStringList{"0", "", "70"} << QStringLiteral(u"制冷主机输出冷量不能为零！") << 0;
    // The same empty area passes unnoticed in the rows that charge by energy. Here Opt2 is chosen,
    // so it must be refused.
    QTest::newRow("n by area, area empty") << n << true << QStringList{"700", "", "70"} << QStringLiteral(u"中央空调负荷总建筑面积请填写数值") << 1;
    QTest::newRow("n by area, area 0") << n << true << QStringList{"700", "0", "70"} << QStringLiteral(u"中央空调负荷总建筑面积不能为零！") << 1;
    QTest::newRow("n share empty") << n << false << QStringList{"700", "", ""} << QStringLiteral(u"中央空调按量收费的比例请填写数值") << 2;
    // Just under the lower limit of 60, so a check that rounded 59.99 to 60 first would fail this
    // row. The next row does the same above 100.
    QTest::newRow("n share 59.99") << n << false << QStringList{"700", "", "59.99"} << QStringLiteral(u"中央空调按量收费的比例不荐小于 60% ！") << 2;
    QTest::newRow("n share 100.01") << n << false << QStringList{"700", "", "100.01"} << QStringLiteral(u"中央空调按量收费的比例不能大于100%") << 2;
    // clang-format on
  }
  void next_rejects() {
    QFETCH(int, page);
    QFETCH(bool, by_area);
    QFETCH(QStringList, texts);
    QFETCH(int, focus);
    const auto id = static_cast<PageId>(page);
    Wizard wizard;
    const CostPage cost = open_page(wizard, id);
    // Opt2 has to be clicked before fill, which skips hidden fields; the other way round the area
    // text would never be typed.
    if (by_area) testing::click(wizard.page<Frm_n_dj>()->Opt2);
    fill(cost, texts);
    // Makes sure the fields really hold the row's texts. A row that gave an area text without
    // by_area would stop here instead of testing something else.
    QCOMPARE(texts_of_fields(cost), texts);

    // The click is passed as a function so that the helper can watch for a message box while it
    // runs. The result is empty if there was none, hence the check before it is dereferenced.
    const std::optional<QString> shown =
        testing::expect_message_box([&] { testing::click(cost.next); });
    QVERIFY(shown);
    QTEST(*shown, "message");
    // QCOMPARE needs both sides to have the same type, so the QLineEdit pointer is cast to
    // QWidget.
    QCOMPARE(testing::focused_widget(),
             static_cast<QWidget*>(cost.fields[static_cast<std::size_t>(focus)]));
    QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{name_of(id)});
    // A refused Next must not even create the following page, which a check of the visible pages
    // alone would miss.
    QVERIFY(!wizard.page(after(id)));
    QCOMPARE(texts_of_fields(cost), texts);
  }

  // Each list ends with the control it began with, which proves that the walk closes into a ring
  // and passes through nothing else.
  void focus_order_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("by_area");
    QTest::addColumn<QStringList>("order");  // the focus first, then where each Tab takes it
    // clang-format off
    QTest::newRow("Frm_d_dj") << static_cast<int>(PageId::Frm_d_dj) << false << QStringList{"Txt1(4)", "Txt1(0)", "Txt1(1)", "Txt1(2)", "Txt1(3)", "next(1)", "exit(2)", "Txt1(4)"};
    // The page opens with the focus on Exit, not on a field, because Exit has the lowest Tab
    // number there.
    QTest::newRow("Frm_r_dj") << static_cast<int>(PageId::Frm_r_dj) << false << QStringList{"exit(2)", "Txt1(0)", "Txt1(1)", "Txt1(2)", "next(1)", "back(0)", "exit(2)"};
    QTest::newRow("Frm_s_dj") << static_cast<int>(PageId::Frm_s_dj) << false << QStringList{"Txt1(0)", "Txt1(1)", "next(1)", "exit(2)", "back(0)", "Txt1(0)"};
    QTest::newRow("Frm_qt_dj") << static_cast<int>(PageId::Frm_qt_dj) << false << QStringList{"exit(2)", "next(1)", "Txt1(2)", "Txt1(1)", "Txt1(0)", "back(0)", "exit(2)"};
    // Neither the hidden Txt1(1) nor the unchecked Opt2 takes a turn: of the two options, Tab
    // stops at the checked one.
    QTest::newRow("Frm_n_dj by energy") << static_cast<int>(PageId::Frm_n_dj) << false << QStringList{"Txt1(0)", "Txt1(2)", "next(1)", "exit(2)", "Opt1", "back(0)", "Txt1(0)"};
    // After Opt2 is chosen, the walk starts again from Txt1(0): the area field takes its turn, Opt1 none.
    QTest::newRow("Frm_n_dj by area") << static_cast<int>(PageId::Frm_n_dj) << true << QStringList{"Txt1(0)", "Txt1(1)", "Txt1(2)", "next(1)", "exit(2)", "Opt2", "back(0)", "Txt1(0)"};
    // clang-format on
  }
  void focus_order() {
    QFETCH(int, page);
    QFETCH(bool, by_area);
    QFETCH(QStringList, order);
    const auto id = static_cast<PageId>(page);
    Wizard wizard;
    open_page(wizard, id);
    if (by_area) {
      testing::click(wizard.page<Frm_n_dj>()->Opt2);
      // The click leaves the focus away from the first field, so it is put back on Txt1(0), where
      // the expected order begins.
      wizard.page<Frm_n_dj>()->Txt1[0]->setFocus(Qt::OtherFocusReason);
    }
    const auto named = named_controls(wizard, id);
    // An unexpected widget is reported by its class name and a missing focus as "none", so a
    // failed comparison tells where Tab went.
    const auto name = [&](const QWidget* widget) {
      for (const auto& [control_name, control] : named)
        if (control == widget) return control_name;
      return widget ? QString::fromLatin1(widget->metaObject()->className())
                    : QStringLiteral("none");
    };
    QStringList walked{name(testing::focused_widget())};
    // The first entry is the opening focus and needs no key press, so the six entries for Frm_s_dj
    // take five Tabs.
    for (const QWidget* widget : testing::tab_walk(static_cast<int>(order.size()) - 1))
      walked << name(widget);
    QCOMPARE(walked, order);
  }

  // Frm_d_dj has no row because it has no Back button.
  void back_shows_the_previous_page_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Frm_r_dj") << static_cast<int>(PageId::Frm_r_dj);
    QTest::newRow("Frm_s_dj") << static_cast<int>(PageId::Frm_s_dj);
    QTest::newRow("Frm_qt_dj") << static_cast<int>(PageId::Frm_qt_dj);
    QTest::newRow("Frm_n_dj") << static_cast<int>(PageId::Frm_n_dj);
  }
  void back_shows_the_previous_page() {
    QFETCH(int, page);
    const auto id = static_cast<PageId>(page);
    Wizard wizard;
    const CostPage cost = open_page(wizard, id);
    // The page has not been filled in, so the absence of a message shows that Back does not check
    // the fields.
    QVERIFY(testing::expect_no_message_box([&] { testing::click(cost.back); }));
    QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{name_of(before(id))});
    QCOMPARE(wizard.page(id), cost.window);  // hidden, not closed
  }

  void exit_ends_the_program_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Frm_d_dj") << static_cast<int>(PageId::Frm_d_dj);
    QTest::newRow("Frm_r_dj") << static_cast<int>(PageId::Frm_r_dj);
    QTest::newRow("Frm_s_dj") << static_cast<int>(PageId::Frm_s_dj);
    QTest::newRow("Frm_qt_dj") << static_cast<int>(PageId::Frm_qt_dj);
    QTest::newRow("Frm_n_dj") << static_cast<int>(PageId::Frm_n_dj);
  }
  void exit_ends_the_program() {
    QFETCH(int, page);
    Wizard wizard;
    const CostPage cost = open_page(wizard, static_cast<PageId>(page));
    // The spy must be connected before the click, or the signal would be missed.
    QSignalSpy finished(&wizard, &Wizard::finished);
    // Exit runs no check, so the wrong text does not hold it up.
    testing::type_into(cost.fields[0], QStringLiteral("abc"));
    QVERIFY(testing::expect_no_message_box([&] { testing::click(cost.exit); }));
    QVERIFY(!wizard.has_pages());
    QCOMPARE(finished.count(), 1);
  }

  void output_page_opens_charging_by_energy() {
    Wizard wizard;
    open_page(wizard, PageId::Frm_n_dj);
    const auto* page = wizard.page<Frm_n_dj>();
    QVERIFY(page->Opt1->isChecked());
    QVERIFY(!page->Opt2->isChecked());
    QCOMPARE(page->base_fee_mode(), BaseFeeMode::ByEnergy);
    QVERIFY(!page->Txt1[1]->isVisible());
    QVERIFY(!page->Label1[1]->isVisible());
    QVERIFY(!page->Label1[4]->isVisible());
    // The list mixes QLineEdit and QLabel pointers, and a braced list in a range-for needs one
    // element type, hence the casts.
    for (const QWidget* other :
         {static_cast<const QWidget*>(page->Txt1[0]), static_cast<const QWidget*>(page->Txt1[2]),
          static_cast<const QWidget*>(page->Label1[0]),
          static_cast<const QWidget*>(page->Label1[2]),
          static_cast<const QWidget*>(page->Label1[3]),
          static_cast<const QWidget*>(page->Label1[5])})
      QVERIFY(other->isVisible());
  }

  void the_options_switch_the_area_row() {
    Wizard wizard;
    open_page(wizard, PageId::Frm_n_dj);
    auto* page = wizard.page<Frm_n_dj>();
    // Reports whether the area row is shown and fails the test if its field and two labels
    // disagree. qFail is called directly because the QFAIL macro contains a plain return, which
    // does not fit a lambda returning bool.
    const auto area_row_visible = [page] {
      const bool field = page->Txt1[1]->isVisible();
      if (page->Label1[1]->isVisible() != field || page->Label1[4]->isVisible() != field)
        QTest::qFail("the area row is partly visible", __FILE__, __LINE__);
      return field;
    };

    testing::click(page->Opt2);
    QVERIFY(area_row_visible());
    QVERIFY(!page->Opt1->isChecked());
    QCOMPARE(page->base_fee_mode(), BaseFeeMode::ByArea);
    testing::type_into(page->Txt1[1], QStringLiteral("12000"));

    testing::click(page->Opt1);
    QVERIFY(!area_row_visible());
    QCOMPARE(page->base_fee_mode(), BaseFeeMode::ByEnergy);
    QCOMPARE(page->Txt1[1]->text(), QStringLiteral("12000"));  // hidden, not cleared

    testing::click(page->Opt2);
    QVERIFY(area_row_visible());
    QCOMPARE(page->Txt1[1]->text(), QStringLiteral("12000"));
  }

  void the_charging_basis_survives_back_and_next() {
    Wizard wizard;
    open_page(wizard, PageId::Frm_n_dj);
    auto* page = wizard.page<Frm_n_dj>();
    testing::click(page->Opt2);
    testing::type_into(page->Txt1[1], QStringLiteral("12000"));
    testing::click(page->back);
    QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{"Frm_qt_dj"});
    // Next is accepted without typing anything, as Frm_qt_dj still holds the texts open_page gave
    // it.
    testing::click(wizard.page<Frm_qt_dj>()->next);
    QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{"Frm_n_dj"});
    // The same object must come back; a newly created page would open charging by energy with an
    // empty area.
    QCOMPARE(wizard.page<Frm_n_dj>(), page);
    QVERIFY(page->Opt2->isChecked());
    QVERIFY(!page->Opt1->isChecked());
    QVERIFY(page->Txt1[1]->isVisible());
    QVERIFY(page->Label1[1]->isVisible());
    QVERIFY(page->Label1[4]->isVisible());
    QCOMPARE(page->Txt1[1]->text(), QStringLiteral("12000"));
  }

  void next_by_energy_ignores_the_hidden_area_field() {
    Wizard wizard;
    open_page(wizard, PageId::Frm_n_dj);
    auto* page = wizard.page<Frm_n_dj>();
    testing::click(page->Opt2);
    // The wrong text has to be typed while Opt2 shows the field. Opt1 then hides it with "abc"
    // still inside, so Next passes only if the hidden field is left out of the check.
    testing::type_into(page->Txt1[1], QStringLiteral("abc"));
    testing::click(page->Opt1);
    testing::type_into(page->Txt1[0], QStringLiteral("700"));
    testing::type_into(page->Txt1[2], QStringLiteral("70"));
    QVERIFY(testing::expect_no_message_box([&] { testing::click(page->next); }));
    QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{"frm_dj"});
  }

  void texts_survive_back_and_next() {
    // Blanks and a trailing zero show that the texts are kept as typed, not as read.
    WorkedExample example;
    example.cooling_pump_kw = QStringLiteral(" 30 ");
    example.power_price = QStringLiteral("0.80");
    example.work_days = QStringLiteral("30.0");
    example.water_price = QStringLiteral(" 3");
    example.management_profit = QStringLiteral("2000 ");
    example.served_area = QStringLiteral("12000");
    example.by_area = true;
    Wizard wizard;
    wizard.start();
    testing::walk_to_result_page(wizard, example);
    QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{"frm_dj"});

    testing::click(wizard.page<frm_dj>()->back);
    // The loop has no end condition because the first page must be checked as well but has no Back
    // to click. It compares five pages and goes back four times.
    for (PageId id = PageId::Frm_n_dj;; id = before(id)) {
      const CostPage cost = cost_page(wizard, id);
      QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{name_of(id)});
      QCOMPARE(texts_of_fields(cost), example_texts(id, example));
      if (id == PageId::Frm_d_dj) break;
      testing::click(cost.back);
    }
    for (PageId id = PageId::Frm_d_dj; id != PageId::Frm_n_dj; id = after(id)) {
      // Nothing is retyped, so this also shows that the kept texts, such as " 30 " with its
      // blanks, pass the checks a second time.
      QVERIFY(testing::expect_no_message_box([&] { testing::click(cost_page(wizard, id).next); }));
      QCOMPARE(names_of(testing::visible_pages(wizard)), QStringList{name_of(after(id))});
      QCOMPARE(texts_of_fields(cost_page(wizard, after(id))), example_texts(after(id), example));
    }
    QVERIFY(wizard.page<Frm_n_dj>()->Opt2->isChecked());
  }
};

}  // namespace acfee::ui

// This file has its own main() as well, so it has to be linked as a separate program from the
// layout test.
QTEST_MAIN(acfee::ui::CostPagesTest)
#include "cost_pages_test.moc"
