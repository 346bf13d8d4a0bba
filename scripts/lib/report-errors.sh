# shellcheck shell=bash
# Sourced by every script of the project, right after `set -euo pipefail`.
#
# A command that fails where nothing checks it, and so ends the script under `set -e`, is named
# on standard error with its file, line and exit status. No script then ends without saying why;
# a script that calls another shows the chain of calls, innermost first. A failing command
# inside `$(…)` stops there too, rather than its output being used as if it had worked.
set -o errtrace
shopt -s inherit_errexit

report_unchecked_failure() {
  local status=$1 line=$2 command=$3 pipe_statuses=$4
  local file=${BASH_SOURCE[1]:-$0}
  local where="${file##*/}: line $line"
  if [[ -n ${FUNCNAME[1]:-} && ${FUNCNAME[1]} != main ]]; then where+=" (in ${FUNCNAME[1]})"; fi
  # Bash names a pipeline's last command; the statuses of all its commands show which one failed.
  # A failing function is seen from its caller as the `return` it ended with.
  if [[ $command == return* ]]; then
    echo "$where: the function called there failed with exit status $status" >&2
  elif [[ $pipe_statuses == *" "* ]]; then
    echo "$where: a pipeline ending in \`$command\` failed (exit statuses $pipe_statuses)" >&2
  else
    echo "$where: \`$command\` failed with exit status $status" >&2
  fi
}
trap 'report_unchecked_failure "$?" "$LINENO" "$BASH_COMMAND" "${PIPESTATUS[*]}"' ERR

# run_step NAME LOG COMMAND...: runs COMMAND with its output appended to LOG, after a line naming
# the step. On failure it says on standard error which step failed, the command it ran and the
# last lines of LOG, and returns COMMAND's exit status.
run_step() {
  local name=$1 log=$2
  shift 2
  local status=0
  echo "== $name: $(printf '%q ' "$@")" >>"$log"
  "$@" >>"$log" 2>&1 || status=$?
  if ((status != 0)); then
    {
      echo "$name failed (exit status $status)."
      echo "  It ran: $(printf '%q ' "$@")"
      echo "  The last lines of its log, $log:"
      tail -n 30 "$log" | sed 's/^/    /'
    } >&2
  fi
  return "$status"
}
