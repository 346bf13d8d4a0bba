// Caption, client size and every control of the five cost input pages, each page created by the
// wizard as it is first shown.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

#include "tests/ui/gui_test_support.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

using testing::ControlRow;

// The rows read like the pages' control tables, one control a line; controls inside a frame are
// placed relative to it.
// clang-format off
std::vector<ControlRow> electricity_page_rows(const Frm_d_dj& p) {
  // The first two values of a row are a name and the live control. Txt1 rows put std::nullopt
  // where the others have a caption, and `none` fills the fourth column when a control has no hint
  // text. The number after the rectangle is the control's place in the Tab order: Txt1(4) has 1,
  // Txt1(0) has 2 and exit has 7, which is the walk the focus test expects for this page. The 19
  // rows use 0 to 18 once each, so a new control means renumbering.
  const QString none;
  return {
      {"Frame2", p.Frame2, QStringLiteral(u"电力单价输入"), none, {360, 120, 4455, 615}, 8},
      {"Frame1", p.Frame1, QStringLiteral(u"中央空调设备电力参数输入"), none, {360, 960, 4455, 2175}, 0},
      {"next(1)", p.next, QStringLiteral(u"下一步"), none, {2760, 3360, 975, 375}, 6},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {3960, 3360, 855, 375}, 7},
      {"Label1(8)", p.Label1[8], QStringLiteral(u"电力单价："), none, {720, 240, 975, 255}, 17, 9.75},
      {"Txt1(4)", p.Txt1[4], std::nullopt, QStringLiteral(u"向电力部门交纳的电费单价!"), {1920, 240, 1215, 270}, 1},
      {"Label1(9)", p.Label1[9], QStringLiteral(u"元/KW"), none, {3480, 240, 855, 255}, 18, 9.75},
      {"Label1(0)", p.Label1[0], QStringLiteral(u"冷却水泵输入总功率："), none, {120, 480, 2055, 255}, 9, 9.75},
      {"Txt1(0)", p.Txt1[0], std::nullopt, QStringLiteral(u"所有冷却水泵输入电功率的总和!"), {2280, 465, 1215, 270}, 2},
      {"Label1(4)", p.Label1[4], QStringLiteral(u"KW/h"), none, {3720, 480, 495, 255}, 13, 9.75},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"冷冻水泵输入总功率："), none, {120, 880, 2055, 255}, 10, 9.75},
      {"Txt1(1)", p.Txt1[1], std::nullopt, QStringLiteral(u"所有冷冻水泵输入电功率的总和"), {2280, 840, 1215, 270}, 3},
      {"Label1(7)", p.Label1[7], QStringLiteral(u"KW/h"), none, {3720, 880, 495, 255}, 16, 9.75},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"冷却水塔输入总功率："), none, {120, 1280, 2055, 255}, 11, 9.75},
      {"Txt1(2)", p.Txt1[2], std::nullopt, QStringLiteral(u"所有冷却水塔电机输入电功率的总和"), {2280, 1275, 1215, 270}, 4},
      {"Label1(6)", p.Label1[6], QStringLiteral(u"KW/h"), none, {3720, 1280, 495, 255}, 15, 9.75},
      {"Label1(3)", p.Label1[3], QStringLiteral(u"制冷主机输入总功率："), none, {120, 1680, 2055, 255}, 12, 9.75},
      {"Txt1(3)", p.Txt1[3], std::nullopt, QStringLiteral(u"所有制冷主机输入电功率的总和"), {2280, 1680, 1215, 270}, 5},
      {"Label1(5)", p.Label1[5], QStringLiteral(u"KW/h"), none, {3720, 1680, 495, 255}, 14, 9.75},
  };
}

