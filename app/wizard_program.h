#pragma once
// The wizard's program start after QApplication exists, as acfee runs it and as the start-up
// benchmark measures it: the fonts, Qt's own words in the user's language, and the wizard from
// its notice page until it has no page left.

#include <QApplication>

namespace acfee::app {

// Runs the wizard in `application` and returns its exit status once the wizard has finished.
int run_wizard(QApplication& application);

}  // namespace acfee::app
