# shellcheck shell=bash
# Sourced by the scripts that show wine's windows on a display of their own:
#   start_virtual_display   starts Xvfb on a free display and exports DISPLAY; fails when no
#                           display is announced within 20 s
#   stop_virtual_display    ends that Xvfb (for the caller's EXIT trap; quiet when none runs)
virtual_display_pid=

start_virtual_display() {
  # Xvfb is exec'd, so that $! is Xvfb itself: with the ERR trap inherited (report-errors.sh),
  # bash would run it under a subshell of its own, and the kill at the end would leave it running.
  exec 8< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
  virtual_display_pid=$!
  local display
  if ! read -r -t 20 display <&8; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=:$display
}

stop_virtual_display() {
  [[ -z $virtual_display_pid ]] || kill "$virtual_display_pid" 2>/dev/null || true
}
