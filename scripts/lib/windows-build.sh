# shellcheck shell=bash
# Sourced by scripts/test-windows and scripts/package-windows, after lib/report-errors.sh: prepares the Windows libraries and
# Qt (each reused when already built from the same inputs), starts wine for the build tree's own
# prefix and builds the windows preset. Build output goes to standard error.
#
# The preset's emulator (windows/run-under-wine) runs the test programs in that prefix. The wine
# server and the prefix are started before the build, which already runs the test programs to
# list their tests; started lazily, wine's helper processes make the first runs slow enough for
# that listing to time out. The server is ended however the calling script ends.

build_windows() {
  ./scripts/ensure-packages --windows
  local jobs=${ACFEE_JOBS:-$(nproc)}
  ACFEE_JOBS=$jobs ./scripts/prepare-windows-libraries
  ACFEE_JOBS=$jobs ./scripts/prepare-windows-qt >/dev/null
  # Libraries or a Qt prepared anew may link differently from what the build folder's cache found
  # before (pkg-config's answers and Qt's folder are cached): the cache goes when it is older
  # than either.
  local stamp
  for stamp in build/windows-libraries/.stamp build/windows-qt/.stamp; do
    if [[ build/windows/CMakeCache.txt -ot $stamp ]]; then rm -f build/windows/CMakeCache.txt; fi
  done

  export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  wineserver -p >/dev/null 2>&1 </dev/null || true  # fails when one already runs for the prefix
  run_step "Creating the wine prefix $WINEPREFIX" build/windows/wineboot.log wineboot -i </dev/null

  cmake --preset windows >&2
  cmake --build --preset windows -j "$jobs" >&2
}
