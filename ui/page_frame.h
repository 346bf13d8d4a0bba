#pragma once
// A page's frame, drawn as the pages' tables assume in every style: with a caption, an etched box
// over the whole rectangle the table gives, its top edge through the middle of the caption, which
// sits in the border; without one, an etched line along the top edge, a separator. The frame
// decides when it paints, so a caption given in creation code (setTitle) makes it a box.
//
// Qt's styles differ here: Fusion draws the caption above the box, whose top edge then runs
// through a row placed just under the caption, and it draws a flat frame as a box too.

#include <QGroupBox>

class QPaintEvent;
class QPainter;

namespace acfee::ui {

class PageFrame final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void draw_separator(QPainter& painter) const;
  void draw_box(QPainter& painter) const;
};

}  // namespace acfee::ui
