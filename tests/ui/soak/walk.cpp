/*
 * Drives the wizard with simulated clicks and typing, and compares what it shows with figures
 * computed from typed_, the walk's own record of each page's texts. run() follows the PageId
 * values in numeric order; on each page visit() first fills the fields or checks the computed
 * figures, then takes a few detours that leave the page ready for its forward button. type_field()
 * changes a box and typed_ together, while basis_ and result_page_ticked_ record the option
 * buttons and Chk in the same way. A step that fails an expectation returns false and its callers
 * pass that up at once, so nothing further is pressed on a wizard in an unexpected state.
 */
#include "tests/ui/soak/walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "checks/page_checks.h"
#include "model/fan_coil.h"
#include "model/field_texts.h"
#include "model/no_result.h"
#include "model/numbers.h"
#include "model/unit_prices.h"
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

namespace acfee::ui::soak {

namespace {

using testing::click;

// The controls a walk presses on one page.
struct Controls {
  // The position in this vector is the field number used throughout: it indexes typed_,
  // good_ranges() and the focus_index of a CheckResult alike.
  std::vector<QLineEdit*> fields;
  QAbstractButton* forward = nullptr;  // next; nxt on frm_dj; Command1 on Frm
  // Null where the page has no such button: Frm has neither of these two and Frm_d_dj has no back.
  // visit() tests back for null before it plans a return trip.
  QPushButton* back = nullptr;
  QPushButton* exit = nullptr;
};

// Turns the arrays of different lengths on the pages into one type, so that Controls can hold the
// fields of whichever page it describes. Just the pointers are copied; the boxes stay with their
// page.
template <std::size_t N>
std::vector<QLineEdit*> listed(const std::array<QLineEdit*, N>& fields) {
  return {fields.begin(), fields.end()};
}

// Looks the page up anew on each call, and callers should not keep the result across a step that
// closes the page: frm_dj and Frm_fpdj are destroyed by Back, which leaves old pointers dangling.
// The wizard must hold the page when this is called, because the page pointer is used without a
// null test.
Controls controls_of(const Wizard& wizard, PageId id) {
  switch (id) {
    case PageId::Frm:
      return {{}, wizard.page<Frm>()->Command1, nullptr, nullptr};
    case PageId::Frm_d_dj: {
      auto* p = wizard.page<Frm_d_dj>();
      return {listed(p->Txt1), p->next, nullptr, p->exit};
    }
    case PageId::Frm_r_dj: {
      auto* p = wizard.page<Frm_r_dj>();
      return {listed(p->Txt1), p->next, p->back, p->exit};
    }
    case PageId::Frm_s_dj: {
      auto* p = wizard.page<Frm_s_dj>();
      return {listed(p->Txt1), p->next, p->back, p->exit};
    }
    case PageId::Frm_qt_dj: {
      auto* p = wizard.page<Frm_qt_dj>();
      return {listed(p->Txt1), p->next, p->back, p->exit};
    }
    case PageId::Frm_n_dj: {
      auto* p = wizard.page<Frm_n_dj>();
      return {listed(p->Txt1), p->next, p->back, p->exit};
    }
    case PageId::frm_dj: {
      auto* p = wizard.page<frm_dj>();
      return {listed(p->Txt1), p->nxt, p->back, p->exit};
    }
    case PageId::Frm_fpcs: {
      auto* p = wizard.page<Frm_fpcs>();
      return {listed(p->Txt), p->next, p->back, p->exit};
    }
    case PageId::Frm_fpdj: {
      auto* p = wizard.page<Frm_fpdj>();
      // The last page has no forward button. run() leaves from here before it could call
      // forward_from(), which would press a null pointer.
      return {listed(p->Txt), nullptr, p->back, p->exit};
    }
  }
  return {};
}

// Plain arithmetic on the enum, with no bounds test, so it relies on PageId listing the pages in
// route order. run() stops at Frm_fpdj before stepping past it.
PageId after(PageId id) {
  return static_cast<PageId>(static_cast<std::size_t>(id) + 1);
}
// Must not be called for the first page, where the unsigned subtraction would wrap around.
// back_and_return() is the caller and runs just for pages that have a Back button, which Frm has
// not.
PageId before(PageId id) {
  return static_cast<PageId>(static_cast<std::size_t>(id) - 1);
}

// The pages whose forward button runs a check that can refuse the texts. frm_dj does have fields,
// but its fees may hold any text, so there is nothing to reject.
bool is_input_page(PageId id) {
  return id != PageId::Frm && id != PageId::frm_dj && id != PageId::Frm_fpdj;
}

std::string utf8(const QString& text) {
  return text.toStdString();
}

// The list must hold at least N texts, since the index is not tested. For the input pages
// fill_first_visit() guarantees this by sizing typed_ to the number of fields before anything is
// typed.
template <std::size_t N>
std::array<std::string, N> utf8_array(const QStringList& texts) {
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = utf8(texts[static_cast<qsizetype>(i)]);
  return out;
}

// What the page's own check says about these texts.
CheckResult check_of(PageId id, const QStringList& t, BaseFeeMode basis) {
  switch (id) {
    case PageId::Frm_d_dj:
      return check_d_dj(utf8_array<5>(t));
    case PageId::Frm_r_dj:
      return check_r_dj(utf8_array<3>(t));
    case PageId::Frm_s_dj:
      return check_s_dj(utf8_array<2>(t));
    case PageId::Frm_qt_dj:
      return check_qt_dj(utf8_array<3>(t));
    case PageId::Frm_n_dj:
      return check_n_dj(utf8_array<3>(t), basis);
    case PageId::Frm_fpcs:
      return check_fpcs(utf8_array<4>(t));
    default:
      // Pages without a check accept everything, so a search for a rejected text on them would end
      // without a find.
      return CheckResult::accept();
  }
}

// The ranges the walk's accepted figures are drawn from: wide, but never a zero divisor.
struct Range {
  // Passed as they stand to RandomTexts::figure() by good_text().
  double low, high;
};
// One range per field, in field order. Frm_fpcs has no entry because its first field is a name and
// its three powers depend on each other; good_text() must therefore not be asked for that page.
std::vector<Range> good_ranges(PageId id) {
  switch (id) {
    case PageId::Frm_d_dj:
      return {{0, 2000}, {0, 2000}, {0, 2000}, {0, 5000}, {0, 5}};
    case PageId::Frm_r_dj:
      return {{0, 200000}, {1, 31}, {0, 100000}};
    case PageId::Frm_s_dj:
      return {{0, 5000}, {0, 10}};
    case PageId::Frm_qt_dj:
      return {{0, 100000}, {0, 100000}, {0, 100000}};
    case PageId::Frm_n_dj:
      return {{1, 10000}, {1, 100000}, {60, 100}};
    case PageId::frm_dj:
      return {{0, 50}, {0, 500}};
    default:
      return {};
  }
}

// Texts that trip a page's own rules beyond "not a number" (tried along with non-numbers).
QStringList rule_breakers(PageId id, int field) {
  switch (id) {
    case PageId::Frm_r_dj:
      // Field 1 accepts figures from 1 to 31 in good_ranges(), so these sit just outside both
      // ends, with zero spelled in three ways.
      if (field == 1) return {"0", "32", "31.01", "-0", "00"};
      break;
    case PageId::Frm_n_dj:
      if (field == 0) return {"0", "0.000", "-0"};
      if (field == 1) return {"0", " 0 "};
      // Reached for field 2, whose accepted figures run from 60 to 100: 59.99 and 100.01 miss the
      // ends by a hundredth.
      return {"59.99", "100.01", "0", "250"};
    case PageId::Frm_fpcs:
      if (field == 0) return {"", "   "};
      // Not certain to be refused in each power field. reject_once() asks the page's check about
      // every candidate and draws again when the text is accepted.
      return {"999999"};  // above the power before it
    default:
      break;
  }
  return {};
}

// Spaces inside and around a name and Chinese characters are included on purpose: the name
// reappears in the caption of Frm_fpdj, where it is compared character by character.
const QStringList fan_coil_models{QStringLiteral("FP-68"), QStringLiteral("FP 102"),
                                  QStringLiteral(u" 风机盘管A "), QStringLiteral("42CE003"),
                                  QStringLiteral(u"风盘")};

// qFail() records the failure but does not leave the calling function, so the result has to be
// returned and acted on. The recorded file and line are those of this helper; the text in what is
// the only clue to the step that failed.
bool expect(bool condition, const QString& what) {
  if (!condition) QTest::qFail(qPrintable(what), __FILE__, __LINE__);
  return condition;
}

bool expect_text(const QString& actual, const QString& expected, const QString& what) {
  return expect(actual == expected,
                QStringLiteral("%1: \"%2\", expected \"%3\"").arg(what, actual, expected));
}

QString name_of(PageId id) {
  return testing::page_names({id}).front();
}

// For presses that should go through: a message box here means the page refused texts the walk
// believes to be acceptable.
bool press(QAbstractButton* button, const QString& what) {
  return expect(testing::expect_no_message_box([button] { click(button); }),
                QStringLiteral("%1 opened a message box").arg(what));
}

}  // namespace

int live_page_windows() {
  // Qt delivers deleteLater() requests from the event loop, and the walk runs straight on without
  // returning to it. Unless they are delivered here, a page already given up would still be
  // counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int live = 0;
  // allWidgets() includes hidden windows, which matters because pages left by a forward step can
  // be alive without being visible.
  for (QWidget* widget : QApplication::allWidgets())
    if (qobject_cast<PageWindow*>(widget)) ++live;
  return live;
}

// The seed fixes the sequence of random draws, so adding or reordering a draw anywhere in the walk
// changes what a given seed does afterwards. The wizard and the tally are held by reference and
// must outlive the walk.
Walk::Walk(Wizard& wizard, std::uint64_t seed, Tally& tally)
    : wizard_(wizard), random_(seed), tally_(tally) {}

bool Walk::run() {
  wizard_.start();
  if (!shown_alone(PageId::Frm)) return false;
  if (random_.chance(0.03)) return leave(PageId::Frm);  // the notice page's close box
  if (!press(wizard_.page<Frm>()->Command1, QStringLiteral("Accept"))) return false;

  // Without the fan-coil pages the route ends at frm_dj, the fee page; with them it goes on
  // through Frm_fpcs to Frm_fpdj.
  const bool fan_coil = random_.chance(0.8);
  // An empty optional equals no page, so the comparisons in the loop need no separate test. A
  // drawn page may also lie beyond the route: Frm_fpcs with fan_coil false is not reached, and the
  // walk ends normally at frm_dj.
  std::optional<PageId> exit_early;
  if (random_.chance(0.25))
    exit_early = static_cast<PageId>(
        random_.between(static_cast<int>(PageId::Frm_d_dj), static_cast<int>(PageId::Frm_fpcs)));
  // The loop has no condition of its own. It ends by a return, at the latest on Frm_fpdj, which
  // keeps after() inside the enum.
  for (PageId id = PageId::Frm_d_dj;; id = after(id)) {
    if (!visit(id)) return false;
    if (id == exit_early) ++tally_.early_ends;
    if (id == exit_early || id == PageId::Frm_fpdj || (id == PageId::frm_dj && !fan_coil))
      return leave(id);
    if (!forward_from(id)) return false;
  }
}

// A page reached by a forward step for the first time in this walk (frm_dj and Frm_fpdj are
// created afresh on every forward entry), then a few detours.
bool Walk::visit(PageId id) {
  if (!shown_alone(id)) return false;
  if (!fill_first_visit(id)) return false;
  // Detours come after the fields are filled, because rejecting one text or returning to the page
  // presumes that the other texts are acceptable.
  const int detours = random_.between(0, 3);
  for (int i = 0; i < detours; ++i) {
    const bool has_back = controls_of(wizard_, id).back != nullptr;
    // A kind that does not fit the page falls through to a change of text. On frm_dj, for example,
    // kind 0 finds no input page and types over a fee instead; on Frm_fpdj, whose figures are not
    // edited, kinds 0 and 2 do nothing.
    const int kind = random_.between(0, 2);
    bool ok = true;
    if (kind == 0 && is_input_page(id))
      ok = reject_once(id);
    else if (kind == 1 && has_back)
      ok = back_and_return(id);
    else if (id != PageId::Frm_fpdj)
      ok = change_a_text(id);
    if (!ok) return false;
  }
  return true;
}

// Called once per page and walk, from visit(). The two computed pages are compared with the model
// and record their own texts; the others get an empty record, are checked against it and are then
// filled.
bool Walk::fill_first_visit(PageId id) {
  if (id == PageId::frm_dj) return result_page_shows_the_model();
  if (id == PageId::Frm_fpdj) return fan_coil_page_shows_the_model();
  const Controls controls = controls_of(wizard_, id);
  // The record must be sized before texts_as_left() and type_field() use it, as both work on
  // entries of this list.
  typed_[static_cast<std::size_t>(id)] = QStringList(controls.fields.size(), QString());
  if (!texts_as_left(id)) return false;  // a new page starts with empty fields
  if (id == PageId::Frm_n_dj) {
    if (!choose_basis()) return false;
    // Field 1, the area, is left to choose_basis(), because it is hidden unless Opt2 is selected.
    return type_field(id, 0, good_text(id, 0)) && type_field(id, 2, good_text(id, 2));
  }
  if (id == PageId::Frm_fpcs) {
    // The three powers come from one draw so that they fall from field 1 to field 3. Separate
    // draws could break that order and make the forward press fail.
    const QStringList powers = random_.falling_powers();
    return type_field(id, 0, random_.pick(fan_coil_models)) && type_field(id, 1, powers[0]) &&
           type_field(id, 2, powers[1]) && type_field(id, 3, powers[2]);
  }
  for (int field = 0; field < static_cast<int>(controls.fields.size()); ++field)
    if (!type_field(id, field, good_text(id, field))) return false;
  return true;
}

// Clicks the two options a few times, both ways; the area row follows Opt2.
bool Walk::choose_basis() {
  auto* page = wizard_.page<Frm_n_dj>();
  const int clicks = random_.between(1, 3);
  for (int i = 0; i < clicks; ++i) {
    const bool by_area = random_.chance(0.5);
    click(by_area ? page->Opt2 : page->Opt1);
    ++tally_.basis_clicks;
    // Recorded before the check below, since texts_as_left(), the page check and both model
    // calculations read the basis from here.
    basis_ = by_area ? BaseFeeMode::ByArea : BaseFeeMode::ByEnergy;
    if (!expect(
            page->Txt1[1]->isVisible() == by_area,
            QStringLiteral("the area field is %1 after a click on %2")
                .arg(page->Txt1[1]->isVisible() ? "shown" : "hidden", by_area ? "Opt2" : "Opt1")))
      return false;
  }
  // When charging by energy the area is hidden and whatever it held is left alone, in the box and
  // in typed_. A later switch back to area finds that text again.
  if (basis_ != BaseFeeMode::ByArea) return true;
  const std::string area = utf8(typed_[static_cast<std::size_t>(PageId::Frm_n_dj)][1]);
  // An area that is usable is kept in about seven cases of ten, which tests that the text survived
  // being hidden. A zero or a non-number is replaced, since Next would have to accept it.
  if (is_non_negative_number(area) && leading_number(area) != 0 && !random_.chance(0.3))
    return true;
  return type_field(PageId::Frm_n_dj, 1, good_text(PageId::Frm_n_dj, 1));
}

// Types a text that the page's check rejects into one field, presses Next, and expects the
// check's message and the focus in the field it names; then types the old text back.
bool Walk::reject_once(PageId id) {
  const Controls controls = controls_of(wizard_, id);
  const QStringList& typed = typed_[static_cast<std::size_t>(id)];
  int field = 0;
  QString bad;
  // The search runs while expected.accepted is true, so it depends on a default CheckResult
  // counting as accepted.
  CheckResult expected;
  for (int attempt = 0; attempt < 50 && expected.accepted; ++attempt) {
    field = random_.between(0, static_cast<int>(controls.fields.size()) - 1);
    // The hidden area field cannot be typed into by a user. Skipping it uses up an attempt but
    // leaves expected accepted, so the search goes on.
    if (!controls.fields[static_cast<std::size_t>(field)]->isVisible()) continue;
    const QStringList breakers = rule_breakers(id, field);
    bad = breakers.isEmpty() || random_.chance(0.5) ? random_.non_number() : random_.pick(breakers);
    // The candidate is tried in a copy together with the page's other texts, because a check may
    // compare fields with each other. The page itself is untouched until a rejection is certain.
    QStringList texts = typed;
    texts[field] = bad;
    expected = check_of(id, texts, basis_);
  }
  if (expected.accepted) return true;  // nothing found to reject here; not a fault

  // A copy is needed: typed refers to the list in typed_ that the next call overwrites, so a
  // reference would end up holding the bad text.
  const QString old = typed[field];
  if (!type_field(id, field, bad)) return false;
  ++tally_.rejections;
  const std::optional<QString> prompt =
      testing::expect_message_box([&] { click(controls.forward); });
  if (!prompt) return false;
  const QString where =
      QStringLiteral("%1 rejecting \"%2\" in field %3").arg(name_of(id), bad).arg(field);
  if (!expect_text(*prompt, qt_text(expected.message), where)) return false;
  // The field is taken from the check's answer and not from the one typed into, because the check
  // decides which field it blames.
  if (!expect(testing::focused_widget() ==
                  controls.fields[static_cast<std::size_t>(expected.focus_index)],
              where + QStringLiteral(": the focus is not in field %1").arg(expected.focus_index)))
    return false;
  // typed_ holds the bad text at this point, so this demands that the page kept it after the
  // refusal. The old text goes back afterwards, or the next forward press would be refused as
  // well.
  if (!shown_alone(id) || !texts_as_left(id)) return false;
  return type_field(id, field, old);
}

// Types another accepted text over one field (the fees on frm_dj, any text), or switches the
// charging basis, or ticks Chk both ways.
bool Walk::change_a_text(PageId id) {
  const auto index = static_cast<std::size_t>(id);
  ++tally_.texts_changed;
  switch (id) {
    case PageId::Frm_n_dj:
      if (random_.chance(0.5)) return choose_basis();
      {
        const int field = random_.chance(0.5) ? 0 : 2;  // the area field has its own way in
        return type_field(id, field, good_text(id, field));
      }
    case PageId::frm_dj: {
      if (random_.chance(0.3)) {
        auto* page = wizard_.page<frm_dj>();
        // Two clicks cancel out, so Chk must end as result_page_ticked_ says: clear on a new page,
        // ticked when the walk has come back from Frm_fpcs.
        click(page->Chk);
        click(page->Chk);
        return expect(page->nxt->isVisible() == page->Chk->isChecked() &&
                          page->Chk->isChecked() == result_page_ticked_,
                      QStringLiteral("nxt does not follow Chk"));
      }
      const int field = random_.between(0, 1);
      // A fee may be a non-number since frm_dj does not check it; fan_coil_page_shows_the_model()
      // reads the same text through leading_number().
      const QString fee = random_.chance(0.8) ? good_text(id, field) : random_.non_number();
      return type_field(id, field, fee);
    }
    case PageId::Frm_fpcs: {
      if (random_.chance(0.3)) return type_field(id, 0, random_.pick(fan_coil_models));
      // All three are replaced together to keep them falling. They may be out of order between two
      // of these calls, which does no harm as Next is not pressed until all are typed.
      const QStringList powers = random_.falling_powers();
      return type_field(id, 1, powers[0]) && type_field(id, 2, powers[1]) &&
             type_field(id, 3, powers[2]);
    }
    default: {
      const int field = random_.between(0, static_cast<int>(typed_[index].size()) - 1);
      return type_field(id, field, good_text(id, field));
    }
  }
}

// Back, then perhaps a change on the page Back showed, then forward again to a page that is as
// it was left, or, for the two pages Back closes, created and computed afresh.
bool Walk::back_and_return(PageId id) {
  const PageId previous = before(id);
  const bool closes = id == PageId::frm_dj || id == PageId::Frm_fpdj;
  // A QPointer turns null when its object is destroyed, so it can be tested safely after Back has
  // closed the page.
  const QPointer<PageWindow> left = wizard_.page(id);
  if (!press(controls_of(wizard_, id).back, name_of(id) + QStringLiteral(" Back"))) return false;
  ++tally_.backs;
  // shown_alone() has to come before the test of left: it delivers the deferred deletions, without
  // which a page properly closed could still seem to be alive.
  if (!shown_alone(previous) || !texts_as_left(previous)) return false;
  if (closes && !expect(left.isNull(), name_of(id) + QStringLiteral(" outlived its Back")))
    return false;
  // A change here must show up in the result: from frm_dj the walk returns to Frm_n_dj, and the
  // new frm_dj is then compared with figures from the changed texts.
  if (random_.chance(0.5) && !change_a_text(previous)) return false;
  if (!forward_from(previous) || !shown_alone(id)) return false;
  if (id == PageId::frm_dj) return result_page_shows_the_model();
  if (id == PageId::Frm_fpdj) return fan_coil_page_shows_the_model();
  return texts_as_left(id);
}

bool Walk::forward_from(PageId id) {
  const Controls controls = controls_of(wizard_, id);
  if (id == PageId::frm_dj) {
    auto* page = wizard_.page<frm_dj>();
    // nxt is visible only while Chk is ticked, so it is ticked first. After a return from Frm_fpcs
    // it is ticked already, and a click would clear it.
    if (!page->Chk->isChecked()) click(page->Chk);
    result_page_ticked_ = page->Chk->isChecked();
    if (!expect(result_page_ticked_ && page->nxt->isVisible(),
                QStringLiteral("ticking Chk does not show nxt")))
      return false;
  }
  return press(controls.forward, name_of(id) + QStringLiteral(" forward"));
}

bool Walk::result_page_shows_the_model() {
  const auto& t = typed_;
  const auto d = static_cast<std::size_t>(PageId::Frm_d_dj);
  const auto r = static_cast<std::size_t>(PageId::Frm_r_dj);
  const auto s = static_cast<std::size_t>(PageId::Frm_s_dj);
  const auto qt = static_cast<std::size_t>(PageId::Frm_qt_dj);
  const auto n = static_cast<std::size_t>(PageId::Frm_n_dj);
  // The texts are matched by position, sixteen strings in page order (5, 3, 2, 3 and 3) and then
  // the basis. As they share one type, a swapped pair would compile and give wrong expected
  // figures.
  CostTexts texts{utf8(t[d][0]),  utf8(t[d][1]),  utf8(t[d][2]),  utf8(t[d][3]), utf8(t[d][4]),
                  utf8(t[r][0]),  utf8(t[r][1]),  utf8(t[r][2]),  utf8(t[s][0]), utf8(t[s][1]),
                  utf8(t[qt][0]), utf8(t[qt][1]), utf8(t[qt][2]), utf8(t[n][0]), utf8(t[n][1]),
                  utf8(t[n][2]),  basis_};
  const auto result = compute_unit_prices(cost_inputs_from_texts(texts));
  auto* page = wizard_.page<frm_dj>();
  const auto* prices = std::get_if<UnitPrices>(&result);
  // The walk's figures never divide by zero nor leave a double: a no-result is a fault here.
  if (!expect(prices != nullptr, QStringLiteral("the model has no result for the walk's texts")))
    return false;
  if (!expect_text(page->Txt1[0]->text(), qt_text(format_price(prices->usage_fee)),
                   QStringLiteral("frm_dj usage fee")) ||
      !expect_text(page->Txt1[1]->text(), qt_text(format_price(prices->base_fee)),
                   QStringLiteral("frm_dj base fee")) ||
      !expect_text(page->Label3[1]->text(), qt_text(prices->base_fee_unit),
                   QStringLiteral("frm_dj base fee unit")))
    return false;
  if (!expect(!page->Chk->isChecked() && !page->nxt->isVisible(),
              QStringLiteral("a new frm_dj starts with Chk ticked or nxt shown")))
    return false;
  ++tally_.result_pages_checked;
  // From here on the fees count as typed by the walk: type_field() may overwrite them, and the
  // fan-coil figures are computed from them.
  typed_[static_cast<std::size_t>(PageId::frm_dj)] = {page->Txt1[0]->text(), page->Txt1[1]->text()};
  result_page_ticked_ = false;
  return true;
}

bool Walk::fan_coil_page_shows_the_model() {
  const QStringList& fpcs = typed_[static_cast<std::size_t>(PageId::Frm_fpcs)];
  const QStringList& fees = typed_[static_cast<std::size_t>(PageId::frm_dj)];
  const FanCoilInputs inputs = fan_coil_inputs_from_texts(
      FanCoilTexts{utf8(fpcs[0]), utf8(fpcs[1]), utf8(fpcs[2]), utf8(fpcs[3])});
  // The fees are read back from the texts on frm_dj, not taken from the doubles
  // compute_unit_prices() returned, so rounding in the display and fees typed over by the walk
  // both enter the expected prices.
  const auto result = compute_fan_coil_prices(inputs, leading_number(utf8(fees[0])),
                                              leading_number(utf8(fees[1])), basis_);
  const auto* prices = std::get_if<FanCoilPrices>(&result);
  if (!expect(prices != nullptr, QStringLiteral("the model has no fan-coil result"))) return false;
  auto* page = wizard_.page<Frm_fpdj>();
  // Ordered as Txt[0] to Txt[3] on the page: high, middle and low price, then the monthly base
  // fee.
  const std::array<double, 4> figures{prices->high_time_price, prices->middle_time_price,
                                      prices->low_time_price, prices->monthly_base_fee};
  if (!expect_text(page->Frame->title(), qt_text(fan_coil_caption(inputs.model_name)),
                   QStringLiteral("Frm_fpdj caption")))
    return false;
  QStringList shown;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (!expect_text(page->Txt[i]->text(), qt_text(format_price(figures[i])),
                     QStringLiteral("Frm_fpdj Txt(%1)").arg(i)))
      return false;
    shown << page->Txt[i]->text();
  }
  ++tally_.fan_coil_pages_checked;
  typed_[static_cast<std::size_t>(PageId::Frm_fpdj)] = shown;
  return true;
}

