#pragma once
// Whether the captions of a page fit their boxes in the font the page is drawn with: for looking
// at the pages in a given font set-up (render_pages reports it), not a test, since the boxes are
// the pages' own and a font of other metrics than the one they were made for may not fit.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace acfee::ui::testing {

// One line for each caption (label, button, check box, option, frame title) of `page` whose text
// needs more room than its box gives: the caption, the room it needs and the box, in pixels.
QStringList clipped_captions(const QWidget& page);

}  // namespace acfee::ui::testing