// Positions here are expected values, not a tidy grid. The unit label Label1(5) stands at 840
// beside a field at 772, and Label1(4) at 1320 beside a field at 1185, so lining them up here
// would make the table disagree with the page. Exit has Tab number 0 and comes before the fields,
// while Back has 12 and comes last.
std::vector<ControlRow> staff_page_rows(const Frm_r_dj& p) {
  const QString none;
  return {
      {"Frame1", p.Frame1, QStringLiteral(u"中央空调运行人员参数输入"), none, {120, 120, 4935, 1695}, 5},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {1680, 2040, 975, 375}, 12},
      {"next(1)", p.next, QStringLiteral(u"下一步"), none, {2880, 2040, 975, 375}, 4},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {4080, 2040, 975, 375}, 0},
      {"Label1(0)", p.Label1[0], QStringLiteral(u"中央空调运行人员月总工资："), none, {120, 360, 2655, 255}, 6, 9.75},
      {"Txt1(0)", p.Txt1[0], std::nullopt, none, {2880, 360, 1095, 270}, 1},
      {"Label1(3)", p.Label1[3], QStringLiteral(u"元/月"), none, {4080, 360, 615, 255}, 9, 9.75},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"运行人员每月上班时间天数："), none, {120, 780, 2655, 255}, 7, 9.75},
      {"Txt1(1)", p.Txt1[1], std::nullopt, none, {2880, 772, 1095, 270}, 2},
      {"Label1(5)", p.Label1[5], QStringLiteral(u"天/月"), none, {4080, 840, 615, 255}, 11, 9.75},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"中央空调运行管理计提利润："), none, {120, 1200, 2655, 255}, 8, 9.75},
      {"Txt1(2)", p.Txt1[2], std::nullopt, none, {2880, 1185, 1095, 270}, 3},
      {"Label1(4)", p.Label1[4], QStringLiteral(u"元/月"), none, {4080, 1320, 615, 255}, 10, 9.75},
  };
}

// Label indexes do not follow the reading order: Label1(0) and Label1(1) are the captions of the
// two rows, Label1(2) and Label1(3) their units. Rectangles inside Frame1 start from the frame's
// corner, so the field at 1800, 465 lies at 2160, 705 on the page, the frame itself being at 360,
// 240.
std::vector<ControlRow> water_page_rows(const Frm_s_dj& p) {
  const QString none;
  return {
      {"Frame1", p.Frame1, QStringLiteral(u"中央空调系统补充水参数输入"), none, {360, 240, 4335, 1455}, 0},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {1320, 1920, 975, 495}, 9},
      {"next(1)", p.next, QStringLiteral(u"下一步"), none, {2520, 1920, 975, 495}, 3},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {3720, 1920, 975, 495}, 4},
      {"Label1(0)", p.Label1[0], QStringLiteral(u"月补充水总量："), none, {240, 480, 1455, 255}, 5, 9.75},
      {"Txt1(0)", p.Txt1[0], std::nullopt, none, {1800, 465, 1215, 270}, 1},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"吨/月"), none, {3240, 480, 615, 255}, 7, 9.75},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"补充水单价："), none, {240, 960, 1215, 255}, 6, 9.75},
      {"Txt1(1)", p.Txt1[1], std::nullopt, none, {1800, 960, 1215, 270}, 2},
      {"Label1(3)", p.Label1[3], QStringLiteral(u"元/吨"), none, {3240, 960, 615, 255}, 8, 9.75},
  };
}

