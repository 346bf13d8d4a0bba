#include "ui/wizard.h"

#include <algorithm>

#include "ui/frm.h"
#include "ui/frm_d_dj.h"
#include "ui/frm_dj.h"
#include "ui/frm_fpcs.h"
#include "ui/frm_fpdj.h"
#include "ui/frm_n_dj.h"
#include "ui/frm_qt_dj.h"
#include "ui/frm_r_dj.h"
#include "ui/frm_s_dj.h"

namespace acfee::ui {

namespace {

constexpr std::size_t index_of(PageId id) {
  return static_cast<std::size_t>(id);
}

PageId next_of(PageId id) {
  return static_cast<PageId>(index_of(id) + 1);
}
PageId previous_of(PageId id) {
  return static_cast<PageId>(index_of(id) - 1);
}

}  // namespace

Wizard::Wizard() = default;

Wizard::~Wizard() {
  for (QPointer<PageWindow>& page : pages_) delete page.data();
  for (QPointer<PageWindow>& page : closed_) delete page.data();  // deleteLater never came
}

void Wizard::start() {
  show_page(PageId::Frm);
}

PageWindow* Wizard::create(PageId id) {
  // The constructor builds the controls with their design values and then runs the page's
  // creation code, which may read other pages through this wizard.
  PageWindow* page = nullptr;
  switch (id) {
    case PageId::Frm:
      page = new Frm(*this);
      break;
    case PageId::Frm_d_dj:
      page = new Frm_d_dj(*this);
      break;
    case PageId::Frm_r_dj:
      page = new Frm_r_dj(*this);
      break;
    case PageId::Frm_s_dj:
      page = new Frm_s_dj(*this);
      break;
    case PageId::Frm_qt_dj:
      page = new Frm_qt_dj(*this);
      break;
    case PageId::Frm_n_dj:
      page = new Frm_n_dj(*this);
      break;
    case PageId::frm_dj:
      page = new frm_dj(*this);
      break;
    case PageId::Frm_fpcs:
      page = new Frm_fpcs(*this);
      break;
    case PageId::Frm_fpdj:
      page = new Frm_fpdj(*this);
      break;
  }
  // The close box does what Exit does, so no page is ever left hidden with no window shown.
  connect(page, &PageWindow::close_box_pressed, this, [this, id] { exit_from(id); });
  pages_[index_of(id)] = page;
  return page;
}

void Wizard::show_page(PageId id) {
  PageWindow* shown = page(id);
  if (!shown) shown = create(id);
  shown->show();
  shown->raise();
  shown->activateWindow();
}

void Wizard::hide_page(PageId id) {
  if (PageWindow* hidden = page(id)) hidden->hide();
}

void Wizard::close_page(PageId id) {
  QPointer<PageWindow>& slot = pages_[index_of(id)];
  if (!slot) return;
  PageWindow* closed = slot.data();
  slot.clear();
  closed->hide();
  // Deleted later: the page may be the one whose button handler is running now.
  closed->deleteLater();
  std::erase_if(closed_, [](const QPointer<PageWindow>& page) { return page.isNull(); });
  closed_.emplace_back(closed);
  if (!has_pages()) emit finished();
}

void Wizard::close_all_pages(PageId pressed) {
  close_page(pressed);
  for (std::size_t i = 0; i < page_count; ++i) close_page(static_cast<PageId>(i));
}

void Wizard::accept_notice() {
  show_page(PageId::Frm_d_dj);
  close_page(PageId::Frm);
}

void Wizard::forward_from(PageId id) {
  switch (id) {
    case PageId::Frm_d_dj:
    case PageId::Frm_r_dj:
    case PageId::Frm_s_dj:
    case PageId::Frm_qt_dj:
    case PageId::Frm_n_dj:
    case PageId::frm_dj:
    case PageId::Frm_fpcs:
      hide_page(id);
      show_page(next_of(id));
      return;
    case PageId::Frm:       // Accept is accept_notice
    case PageId::Frm_fpdj:  // the last page has no Next
      return;
  }
}

void Wizard::back_from(PageId id) {
  switch (id) {
    // These pages keep their texts until Exit.
    case PageId::Frm_r_dj:
    case PageId::Frm_s_dj:
    case PageId::Frm_qt_dj:
    case PageId::Frm_n_dj:
    case PageId::Frm_fpcs:
      hide_page(id);
      break;
    // These compute while they are created, so each forward entry creates them afresh.
    case PageId::frm_dj:
    case PageId::Frm_fpdj:
      close_page(id);
      break;
    case PageId::Frm:
    case PageId::Frm_d_dj:
      return;  // no Back
  }
  show_page(previous_of(id));
}

void Wizard::exit_from(PageId id) {
  close_all_pages(id);
}

PageWindow* Wizard::page(PageId id) const {
  return pages_[index_of(id)].data();
}

bool Wizard::has_pages() const {
  return std::any_of(pages_.begin(), pages_.end(),
                     [](const QPointer<PageWindow>& page) { return !page.isNull(); });
}

}  // namespace acfee::ui
