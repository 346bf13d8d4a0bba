#!/usr/bin/env bash
# print_to_pdf.sh PAGE.html OUT.pdf — prints a page to PDF with headless chromium, as a reader's
# browser would: a fresh profile, no network, no header or footer, and a time limit.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/report-errors.sh"
page=$1
pdf=$2
browser=$(command -v chromium || command -v chromium-browser || true)
if [[ -z "$browser" ]]; then
  echo "print_to_pdf.sh: chromium is not installed (scripts/ensure-packages installs it)" >&2
  exit 1
fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --no-pdf-header-footer
       "--user-data-dir=$profile" '--host-resolver-rules=MAP * ~NOTFOUND'
       "--print-to-pdf=$pdf")
# Chromium's sandbox refuses to start as root.
if [[ $(id -u) -eq 0 ]]; then flags+=(--no-sandbox); fi
rm -f "$pdf"
status=0
timeout 120 "$browser" "${flags[@]}" "file://$(realpath "$page")" >"$profile/chromium.log" 2>&1 ||
  status=$?
if ((status != 0)) || [[ ! -s "$pdf" ]]; then
  echo "print_to_pdf.sh: chromium (exit status $status) wrote no PDF for $page; its last lines:" >&2
  tail -n 30 "$profile/chromium.log" >&2
  exit 1
fi
