/*
 * Builds the notice page in its constructor: small helpers turn the product constants into label
 * texts, the controls are placed, and the accept click is passed to the wizard. The page decides
 * nothing itself; what follows acceptance is up to Wizard::accept_notice.
 */
#include "ui/frm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "acfee_version.h"
#include "ui/product_info.h"
#include "ui/wizard.h"

namespace acfee::ui {

namespace {

// Joins three lines into one label text, so a version of 1.2 would end it with 版本 1.2 on the third
// line.
QString title_line() {
  return QString::fromUtf8(product::title) + QLatin1Char('\n') +
         QString::fromUtf8(product::makers) + QLatin1Char('\n') + QStringLiteral(u"版本 ") +
         QString::fromUtf8(acfee::version);
}

QString rights_line() {
  return QString::fromUtf8(product::makers) + QStringLiteral(u" 版权所有");
}

QString contact_line() {
  return QString::fromUtf8(product::contact);
}

}  // namespace

// The wizard is kept by reference and used on a later click, so it must outlive the page.
Frm::Frm(Wizard& wizard) : PageWindow(QStringLiteral(u"版权申明"), 4740, 3195), wizard_(wizard) {
  // The controls, one a line: caption, left, top, width, height, font, tab index, text colour.
  // clang-format off
  Label1 = add_label(this, title_line(), {180, 240, 4335, 1095}, song(14.25, true), 4, QColor(192, 0, 0));
  // Created in top-to-bottom order, so Label3 at 1680 precedes Label2 at 2760.
  Label3 = add_label(this, rights_line(), {660, 1680, 3375, 255}, default_font, 2, QColor(128, 128, 255));
  Frame1 = add_frame(this, QString(), {0, 1920, 4695, 135}, 0);
  Command1 = add_command_button(this, QStringLiteral(u"接受 版权所有"), {540, 2160, 3615, 375}, 1);
  Label2 = add_label(this, contact_line(), {1020, 2760, 2655, 375}, default_font, 3, QColor(0, 0, 255));
  // clang-format on
  connect(Command1, &QPushButton::clicked, this, [this] { wizard_.accept_notice(); });
}

}  // namespace acfee::ui
