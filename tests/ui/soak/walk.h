#pragma once
// One walk of the soak: from program start to the end of the program, through the real wizard
// with real clicks and typing, taking seeded random detours on the way: rejected Next on every
// input page, Back and forward again from every page that has Back (changing texts on the page
// it returned to), the charging basis switched both ways, fees typed over, the fan-coil pages
// or not, and an end by Exit or close box on the last page reached or on a page in the middle.
//
// At every step the walk checks what a user would see against the model and the checks,
// computed from the very texts it typed: exactly one page shown, the texts of a page shown again
// as they were left, each rejection's message and focus, the figures of the result page and of
// the fan-coil price page; and that a closed page is destroyed (no page object lives that the
// wizard does not hold). Failures are recorded as Qt Test failures; the walk stops at the first.

#include <QStringList>

#include <array>
#include <cstdint>

#include "model/base_fee_mode.h"
#include "model/page_id.h"
#include "tests/ui/soak/random_texts.h"
#include "ui/wizard.h"

namespace acfee::ui::soak {

// What the walks did, summed over walks: proof that the detours happen at all.
struct Tally {
  int rejections = 0;
  int backs = 0;
  int basis_clicks = 0;
  int texts_changed = 0;
  int result_pages_checked = 0;
  int fan_coil_pages_checked = 0;
  int early_ends = 0;  // Exit or close box on a page before the last one of the walk's route
  int close_boxes = 0;
};

// Page windows alive in the application now, deferred deletions done first.
int live_page_windows();

class Walk {
 public:
  Walk(Wizard& wizard, std::uint64_t seed, Tally& tally);

  // Returns true when the walk ended the program with every check met.
  bool run();

 private:
  bool visit(PageId id);
  bool fill_first_visit(PageId id);
  bool choose_basis();
  bool reject_once(PageId id);
  bool change_a_text(PageId id);
  bool back_and_return(PageId id);
  bool forward_from(PageId id);
  bool result_page_shows_the_model();
  bool fan_coil_page_shows_the_model();
  bool leave(PageId id);

  bool shown_alone(PageId id);
  bool texts_as_left(PageId id);
  bool type_field(PageId id, int field, const QString& text);
  QString good_text(PageId id, int field);

  Wizard& wizard_;
  RandomTexts random_;
  Tally& tally_;
  std::array<QStringList, page_count> typed_;  // what each page's fields hold, as the walk typed it
  BaseFeeMode basis_ = BaseFeeMode::ByEnergy;
  bool result_page_ticked_ = false;  // Chk on frm_dj, as the walk left it
};

}  // namespace acfee::ui::soak