// Label and field indexes cross on this page. Label1(2) and Label2(2) belong to the maintenance
// field Txt1(1), and Label1(1) and Label2(1) to the management field Txt1(2). The fields' Tab
// numbers run upwards from the bottom, 3 for Txt1(2), 4 for Txt1(1) and 5 for Txt1(0), after Exit
// with 0 and Next with 1. Labels use 10.5 here, where the other pages use 9.75.
std::vector<ControlRow> accruals_page_rows(const Frm_qt_dj& p) {
  const QString none;
  return {
      {"Frame1", p.Frame1, QStringLiteral(u"计提成本费用"), none, {120, 240, 4455, 1815}, 2},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {1320, 2280, 975, 375}, 6},
      {"next(1)", p.next, QStringLiteral(u"下一步"), none, {2520, 2280, 975, 375}, 1},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {3720, 2280, 855, 375}, 0},
      {"Label1(0)", p.Label1[0], QStringLiteral(u"每月计提设备折旧："), none, {240, 360, 1935, 255}, 7, 10.5},
      {"Txt1(0)", p.Txt1[0], std::nullopt, QStringLiteral(u"每一个月计提的中央空调设备折旧基金!"), {2280, 360, 1215, 270}, 5},
      {"Label2(0)", p.Label2[0], QStringLiteral(u"元/月"), none, {3600, 360, 735, 255}, 10, 10.5},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"每月计提维修基金："), none, {240, 840, 1935, 255}, 9, 10.5},
      {"Txt1(1)", p.Txt1[1], std::nullopt, QStringLiteral(u"每一个月计提的中央空调设备维修基金!"), {2280, 840, 1215, 270}, 4},
      {"Label2(2)", p.Label2[2], QStringLiteral(u"元/月"), none, {3600, 840, 735, 255}, 12, 10.5},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"每月计提管理利润："), none, {240, 1320, 1935, 255}, 8, 10.5},
      {"Txt1(2)", p.Txt1[2], std::nullopt, QStringLiteral(u"每一个月计提的中央空调管理利润!"), {2280, 1320, 1215, 270}, 3},
      {"Label2(1)", p.Label2[1], QStringLiteral(u"元/月"), none, {3600, 1320, 735, 255}, 11, 10.5},
  };
}

// Opt1 and Opt2 are placed relative to Frame2, the remaining fields and labels relative to Frame1.
// The area row, made up of Label1(1), Txt1(1) and Label1(4), is hidden while the page charges by
// energy, as it does when it opens, yet it is listed here with its place like the visible rows.
std::vector<ControlRow> output_page_rows(const Frm_n_dj& p) {
  const QString none;
  return {
      {"Frame2", p.Frame2, QStringLiteral(u"选择取基本方式"), none, {360, 120, 5055, 615}, 6},
      {"Frame1", p.Frame1, QStringLiteral(u"中央空调系统能量输出参数"), none, {360, 960, 5055, 1455}, 0},
      {"back(0)", p.back, QStringLiteral(u"上一步"), none, {1800, 2640, 975, 495}, 15},
      {"next(1)", p.next, QStringLiteral(u"下一步"), none, {3000, 2640, 975, 495}, 4},
      {"exit(2)", p.exit, QStringLiteral(u"退  出"), none, {4200, 2640, 975, 495}, 5},
      {"Opt1", p.Opt1, QStringLiteral(u"按能量取基本费"), none, {360, 240, 1695, 255}, 7},
      {"Opt2", p.Opt2, QStringLiteral(u"按面积取基本费"), none, {2880, 240, 1815, 255}, 8},
      {"Label1(0)", p.Label1[0], QStringLiteral(u"制冷主机输出能量总功率："), none, {120, 360, 2415, 255}, 9, 9.75},
      {"Txt1(0)", p.Txt1[0], std::nullopt, QStringLiteral(u"所有制冷主机输出功率的总和!"), {2760, 345, 1215, 270}, 1},
      {"Label1(3)", p.Label1[3], QStringLiteral(u"KW/h"), none, {4080, 360, 615, 255}, 12, 9.75},
      {"Label1(1)", p.Label1[1], QStringLiteral(u"中央空调负荷总建筑面积："), none, {120, 720, 2535, 255}, 10, 9.75},
      {"Txt1(1)", p.Txt1[1], std::nullopt, QStringLiteral(u"所有用户建筑面积的总和!"), {2760, 720, 1215, 270}, 2},
      {"Label1(4)", p.Label1[4], QStringLiteral(u"平方米"), none, {4080, 720, 615, 255}, 13, 9.75},
      {"Label1(2)", p.Label1[2], QStringLiteral(u"中央空调按量收费的比例："), none, {120, 1080, 2415, 255}, 11, 9.75},
      {"Txt1(2)", p.Txt1[2], std::nullopt, QStringLiteral(u"推荐60-80%按量收费!"), {2760, 1080, 1215, 270}, 3},
      {"Label1(5)", p.Label1[5], QStringLiteral(u"%"), none, {4200, 1080, 615, 255}, 14, 9.75},
  };
}

