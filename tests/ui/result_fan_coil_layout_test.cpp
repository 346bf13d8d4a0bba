// Caption, client size and every control of the result page and the two fan-coil pages, each
// reached through the real wizard with the worked example and a fan-coil model filled in.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "tests/ui/gui_test_support.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

using testing::ControlRow;

// Walks a fresh wizard forward until `target` is shown.
PageWindow* open_page(Wizard& wizard, PageId target) {
  wizard.start();
  testing::walk_to_result_page(wizard);
  // Each target returns as soon as it is reached, so the later pages are not opened and the target
  // is the page on show.
  if (target == PageId::frm_dj) return wizard.page<frm_dj>();
  // nxt stays hidden until Chk is ticked, and a hidden control cannot be clicked, so this order
  // matters.
  testing::click(wizard.page<frm_dj>()->Chk);
  testing::click(wizard.page<frm_dj>()->nxt);
  auto* parameters = wizard.page<Frm_fpcs>();
  if (target == PageId::Frm_fpcs) return parameters;
  // The blanks are deliberate: the price page must show the model as "FP-68" in its frame caption,
  // without them. The three powers that follow run from high to low.
  testing::type_into(parameters->Txt[0], " FP-68 ");
  testing::type_into(parameters->Txt[1], "4.2");
  testing::type_into(parameters->Txt[2], "3.3");
  testing::type_into(parameters->Txt[3], "2.4");
  // Reached for Frm_fpdj and for any id not handled above.
  testing::click(parameters->next);
  return wizard.page<Frm_fpdj>();
}

// The rows read like the pages' control tables, one control a line.
// clang-format off
std::vector<ControlRow> result_page_rows(const frm_dj& p) {
  // An empty text, used here for controls without a tool tip. Text boxes give std::nullopt in the
  // caption column instead, which is not the same as an empty caption. The number after each
  // rectangle follows the Tab order: 1, 2, 3, 4, 5 and then 11 are the two fees, back, Chk, exit
  // and nxt.
  const QString none;
  return {
      {"Frame1", p.Frame1, QStringLiteral(u"推荐收费单价："), none, {120, 240, 4695, 2655}, 0},
      {"nxt", p.nxt, QStringLiteral(u"下一步"), none, {1320, 3120, 975, 495}, 11},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {2400, 3120, 975, 495}, 3},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {3720, 3120, 975, 495}, 5},
      {"Label2(0)", p.Label2[0], QStringLiteral(u"使用费："), none, {360, 360, 855, 375}, 7, 10.5},
      {"Txt1(0)", p.Txt1[0], std::nullopt, none, {1560, 360, 1215, 270}, 1},
      {"Label3(0)", p.Label3[0], QStringLiteral(u"元/KWh"), none, {3000, 360, 615, 255}, 9},
      {"Label2(1)", p.Label2[1], QStringLiteral(u"基本费："), none, {360, 840, 855, 255}, 8, 10.5},
      {"Txt1(1)", p.Txt1[1], std::nullopt, none, {1560, 840, 1215, 270}, 2},
      {"Label3(1)", p.Label3[1], QStringLiteral(u"元/月·KW"), none, {3000, 840, 1455, 255}, 10},
      {"Label1", p.Label1, QStringLiteral(u"   本推荐单价是按理论参数进行成本核算得出，仅供参考，具体单价与中央空调系统运行综合能效比有关，收费总原则是物业不赔，用户不亏！由双方在此基础上协商确定。"), none, {240, 1200, 4215, 855}, 6, 10.5},
      {"Chk", p.Chk, QStringLiteral(u"计算风机盘管的时间单价"), QStringLiteral(u"计算某风机盘管的时间单价！"), {480, 2160, 3255, 375}, 4, 12, true},
  };
}

// Array indexes do not follow the lines of the page: the unit beside Txt[2] is Label2[2], but the
// one beside Txt[3] is Label2[1]. Compare the vertical positions, 1440 and 2040, before changing
// an index.
std::vector<ControlRow> parameter_page_rows(const Frm_fpcs& p) {
  const QString none;
  // Shared by the three power boxes, which must all carry the same tip; the model box has its own.
  const QString power_tip = QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！");
  return {
      {"Label1(0)", p.Label1[0], QStringLiteral(u"风机盘管型号："), none, {360, 360, 1575, 255}, 8, 10.5},
      {"Txt(0)", p.Txt[0], std::nullopt, QStringLiteral(u"风机盘管的厂家标注的型号"), {2160, 360, 1935, 375}, 0, 12},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"高档换热功率："), none, {360, 960, 1575, 255}, 9, 10.5},
      {"Txt(1)", p.Txt[1], std::nullopt, power_tip, {2160, 880, 1455, 375}, 1, 12},
      {"Label2(0)", p.Label2[0], QStringLiteral(u"Kw"), none, {3840, 960, 255, 255}, 12, 10.5},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"中档换热功率："), none, {360, 1440, 1575, 255}, 10, 10.5},
      {"Txt(2)", p.Txt[2], std::nullopt, power_tip, {2160, 1400, 1455, 375}, 2, 12},
      {"Label2(2)", p.Label2[2], QStringLiteral(u"Kw"), none, {3840, 1440, 255, 255}, 14, 10.5},
      {"Label1(3)", p.Label1[3], QStringLiteral(u"低档换热功率："), none, {360, 2040, 1575, 255}, 11, 10.5},
      {"Txt(3)", p.Txt[3], std::nullopt, power_tip, {2160, 1920, 1455, 375}, 3, 12},
      {"Label2(1)", p.Label2[1], QStringLiteral(u"Kw"), none, {3840, 2040, 255, 255}, 13, 10.5},
      {"Frame1", p.Frame1, none, none, {120, 2400, 4455, 135}, 7},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {1080, 2640, 975, 495}, 4},
      {"next(1)", p.next, QStringLiteral(u"下一步"), none, {2280, 2640, 975, 495}, 6},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {3480, 2640, 975, 495}, 5},
  };
}