// Exit, or the page's close box, which ends the program as Exit does.
bool Walk::leave(PageId id) {
  // The spy must exist before the page is closed, since it counts only signals emitted after its
  // creation.
  QSignalSpy finished(&wizard_, &Wizard::finished);
  // Frm has no Exit button, so it goes by the close box without a random draw.
  if (id == PageId::Frm || random_.chance(0.25)) {
    ++tally_.close_boxes;
    wizard_.page(id)->close();
  } else if (!press(controls_of(wizard_, id).exit, name_of(id) + QStringLiteral(" Exit")))
    return false;
  const QString where = QStringLiteral("after leaving %1").arg(name_of(id));
  // The three tests run in this order and stop at the first that fails. The count must be exactly
  // one, so a second finished signal for the same exit is a failure too.
  return expect(!wizard_.has_pages(), where + QStringLiteral(": the wizard still holds a page")) &&
         expect(finished.count() == 1, where + QStringLiteral(": the program did not end")) &&
         expect(live_page_windows() == 0, where + QStringLiteral(": page objects outlive Exit"));
}

// Checks two things: that the visible pages are exactly this one, and that as many page objects
// live as the wizard holds. A page dropped by the wizard but not destroyed makes live one greater
// than held. The count covers the whole application, so a PageWindow created outside the wizard
// would upset it.
bool Walk::shown_alone(PageId id) {
  const QStringList visible = testing::page_names(testing::visible_pages(wizard_));
  if (!expect(visible == QStringList{name_of(id)},
              QStringLiteral("shown: %1, expected %2").arg(visible.join(", "), name_of(id))))
    return false;
  int held = 0;
  for (std::size_t i = 0; i < page_count; ++i)
    if (wizard_.page(static_cast<PageId>(i))) ++held;
  const int live = live_page_windows();
  return expect(live == held, QStringLiteral("on %1: %2 page objects live, the wizard holds %3")
                                  .arg(name_of(id))
                                  .arg(live)
                                  .arg(held));
}

