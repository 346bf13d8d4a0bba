// What assistive technology finds on the pages: every control that takes the focus has a name,
// and every text box is named by the caption beside it (several pages number their captions out
// of row order, so a name taken from the wrong label would read the wrong figure's caption).

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

QString accessible_name(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Walks the whole wizard with the worked example and FP-68, so that every page but the notice
// page exists (hidden, or shown last).
void walk_every_page(Wizard& wizard) {
  wizard.start();
  testing::walk_to_result_page(wizard);
  testing::click(wizard.page<frm_dj>()->Chk);
  testing::click(wizard.page<frm_dj>()->nxt);
  Frm_fpcs* parameters = wizard.page<Frm_fpcs>();
  testing::type_into(parameters->Txt[0], QStringLiteral("FP-68"));
  testing::type_into(parameters->Txt[1], QStringLiteral("4.2"));
  testing::type_into(parameters->Txt[2], QStringLiteral("3.3"));
  testing::type_into(parameters->Txt[3], QStringLiteral("2.4"));
  testing::expect_no_message_box([&] { testing::click(parameters->next); });
}

}  // namespace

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
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control))
          continue;
        QVERIFY2(!accessible_name(control).isEmpty(),
                 qPrintable(page->windowTitle() + QStringLiteral(": a ") +
                            control->metaObject()->className() + QStringLiteral(" has no name")));
      }
    }
  }

  void text_boxes_are_named_by_their_captions() {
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
    const struct {
      const char* field;
      QLineEdit* box;
      QString name;
    } rows[] = {
        {"Frm_d_dj Txt1(4)", d->Txt1[4], QStringLiteral(u"电力单价：")},
        {"Frm_d_dj Txt1(0)", d->Txt1[0], QStringLiteral(u"冷却水泵输入总功率：")},
        {"Frm_d_dj Txt1(1)", d->Txt1[1], QStringLiteral(u"冷冻水泵输入总功率：")},
        {"Frm_d_dj Txt1(2)", d->Txt1[2], QStringLiteral(u"冷却水塔输入总功率：")},
        {"Frm_d_dj Txt1(3)", d->Txt1[3], QStringLiteral(u"制冷主机输入总功率：")},
        {"Frm_r_dj Txt1(0)", r->Txt1[0], QStringLiteral(u"中央空调运行人员月总工资：")},
        {"Frm_r_dj Txt1(1)", r->Txt1[1], QStringLiteral(u"运行人员每月上班时间天数：")},
        {"Frm_r_dj Txt1(2)", r->Txt1[2], QStringLiteral(u"中央空调运行管理计提利润：")},
        {"Frm_s_dj Txt1(0)", s->Txt1[0], QStringLiteral(u"月补充水总量：")},
        {"Frm_s_dj Txt1(1)", s->Txt1[1], QStringLiteral(u"补充水单价：")},
        {"Frm_qt_dj Txt1(0)", qt->Txt1[0], QStringLiteral(u"每月计提设备折旧：")},
        {"Frm_qt_dj Txt1(1)", qt->Txt1[1], QStringLiteral(u"每月计提维修基金：")},
        {"Frm_qt_dj Txt1(2)", qt->Txt1[2], QStringLiteral(u"每月计提管理利润：")},
        {"Frm_n_dj Txt1(0)", n->Txt1[0], QStringLiteral(u"制冷主机输出能量总功率：")},
        {"Frm_n_dj Txt1(1)", n->Txt1[1], QStringLiteral(u"中央空调负荷总建筑面积：")},
        {"Frm_n_dj Txt1(2)", n->Txt1[2], QStringLiteral(u"中央空调按量收费的比例：")},
        {"frm_dj Txt1(0)", dj->Txt1[0], QStringLiteral(u"使用费：")},
        {"frm_dj Txt1(1)", dj->Txt1[1], QStringLiteral(u"基本费：")},
        {"Frm_fpcs Txt(0)", fpcs->Txt[0], QStringLiteral(u"风机盘管型号：")},
        {"Frm_fpcs Txt(1)", fpcs->Txt[1], QStringLiteral(u"高档换热功率：")},
        {"Frm_fpcs Txt(2)", fpcs->Txt[2], QStringLiteral(u"中档换热功率：")},
        {"Frm_fpcs Txt(3)", fpcs->Txt[3], QStringLiteral(u"低档换热功率：")},
        {"Frm_fpdj Txt(0)", fpdj->Txt[0], QStringLiteral(u"高档时间单价：")},
        {"Frm_fpdj Txt(1)", fpdj->Txt[1], QStringLiteral(u"中档时间单价：")},
        {"Frm_fpdj Txt(2)", fpdj->Txt[2], QStringLiteral(u"低档时间单价：")},
        {"Frm_fpdj Txt(3)", fpdj->Txt[3], QStringLiteral(u"月基本费单价：")},
    };
    for (const auto& row : rows) {
      const QString name = accessible_name(row.box);
      if (name != row.name)
        QTest::qFail(qPrintable(QStringLiteral("%1 is named \"%2\", expected \"%3\"")
                                    .arg(QString::fromLatin1(row.field), name, row.name)),
                     __FILE__, __LINE__);
    }
  }
};

}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::AccessibilityTest)
#include "accessibility_test.moc"