// clang-format on

std::vector<ControlRow> rows_of(const Wizard& wizard, PageId id) {
  // The typed page is dereferenced without a check, so the caller must have had the wizard create
  // it first. The rows hold pointers to that wizard's controls and must not outlive them.
  switch (id) {
    case PageId::Frm_d_dj:
      return electricity_page_rows(*wizard.page<Frm_d_dj>());
    case PageId::Frm_r_dj:
      return staff_page_rows(*wizard.page<Frm_r_dj>());
    case PageId::Frm_s_dj:
      return water_page_rows(*wizard.page<Frm_s_dj>());
    case PageId::Frm_qt_dj:
      return accruals_page_rows(*wizard.page<Frm_qt_dj>());
    // Frm_n_dj takes the default branch so that the function returns on each path. An id added to
    // the test data without a case of its own would also end up here and be read as Frm_n_dj.
    default:
      return output_page_rows(*wizard.page<Frm_n_dj>());
  }
}

}  // namespace

// Qt Test runs the private slots as tests and calls page_and_controls once for each row that
// page_and_controls_data adds. Every row builds its own Wizard, so no page carries over from one
// row to the next.
class CostPagesLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this slot once, before the first test, so the application is prepared before any
  // window exists.
  void initTestCase() { testing::prepare_application(); }

  // The page travels as an int because QTest columns need a type known to Qt's meta-type system,
  // and the test casts it back to PageId. Sizes use the same units as the control rows: on
  // Frm_d_dj the Exit button ends at 3960 + 855 = 4815, inside the width of 5190.
  void page_and_controls_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("client_width");
    QTest::addColumn<int>("client_height");
    QTest::newRow("Frm_d_dj") << static_cast<int>(PageId::Frm_d_dj)
                              << QStringLiteral(u"单价核算----电力成本核算") << 5190 << 3885;
    // This caption has two long dashes where the other captions with a prefix have four hyphens.
    // The comparison is exact, so the difference must stay.
    QTest::newRow("Frm_r_dj") << static_cast<int>(PageId::Frm_r_dj)
                              << QStringLiteral(u"单价核算——人力资料成本核算") << 5205 << 2520;
    QTest::newRow("Frm_s_dj") << static_cast<int>(PageId::Frm_s_dj)
                              << QStringLiteral(u"单价核算----水资源成本核算") << 5025 << 2595;
    QTest::newRow("Frm_qt_dj") << static_cast<int>(PageId::Frm_qt_dj) << QStringLiteral(u"计提成本")
                               << 4785 << 2865;
    QTest::newRow("Frm_n_dj") << static_cast<int>(PageId::Frm_n_dj)
                              << QStringLiteral(u"单价核算----制冷主机输出能量") << 5610 << 3225;
  }
  void page_and_controls() {
    QFETCH(int, page);
    QFETCH(int, client_width);
    QFETCH(int, client_height);
    const auto id = static_cast<PageId>(page);
    Wizard wizard;
    // The page is shown directly, without starting the wizard or filling the pages before it, so a
    // layout failure here does not depend on their input checks.
    wizard.show_page(id);
    const PageWindow* window = wizard.page(id);
    // QVERIFY leaves the test on failure, which keeps a null window from being dereferenced below
    // and in rows_of.
    QVERIFY(window);
    // QTEST compares with the named column of the current row, which is why caption is not fetched
    // above.
    QTEST(window->windowTitle(), "caption");
    // Width and height are converted to pixels separately, so any rounding is applied to each side
    // on its own.
    QCOMPARE(window->size(), QSize(to_pixels(client_width), to_pixels(client_height)));
    // The rows are built after show_page because they take their pointers from the page it
    // created.
    QVERIFY(testing::check_controls(*window, rows_of(wizard, id)));
  }
};

}  // namespace acfee::ui

// The macro supplies main(), so this file builds as a test program of its own. The .moc include
// after it is needed because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(acfee::ui::CostPagesLayoutTest)
#include "cost_pages_layout_test.moc"