bool Walk::texts_as_left(PageId id) {
  const Controls controls = controls_of(wizard_, id);
  const QStringList& typed = typed_[static_cast<std::size_t>(id)];
  // Stops at the shorter list, so a page with no recorded texts yet compares nothing. Hidden
  // fields are compared too: the area must keep its text while Opt1 is selected.
  for (std::size_t i = 0; i < controls.fields.size() && i < static_cast<std::size_t>(typed.size());
       ++i)
    if (!expect_text(controls.fields[i]->text(), typed[static_cast<qsizetype>(i)],
                     QStringLiteral("%1 field %2").arg(name_of(id)).arg(i)))
      return false;
  if (id == PageId::Frm_n_dj) {
    auto* page = wizard_.page<Frm_n_dj>();
    const bool by_area = basis_ == BaseFeeMode::ByArea;
    // Both buttons are tested, so a state with both or neither selected fails as well.
    return expect(page->Opt2->isChecked() == by_area && page->Opt1->isChecked() != by_area &&
                      page->Txt1[1]->isVisible() == by_area,
                  QStringLiteral("Frm_n_dj lost its charging basis"));
  }
  if (id == PageId::frm_dj) {
    auto* page = wizard_.page<frm_dj>();
    return expect(page->Chk->isChecked() == result_page_ticked_ &&
                      page->nxt->isVisible() == result_page_ticked_,
                  QStringLiteral("frm_dj lost its Chk or nxt"));
  }
  return true;
}

// The one way the walk puts text into a box, so that page and typed_ cannot drift apart. The
// record for the page must already have an entry for this field. Reading the box back catches a
// field that cuts or alters what is typed.
bool Walk::type_field(PageId id, int field, const QString& text) {
  QLineEdit* box = controls_of(wizard_, id).fields[static_cast<std::size_t>(field)];
  testing::type_into(box, text);
  typed_[static_cast<std::size_t>(id)][field] = text;
  return expect_text(box->text(), text,
                     QStringLiteral("typed into %1 field %2").arg(name_of(id)).arg(field));
}

// The index is not tested, so the page needs a range for this field in good_ranges(). Frm and the
// fan-coil pages have none.
QString Walk::good_text(PageId id, int field) {
  const Range range = good_ranges(id)[static_cast<std::size_t>(field)];
  return random_.figure(range.low, range.high);
}

}  // namespace acfee::ui::soak
