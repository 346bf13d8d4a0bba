// What assistive technology finds on the pages: every page is a window named by its caption,
// every control is announced as its kind with its caption, every text box is named by the caption
// beside it and described by its tool tip and its unit (several pages number their captions and
// units out of row order, so a name or unit taken from the wrong label would read the wrong
// figure's), and the rejection message box is an alert that reads out its prompt.

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <vector>

#include "tests/ui/gui_test_support.h"
#include "ui/frm.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

// Drives real wizards to their pages and asks Qt's accessibility interface for the name,
// description and role of the widgets there. The small query helpers feed the test slots at the
// end, and walk_every_page and collect_every_page bring the pages into being and put them in
// PageId order. Expected values come partly from fixed tables and partly from the widgets' own
// captions. Mismatches found in the longer loops go through fail(), so that one run can report
// several.
QString accessible_name(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  // A control without an accessible interface gives an empty name, which the callers' checks
  // report as a failure instead of a crash on a null pointer.
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString accessible_description(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(QAccessible::Description) : QString();
}

QAccessible::Role accessible_role(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  // NoRole differs from the roles the tests expect, so a missing interface shows up as a wrong
  // role.
  return accessible ? accessible->role() : QAccessible::NoRole;
}

// The role a screen reader announces for each kind of control, and the caption it reads as the
// control's name (a text box's name comes from its caption label, checked on its own).
struct ControlKind {
  QAccessible::Role role;
  // Empty when the caption is not to be compared, as for text boxes; an empty string would instead
  // demand an empty name.
  std::optional<QString> caption;
};

// The order of the casts does not matter: radio buttons, check boxes and push buttons are sibling
// classes, and so no widget matches two of them. Subclasses are taken for their base kind.
std::optional<ControlKind> kind_of(QWidget* control) {
  if (auto* option = qobject_cast<QRadioButton*>(control))
    return ControlKind{QAccessible::RadioButton, option->text()};
  if (auto* check_box = qobject_cast<QCheckBox*>(control))
    return ControlKind{QAccessible::CheckBox, check_box->text()};
  if (auto* button = qobject_cast<QPushButton*>(control))
    return ControlKind{QAccessible::Button, button->text()};
  if (qobject_cast<QLineEdit*>(control)) return ControlKind{QAccessible::EditableText, {}};
  if (auto* label = qobject_cast<QLabel*>(control))
    return ControlKind{QAccessible::StaticText, label->text()};
  if (auto* frame = qobject_cast<QGroupBox*>(control))
    return ControlKind{QAccessible::Grouping, frame->title()};
  return std::nullopt;
}

// Records a failure without leaving the caller, unlike QVERIFY, which returns from the function it
// stands in. The reported place is the one in this helper, so the problem text has to name the
// control or page itself.
void fail(const QString& problem) {
  QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
}

// Every page of a walked wizard, and the notice page of a fresh one.
struct AllPages {
  Wizard fresh;
  Wizard walked;
  // Pointers to pages of the two wizards above, in PageId order; use them only while this object
  // lives.
  std::vector<PageWindow*> pages;
};

// Walks the whole wizard with the worked example and FP-68, so that every page but the notice
// page exists (hidden, or shown last).
void walk_every_page(Wizard& wizard) {
  wizard.start();
  testing::walk_to_result_page(wizard);
  // The box has to be ticked before nxt is clicked, for this is the way on to the fan-coil page
  // filled in below.
  testing::click(wizard.page<frm_dj>()->Chk);
  testing::click(wizard.page<frm_dj>()->nxt);
  Frm_fpcs* parameters = wizard.page<Frm_fpcs>();
  testing::type_into(parameters->Txt[0], QStringLiteral("FP-68"));
  testing::type_into(parameters->Txt[1], QStringLiteral("4.2"));
  testing::type_into(parameters->Txt[2], QStringLiteral("3.3"));
  testing::type_into(parameters->Txt[3], QStringLiteral("2.4"));
  // A message box here would mean that the entries were rejected and the last page was not
  // reached, so the helper checks that none appears.
  testing::expect_no_message_box([&] { testing::click(parameters->next); });
}

// Fills the struct in place, because the page pointers refer to the wizards inside it. Call it
// once on a new AllPages; a second call would append the pages again.
void collect_every_page(AllPages& all) {
  all.fresh.start();
  all.pages.push_back(all.fresh.page<Frm>());
  walk_every_page(all.walked);
  // Starts at 1 because page 0, the notice page, was already taken from the fresh wizard. The list
  // therefore ends up with page_count entries.
  for (std::size_t i = 1; i < page_count; ++i) all.pages.push_back(all.walked.page(PageId(i)));
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared, with initTestCase once
// before them. Each test builds its own wizards, so none relies on what another has typed or
// clicked.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void every_focusable_control_has_a_name() {
    Wizard wizard;
    wizard.start();
    std::vector<PageWindow*> pages{wizard.page<Frm>()};
    Wizard walked;
    walk_every_page(walked);
    for (std::size_t i = 1; i < page_count; ++i) pages.push_back(walked.page(PageId(i)));

    for (PageWindow* page : pages) {
      QVERIFY(page);
      const auto controls = page->findChildren<QWidget*>();
      for (QWidget* control : controls) {
        // Only text boxes and buttons of whatever kind are held to this rule; labels and frames
        // are passed over.
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control))
          continue;
        QVERIFY2(!accessible_name(control).isEmpty(),
                 qPrintable(page->windowTitle() + QStringLiteral(": a ") +
                            control->metaObject()->className() + QStringLiteral(" has no name")));
      }
    }
  }

  // The rows follow the order on the page, not the index of the box: on Frm_d_dj the price box
  // Txt1[4] comes first. Each row ties an index to its caption and unit, so a swapped label is
  // caught.
  void text_boxes_are_named_by_their_captions_and_described_with_their_units() {
    Wizard wizard;
    walk_every_page(wizard);
    const auto* d = wizard.page<Frm_d_dj>();
    const auto* r = wizard.page<Frm_r_dj>();
    const auto* s = wizard.page<Frm_s_dj>();
    const auto* qt = wizard.page<Frm_qt_dj>();
    const auto* n = wizard.page<Frm_n_dj>();
    const auto* dj = wizard.page<frm_dj>();
    const auto* fpcs = wizard.page<Frm_fpcs>();
    const auto* fpdj = wizard.page<Frm_fpdj>();
    // The expected description is the tool tip, a blank and the unit. A box without a tool tip has
    // the unit alone, as on Frm_r_dj, and one without a unit has the tool tip alone, as the model
    // box Txt[0] on Frm_fpcs.
    const struct {
      const char* field;
      QLineEdit* box;
      QString name;
      QString description;  // the tool tip, then the unit
    } rows[] = {
        {"Frm_d_dj Txt1(4)", d->Txt1[4], QStringLiteral(u"电力单价："),
         QStringLiteral(u"向电力部门交纳的电费单价! 单位：元/KW")},
        {"Frm_d_dj Txt1(0)", d->Txt1[0], QStringLiteral(u"冷却水泵输入总功率："),
         QStringLiteral(u"所有冷却水泵输入电功率的总和! 单位：KW/h")},
        {"Frm_d_dj Txt1(1)", d->Txt1[1], QStringLiteral(u"冷冻水泵输入总功率："),
         QStringLiteral(u"所有冷冻水泵输入电功率的总和 单位：KW/h")},
        {"Frm_d_dj Txt1(2)", d->Txt1[2], QStringLiteral(u"冷却水塔输入总功率："),
         QStringLiteral(u"所有冷却水塔电机输入电功率的总和 单位：KW/h")},
        {"Frm_d_dj Txt1(3)", d->Txt1[3], QStringLiteral(u"制冷主机输入总功率："),
         QStringLiteral(u"所有制冷主机输入电功率的总和 单位：KW/h")},
        {"Frm_r_dj Txt1(0)", r->Txt1[0], QStringLiteral(u"中央空调运行人员月总工资："),
         QStringLiteral(u"单位：元/月")},
        {"Frm_r_dj Txt1(1)", r->Txt1[1], QStringLiteral(u"运行人员每月上班时间天数："),
         QStringLiteral(u"单位：天/月")},
        {"Frm_r_dj Txt1(2)", r->Txt1[2], QStringLiteral(u"中央空调运行管理计提利润："),
         QStringLiteral(u"单位：元/月")},
        {"Frm_s_dj Txt1(0)", s->Txt1[0], QStringLiteral(u"月补充水总量："),
         QStringLiteral(u"单位：吨/月")},
        {"Frm_s_dj Txt1(1)", s->Txt1[1], QStringLiteral(u"补充水单价："),
         QStringLiteral(u"单位：元/吨")},
        {"Frm_qt_dj Txt1(0)", qt->Txt1[0], QStringLiteral(u"每月计提设备折旧："),
         QStringLiteral(u"每一个月计提的中央空调设备折旧基金! 单位：元/月")},
        {"Frm_qt_dj Txt1(1)", qt->Txt1[1], QStringLiteral(u"每月计提维修基金："),
         QStringLiteral(u"每一个月计提的中央空调设备维修基金! 单位：元/月")},
        {"Frm_qt_dj Txt1(2)", qt->Txt1[2], QStringLiteral(u"每月计提管理利润："),
         QStringLiteral(u"每一个月计提的中央空调管理利润! 单位：元/月")},
        {"Frm_n_dj Txt1(0)", n->Txt1[0], QStringLiteral(u"制冷主机输出能量总功率："),
         QStringLiteral(u"所有制冷主机输出功率的总和! 单位：KW/h")},
        {"Frm_n_dj Txt1(1)", n->Txt1[1], QStringLiteral(u"中央空调负荷总建筑面积："),
         QStringLiteral(u"所有用户建筑面积的总和! 单位：平方米")},
        {"Frm_n_dj Txt1(2)", n->Txt1[2], QStringLiteral(u"中央空调按量收费的比例："),
         QStringLiteral(u"推荐60-80%按量收费! 单位：%")},
        {"frm_dj Txt1(0)", dj->Txt1[0], QStringLiteral(u"使用费："),
         QStringLiteral(u"单位：元/KWh")},
        {"frm_dj Txt1(1)", dj->Txt1[1], QStringLiteral(u"基本费："),
         QStringLiteral(u"单位：元/月·KW")},
        {"Frm_fpcs Txt(0)", fpcs->Txt[0], QStringLiteral(u"风机盘管型号："),
         QStringLiteral(u"风机盘管的厂家标注的型号")},
        {"Frm_fpcs Txt(1)", fpcs->Txt[1], QStringLiteral(u"高档换热功率："),
         QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！ 单位：Kw")},
        {"Frm_fpcs Txt(2)", fpcs->Txt[2], QStringLiteral(u"中档换热功率："),
         QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！ 单位：Kw")},
        {"Frm_fpcs Txt(3)", fpcs->Txt[3], QStringLiteral(u"低档换热功率："),
         QStringLiteral(u"换热功率也叫表冷量,注意不是电功率！单位是千瓦！ 单位：Kw")},
        {"Frm_fpdj Txt(0)", fpdj->Txt[0], QStringLiteral(u"高档时间单价："),
         QStringLiteral(u"风机盘管高档运行1小时所交纳的使用费！ 单位：元/小时")},
        {"Frm_fpdj Txt(1)", fpdj->Txt[1], QStringLiteral(u"中档时间单价："),
         QStringLiteral(u"风机盘管中档运行1小时所交纳的使用费！ 单位：元/小时")},
        {"Frm_fpdj Txt(2)", fpdj->Txt[2], QStringLiteral(u"低档时间单价："),
         QStringLiteral(u"风机盘管低档运行1小时所交纳的使用费！ 单位：元/小时")},
        {"Frm_fpdj Txt(3)", fpdj->Txt[3], QStringLiteral(u"月基本费单价："),
         QStringLiteral(u"风机盘管每月所交纳的基本费！ 单位：元/月")},
    };
    // Name and description are compared separately and the loop goes on after a mismatch, so one
    // run lists all the rows that are wrong.
    for (const auto& row : rows) {
      const QString name = accessible_name(row.box);
      if (name != row.name)
        QTest::qFail(qPrintable(QStringLiteral("%1 is named \"%2\", expected \"%3\"")
                                    .arg(QString::fromLatin1(row.field), name, row.name)),
                     __FILE__, __LINE__);
      const QString description = accessible_description(row.box);
      if (description != row.description)
        fail(QStringLiteral("%1 is described as \"%2\", expected \"%3\"")
                 .arg(QString::fromLatin1(row.field), description, row.description));
    }
  }

  void pages_are_windows_named_by_their_captions() {
    AllPages all;
    collect_every_page(all);
    // Listed in PageId order to match the page list. The dashes are part of the captions and
    // differ between pages, some using four hyphens and others a long dash. If page_count grows
    // without a caption added here, the new entry is an empty string and the name check fails for
    // a page that has a caption.
    const QString captions[page_count] = {
        QStringLiteral(u"版权申明"),
        QStringLiteral(u"单价核算----电力成本核算"),
        QStringLiteral(u"单价核算——人力资料成本核算"),
        QStringLiteral(u"单价核算----水资源成本核算"),
        QStringLiteral(u"计提成本"),
        QStringLiteral(u"单价核算----制冷主机输出能量"),
        QStringLiteral(u"单价核算——推荐单价"),
        QStringLiteral(u"风机盘管参数"),
        QStringLiteral(u"风机盘管时间单价"),
    };
    for (std::size_t i = 0; i < page_count; ++i) {
      PageWindow* page = all.pages[i];
      // Leaves the test at a null page, before it is used below.
      QVERIFY(page);
      if (accessible_role(page) != QAccessible::Window)
        fail(QStringLiteral("%1 is announced with role %2, not as a window")
                 .arg(captions[i])
                 .arg(accessible_role(page)));
      if (accessible_name(page) != captions[i])
        fail(QStringLiteral("%1 is announced as \"%2\"").arg(captions[i], accessible_name(page)));
    }
  }

  void every_control_is_announced_as_its_kind_with_its_caption() {
    AllPages all;
    collect_every_page(all);
    for (PageWindow* page : all.pages) {
      QVERIFY(page);
      // The search goes through all levels, so it also finds widgets nested in frames and those Qt
      // creates inside a control.
      for (QWidget* control : page->findChildren<QWidget*>()) {
        const std::optional<ControlKind> kind = kind_of(control);
        if (!kind) continue;  // Qt's own parts of a control
        const QString where = page->windowTitle() + QStringLiteral(": ") +
                              QLatin1String(control->metaObject()->className()) +
                              QStringLiteral(" \"") + kind->caption.value_or(QString()) +
                              QLatin1Char('"');
        // The role is checked for each known kind, the name only where kind_of gave a caption. A
        // wrong role does not skip the name check.
        if (accessible_role(control) != kind->role)
          fail(QStringLiteral("%1 has role %2, expected %3")
                   .arg(where)
                   .arg(accessible_role(control))
                   .arg(kind->role));
        if (kind->caption && accessible_name(control) != *kind->caption)
          fail(QStringLiteral("%1 is named \"%2\"").arg(where, accessible_name(control)));
      }
    }
  }

  // The table of text boxes above covers the default basis, where the unit is per KW. With by_area
  // set, the same box must be described per square metre, so the unit has to follow the choice
  // made earlier in the walk.
  void the_base_fee_is_described_with_the_unit_of_the_basis_chosen() {
    Wizard wizard;
    wizard.start();
    testing::WorkedExample by_area;
    by_area.by_area = true;
    testing::walk_to_result_page(wizard, by_area);
    QCOMPARE(accessible_description(wizard.page<frm_dj>()->Txt1[1]),
             QStringLiteral(u"单位：元/月·平方米"));
  }

  void a_rejection_is_announced_as_an_alert_with_its_message() {
    // expect_message_box checks the alert role, the title as name and the prompt as
    // description.
    Wizard wizard;
    wizard.start();
    testing::click(wizard.page<Frm>()->Command1);
    // The click is handed over as a function so that the helper itself runs it and can deal with
    // the box that appears. No figures have been typed, which is what makes the page reject the
    // click.
    const auto prompt =
        testing::expect_message_box([&] { testing::click(wizard.page<Frm_d_dj>()->next); });
    // The first half guards the dereference in the second: without a message box there is no
    // prompt to look at.
    QVERIFY(prompt && !prompt->isEmpty());
  }

  void every_page_carries_the_programs_icon() {
    AllPages all;
    collect_every_page(all);
    for (PageWindow* page : all.pages) {
      QVERIFY(page);
      // Asks for 32 by 32 because the pixel read below is given in that grid. A pixmap of another
      // size, such as one scaled up for a high-density screen, would put a different part of the
      // drawing at that point.
      const QPixmap pixmap = page->windowIcon().pixmap(32, 32);
      QVERIFY2(!pixmap.isNull(), qPrintable(page->windowTitle()));
      // The coin of the drawing, in the lower right, is not transparent.
      const QColor coin = pixmap.toImage().pixelColor(20, 26);
      // Full opacity and a red value above 200 show that the drawing was really rendered; a blank,
      // transparent pixmap is not null and would pass the check above. On failure the colour found
      // is printed.
      QVERIFY2(coin.alpha() == 255 && coin.red() > 200,
               qPrintable(page->windowTitle() + QStringLiteral(": ") + coin.name()));
    }
  }
};

}  // namespace acfee::ui

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(acfee::ui::AccessibilityTest)
#include "accessibility_test.moc"
