#!/usr/bin/env bash
# print_sheet_test.sh ACFEE_CALC WORK_DIR NAME [OPTIONS...] — writes the worked example's sheet
# with acfee-calc and the given options, prints it to PDF in chromium, and checks with poppler
# that it is A4, at most two pages, and holds the title and the fees the plain output shows.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/report-errors.sh"
calc=$1
work=$2
name=$3
shift 3
here=$(dirname "$0")

worked_example=(--cooling-pump-kw 30 --chilled-pump-kw 37 --cooling-tower-kw 11
  --chiller-input-kw 200 --power-price 0.8 --staff-wages 24000 --work-days 30
  --operating-profit 5000 --makeup-water 300 --water-price 3 --depreciation 10000
  --maintenance-fund 3000 --management-profit 2000 --chiller-output-kw 700
  --served-area 10000 --metered-percent 70)

mkdir -p "$work"
page="$work/$name.html"
pdf="$work/$name.pdf"
fail() { echo "FAIL ($name): $*" >&2; exit 1; }

plain=$("$calc" "${worked_example[@]}" "$@" --sheet "$page" --plant-name "示例大厦 <A&B>")
"$here/print_to_pdf.sh" "$page" "$pdf"

info=$(pdfinfo "$pdf")
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
[[ "$pages" =~ ^[0-9]+$ ]] || fail "pdfinfo shows no page count"
((pages >= 1 && pages <= 2)) || fail "$pages pages, at most 2 wanted"
# pdfinfo -f/-l lists every page's size; each must be A4 portrait.
page_info=$(pdfinfo -f 1 -l "$pages" "$pdf")
sizes=$(grep -c 'size: *59[45]\.[0-9]* x 84[12]\.[0-9]* pts' <<<"$page_info" || true)
((sizes == pages)) || fail "not every page is A4 portrait: $(grep 'size' <<<"$info")"

text=$(pdftotext -layout "$pdf" -)
expect() { grep -qF -- "$1" <<<"$text" || fail "the printed sheet lacks \"$1\""; }
expect "中央空调收费单价测算表"
expect "示例大厦 <A&B>"
# Every fee the plain output shows, e.g. "使用费：0.652 元/KWh": its figure is on the sheet.
while IFS= read -r line; do
  figure=$(grep -oE '[0-9]+\.[0-9]+' <<<"$line" | head -1 || true)
  if [[ -n "$figure" ]]; then expect "$figure"; fi
done <<<"$plain"
# The carried figures of the steps both bases share.
for figure in 278 222.4 322.4 3.75 326.15 15000 20000 97.845 23482.8 43482.8 0.001 0.6523; do
  expect "$figure"
done
echo "ok ($name): $pages page(s), A4"
