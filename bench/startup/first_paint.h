#pragma once
// For the start-up benchmark: watches the application from outside the windows and, once the
// first window has been painted, prints "painted RESIDENT_KIB" on standard output and ends the
// process at once. The shipped wizard knows nothing of this; the benchmark installs it before it
// starts the wizard as acfee does.

namespace acfee::bench {

// Call after QApplication exists and before the first window is shown.
void exit_on_first_paint();

}  // namespace acfee::bench
