#!/usr/bin/env bash
# bills_screen_reader_session.sh ACFEE_BILLS: runs the bills window with accessibility on and
# reads it over the AT-SPI bus with bills_screen_reader.py, then ends it. Run it inside a display
# and a session bus of its own:
#   xvfb-run -a dbus-run-session -- bills_screen_reader_session.sh ACFEE_BILLS
set -uo pipefail
here=$(dirname "$0")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME=$(mktemp -d)  # no last files of anyone's

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
"$1" &
bills=$!
trap 'kill "$bills" "$launcher" 2>/dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
/usr/bin/python3 "$here/bills_screen_reader.py"