// Labels and boxes are numbered differently here. The middle speed pairs Label1[2] with Txt[1] and
// the low speed pairs Label1[1] with Txt[2], while index 3, the monthly base fee, stands at the
// top. The frame caption contains the model typed in open_page, so the two have to change
// together.
std::vector<ControlRow> price_page_rows(const Frm_fpdj& p) {
  const QString none;
  return {
      {"Frame", p.Frame, QStringLiteral(u"FP-68型风机盘管的时间单价："), none, {120, 240, 4935, 2415}, 2},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {2520, 2760, 975, 495}, 0},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {3960, 2760, 975, 495}, 1},
      {"Label1(3)", p.Label1[3], QStringLiteral(u"月基本费单价："), none, {480, 360, 1575, 255}, 12, 10.5},
      {"Txt(3)", p.Txt[3], std::nullopt, QStringLiteral(u"风机盘管每月所交纳的基本费！"), {2160, 360, 1215, 375}, 13, 12},
      {"Label2(3)", p.Label2[3], QStringLiteral(u"元/月"), none, {3600, 360, 735, 375}, 14, 10.5},
      {"Label1(0)", p.Label1[0], QStringLiteral(u"高档时间单价："), none, {480, 960, 1575, 255}, 6, 10.5},
      {"Txt(0)", p.Txt[0], std::nullopt, QStringLiteral(u"风机盘管高档运行1小时所交纳的使用费！"), {2160, 960, 1215, 375}, 3, 12},
      {"Label2(0)", p.Label2[0], QStringLiteral(u"元/小时"), none, {3600, 840, 735, 375}, 9, 10.5},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"中档时间单价："), none, {480, 1440, 1575, 255}, 8, 10.5},
      {"Txt(1)", p.Txt[1], std::nullopt, QStringLiteral(u"风机盘管中档运行1小时所交纳的使用费！"), {2160, 1440, 1215, 375}, 4, 12},
      {"Label2(1)", p.Label2[1], QStringLiteral(u"元/小时"), none, {3600, 1440, 735, 375}, 10, 10.5},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"低档时间单价："), none, {480, 1920, 1575, 255}, 7, 10.5},
      {"Txt(2)", p.Txt[2], std::nullopt, QStringLiteral(u"风机盘管低档运行1小时所交纳的使用费！"), {2160, 1920, 1215, 375}, 5, 12},
      {"Label2(2)", p.Label2[2], QStringLiteral(u"元/小时"), none, {3600, 2040, 735, 375}, 11, 10.5},
  };
}

// clang-format on

std::vector<ControlRow> rows_of(const PageWindow& page, PageId id) {
  // The casts are unchecked, so `page` must really be of the class that `id` names. The default
  // case stands for Frm_fpdj; another page added to the data needs its own case here and a stop in
  // open_page.
  switch (id) {
    case PageId::frm_dj:
      return result_page_rows(static_cast<const frm_dj&>(page));
    case PageId::Frm_fpcs:
      return parameter_page_rows(static_cast<const Frm_fpcs&>(page));
    default:
      return price_page_rows(static_cast<const Frm_fpdj&>(page));
  }
}

}  // namespace

class ResultFanCoilLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void every_control_stands_as_designed_data() {
    // The page travels as a plain int and is cast back to PageId in the test. The caption column
    // is read by QTEST, the others by QFETCH.
    QTest::addColumn<int>("page_number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("client_width");
    QTest::addColumn<int>("client_height");
    // clang-format off
    QTest::newRow("frm_dj") << static_cast<int>(PageId::frm_dj) << QStringLiteral(u"单价核算——推荐单价") << 4950 << 3690;
    QTest::newRow("Frm_fpcs") << static_cast<int>(PageId::Frm_fpcs) << QStringLiteral(u"风机盘管参数") << 4770 << 3150;
    QTest::newRow("Frm_fpdj") << static_cast<int>(PageId::Frm_fpdj) << QStringLiteral(u"风机盘管时间单价") << 5220 << 3285;
    // clang-format on
  }
  void every_control_stands_as_designed() {
    QFETCH(int, page_number);
    const auto id = static_cast<PageId>(page_number);
    QFETCH(int, client_width);
    QFETCH(int, client_height);
    // A new wizard for each row, so nothing typed or ticked for one page carries over to the next.
    Wizard wizard;
    PageWindow* page = open_page(wizard, id);
    // Must come before the page is used: wizard.page gives null for a page that does not exist,
    // for instance when a step of the walk was refused.
    QVERIFY(page);
    // The pages passed on the way may still exist, but none of them may remain visible beside the
    // target.
    QCOMPARE(testing::visible_pages(wizard), std::vector<PageId>{id});
    QTEST(page->windowTitle(), "caption");
    // The sizes in the data are in the units of the control rectangles, so they go through
    // to_pixels before they are compared with the widget's size.
    QCOMPARE(page->size(), QSize(to_pixels(client_width), to_pixels(client_height)));
    QVERIFY(testing::check_controls(*page, rows_of(*page, id)));
  }
};

}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::ResultFanCoilLayoutTest)
#include "result_fan_coil_layout_test.moc"
