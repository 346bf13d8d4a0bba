#!/usr/bin/env bash
# print_sheet_test.sh ACFEE_CALC WORK_DIR NAME [--many-decimals] [OPTIONS...] — writes the worked
# example's sheet (or with --many-decimals a plant of many decimals, whose steps carry figures of
# up to 21 characters, each of which must print whole, on one line) with acfee-calc and the given
# options, prints it to PDF in chromium, and checks with poppler
# that it is A4, at most two pages, and holds the title, the fees the plain output shows, the
# explanation of the usage fee's factor (and under the area basis of the fan-coil base fee's),
# and the signature lines with the date given.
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

many_decimals=false
if [[ "${1:-}" == --many-decimals ]]; then
  many_decimals=true
  shift
  worked_example=(--cooling-pump-kw 30.123456 --chilled-pump-kw 37.654321
    --cooling-tower-kw 11.111111 --chiller-input-kw 200.987654 --power-price 0.812345
    --staff-wages 24000.55 --work-days 30 --operating-profit 5000.123 --makeup-water 300.456
    --water-price 3.21 --depreciation 10000.987 --maintenance-fund 3000.5
    --management-profit 2000.25 --chiller-output-kw 88000.123456 --served-area 1234567.891
    --metered-percent 70.5)
fi

mkdir -p "$work"
page="$work/$name.html"
pdf="$work/$name.pdf"
fail() { echo "FAIL ($name): $*" >&2; exit 1; }

plain=$("$calc" "${worked_example[@]}" "$@" --sheet "$page" --plant-name "示例大厦 <A&B>" \
  --sheet-date 2026-12-25)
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
if $many_decimals; then
  # No figure broken across two lines: each step's result stands whole on the printed page.
  for figure in 0.00000801135239716453 0.0352053265676404 0.00530955905401788 331.377200177657; do
    expect "$figure"
  done
else
  # The carried figures of the steps both bases share.
  for figure in 278 222.4 322.4 3.75 326.15 15000 20000 97.845 23482.8 43482.8 0.001 0.6523; do
    expect "$figure"
  done
fi
expect "式中的 2 是使用费的固定系数"
expect "编制："
expect "审核："
expect "日期：2026年12月25日"
# The signature lines close the sheet: on its last page, after everything else.
last=$(pdftotext -f "$pages" -l "$pages" -layout "$pdf" -)
[[ $(grep -v '^[[:space:]]*$' <<<"$last" | tail -1) == *"日期：2026年12月25日"* ]] ||
  fail "the signature lines are not at the end of the last page"
args=" $* "
if [[ "$args" == *" --basis area "* && "$args" == *" --fan-coil-model "* ]]; then
  expect "每千瓦中档换热功率按 10 平方米服务面积计"
elif grep -qF "平方米服务面积计" <<<"$text"; then
  fail "the factor 10 is explained where it does not apply"
fi
echo "ok ($name): $pages page(s), A4"
