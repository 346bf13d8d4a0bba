#!/usr/bin/env bash
# virtual_display_test.sh: the virtual display of scripts/lib/virtual-display.sh, started and
# stopped under the project's ERR trap, leaves no display server running. A stand-in Xvfb on
# PATH announces display 99 as Xvfb -displayfd does and then waits, so no X server is needed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/report-errors.sh"
source "$here/../../scripts/lib/virtual-display.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '#!/usr/bin/env bash\necho 99\nexec sleep 600\n' >"$scratch/Xvfb"
chmod +x "$scratch/Xvfb"
PATH=$scratch:$PATH

start_virtual_display
[[ $DISPLAY == :99 ]] || { echo "FAIL: DISPLAY is '$DISPLAY', :99 expected" >&2; exit 1; }
server=$virtual_display_pid
[[ $(ps -o args= -p "$server") == *"sleep 600"* ]] ||
  { echo "FAIL: the pid kept is not the display server's: $(ps -o args= -p "$server")" >&2; exit 1; }
stop_virtual_display
for _ in $(seq 50); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$server" 2>/dev/null; then
  kill "$server"
  echo "FAIL: the display server outlived stop_virtual_display" >&2
  exit 1
fi
echo "all passed"
