#pragma once
// The wizard owns the nine pages, at most one instance of each, and alone decides which page is
// shown, hidden or closed. Pages hand it their button clicks (after their check accepted) and
// reach other pages through it, only in their creation code.
//
// Back hides the five cost pages and the fan-coil parameter page, so they keep their texts until
// Exit; it closes the result page and the fan-coil price page, so they are created, and compute,
// afresh on every forward entry. The program ends exactly when no page exists: `finished` is
// raised then, and nothing relies on Qt's quit-on-last-visible-window.

#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

#include "model/page_id.h"
#include "ui/toolkit.h"

namespace acfee::ui {

class Wizard : public QObject {
  Q_OBJECT

 public:
  Wizard();
  ~Wizard() override;
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  // Program start: shows the notice page.
  void start();

  void show_page(PageId id);  // creates the page first when it is absent
  void hide_page(PageId id);
  void close_page(PageId id);            // nothing happens to an absent page
  void close_all_pages(PageId pressed);  // the pressed page first, then every other

  // The steps the pages' buttons run.
  void accept_notice();          // Command1 on Frm
  void forward_from(PageId id);  // an accepted next, or nxt on frm_dj
  void back_from(PageId id);     // back
  void exit_from(PageId id);     // exit, and every page's close box

  // The current instance of a page, or nullptr when it is absent.
  PageWindow* page(PageId id) const;
  template <class Page>
  Page* page() const {
    return static_cast<Page*>(page(Page::id));
  }
  bool has_pages() const;

 signals:
  void finished();  // the last page has been closed

 private:
  PageWindow* create(PageId id);

  std::array<QPointer<PageWindow>, page_count> pages_;
  std::vector<QPointer<PageWindow>> closed_;  // closed, their deletion still pending
};

}  // namespace acfee::ui
