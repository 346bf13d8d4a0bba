// The field catalogue that names acfee-calc's options, the plant tables' columns and the sheet's
// input rows, held against the pages as built: every field of the catalogue is the page's text
// box of that index, named by the caption beside it, with the unit after it, on the line the
// catalogue says; the page's window caption is the catalogue's. A caption mended on a page and
// not in the catalogue (or the other way round) fails here.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "model/field_catalogue.h"
#include "tests/ui/gui_test_support.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"
#include "ui/wizard.h"

namespace acfee::ui {
namespace {

QString text_of(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A page of the catalogue as the wizard builds it: its window and its text boxes by index.
struct BuiltPage {
  PageWindow* window = nullptr;
  std::vector<QLineEdit*> fields;
};

template <class Page, std::size_t N>
BuiltPage built(Wizard& wizard, const std::array<QLineEdit*, N>& (*boxes)(const Page&)) {
  wizard.show_page(Page::id);
  Page* page = wizard.page<Page>();
  const auto& array = boxes(*page);
  return {page, std::vector<QLineEdit*>(array.begin(), array.end())};
}

template <class Page>
const auto& cost_boxes(const Page& page) {
  return page.Txt1;
}

const auto& fan_coil_boxes(const Frm_fpcs& page) {
  return page.Txt;
}

BuiltPage built_page(Wizard& wizard, std::string_view page) {
  if (page == "Frm_d_dj") return built<Frm_d_dj>(wizard, &cost_boxes<Frm_d_dj>);
  if (page == "Frm_r_dj") return built<Frm_r_dj>(wizard, &cost_boxes<Frm_r_dj>);
  if (page == "Frm_s_dj") return built<Frm_s_dj>(wizard, &cost_boxes<Frm_s_dj>);
  if (page == "Frm_qt_dj") return built<Frm_qt_dj>(wizard, &cost_boxes<Frm_qt_dj>);
  if (page == "Frm_n_dj") return built<Frm_n_dj>(wizard, &cost_boxes<Frm_n_dj>);
  if (page == "Frm_fpcs") return built<Frm_fpcs>(wizard, &fan_coil_boxes);
  return {};
}

// The label whose buddy the field is: the caption a screen reader names it by.
QString caption_of(const PageWindow* page, const QLineEdit* field) {
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    if (label->buddy() == field) return label->text();
  }
  return {};
}

// The unit the field is described by, after "单位："; empty for a field without one.
QString unit_of(const QLineEdit* field) {
  const QString marker = QStringLiteral(u"单位：");
  const QString description = field->accessibleDescription();
  const auto at = description.lastIndexOf(marker);
  return at < 0 ? QString() : description.mid(at + marker.size());
}

// The field's line on its page: how many of the page's fields stand above it.
int row_of(const BuiltPage& page, const QLineEdit* field) {
  const int top = field->mapTo(page.window, QPoint()).y();
  return static_cast<int>(std::count_if(page.fields.begin(), page.fields.end(), [&](auto* other) {
    return other->mapTo(page.window, QPoint()).y() < top;
  }));
}

class FieldCatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::prepare_application(); }

  void matches_the_page_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("page_caption");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("unit");
    const auto add = [](const auto& field) {
      QTest::newRow(std::string(field.name).c_str())
          << text_of(field.page) << text_of(field.page_caption) << field.index << field.row
          << text_of(field.caption) << text_of(field.unit);
    };
    for (const auto& field : cost_field_catalogue) add(field);
    for (const auto& field : fan_coil_field_catalogue) add(field);
  }

  void matches_the_page() {
    QFETCH(QString, page);
    QFETCH(QString, page_caption);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, unit);
    Wizard wizard;
    const BuiltPage built = built_page(wizard, page.toStdString());
    QVERIFY2(built.window != nullptr, "the catalogue names a page the wizard does not have");
    QCOMPARE(built.window->windowTitle(), page_caption);
    QVERIFY(index >= 0 && static_cast<std::size_t>(index) < built.fields.size());
    const QLineEdit* field = built.fields[static_cast<std::size_t>(index)];
    QCOMPARE(caption_of(built.window, field), caption);
    QCOMPARE(unit_of(field), unit);
    QCOMPARE(row_of(built, field), row);
  }

  // Every text box of the six pages is in the catalogue once: none left out, none twice.
  void covers_every_field_once() {
    std::vector<std::pair<std::string_view, int>> listed;
    for (const auto& field : cost_field_catalogue) listed.emplace_back(field.page, field.index);
    for (const auto& field : fan_coil_field_catalogue) listed.emplace_back(field.page, field.index);
    Wizard wizard;
    std::size_t boxes = 0;
    for (const std::string_view page :
         {"Frm_d_dj", "Frm_r_dj", "Frm_s_dj", "Frm_qt_dj", "Frm_n_dj", "Frm_fpcs"}) {
      const BuiltPage built = built_page(wizard, page);
      boxes += built.fields.size();
      for (int i = 0; i < static_cast<int>(built.fields.size()); ++i) {
        QCOMPARE(std::count(listed.begin(), listed.end(), std::pair(page, i)), 1);
      }
    }
    QCOMPARE(listed.size(), boxes);
  }
};

}  // namespace
}  // namespace acfee::ui

QTEST_MAIN(acfee::ui::FieldCatalogueTest)
#include "field_catalogue_test.moc"
