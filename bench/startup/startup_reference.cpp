// The least a Qt Widgets program must do to show what the notice page shows: one window of the
// notice page's size with one line of Chinese text in the wizard's font ("宋体" with its
// substitutes). Its start-up time and memory are the yardstick for the wizard's.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/startup/first_paint.h"
#include "ui/toolkit.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  acfee::bench::exit_on_first_paint();
  acfee::ui::install_fonts();

  QWidget window;
  window.setWindowTitle(QStringLiteral(u"版权申明"));
  window.resize(acfee::ui::to_pixels(4740), acfee::ui::to_pixels(3195));
  QLabel line(QStringLiteral(u"中央空调收费单价核算"), &window);
  QFont title_font(QStringLiteral(u"宋体"));  // the notice page's title line
  title_font.setPointSizeF(14.25);
  title_font.setBold(true);
  line.setFont(title_font);
  line.move(acfee::ui::to_pixels(180), acfee::ui::to_pixels(240));
  window.show();
  return QApplication::exec();
}
