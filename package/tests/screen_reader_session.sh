#!/usr/bin/env bash
# screen_reader_session.sh ACFEE: runs the wizard ACFEE with accessibility on and walks it over
# the AT-SPI bus with screen_reader_walk.py, which ends it with Exit. Run it inside a display and
# a session bus of its own:  xvfb-run -a dbus-run-session -- screen_reader_session.sh ACFEE
# Fails when the walk fails or when the wizard does not end by itself with status 0.
set -uo pipefail
here=$(dirname "$0")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null' EXIT

"$1" &
wizard=$!
/usr/bin/python3 "$here/screen_reader_walk.py"
walked=$?

for _ in $(seq 50); do
  kill -0 "$wizard" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$wizard" 2>/dev/null; then
  echo "screen_reader_session: the wizard is still running after Exit" >&2
  kill "$wizard"
  walked=1
fi
wait "$wizard"
status=$?
if ((status != 0)); then
  echo "screen_reader_session: the wizard ended with status $status" >&2
  exit 1
fi
exit "$walked"
