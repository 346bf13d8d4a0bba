#!/usr/bin/env bash
# print_table_sheets_test.sh ACFEE_CALC WORK_DIR — prices a table of three plants and one
# rejected row with their calculation sheets, prints the sheets to PDF in chromium, and checks
# page by page with poppler: each plant's sheet starts on a page of its own with its name, holds
# its own fees, the explanations and the signature lines with the date given, and takes at most
# two pages; the rejected row has no sheet and is listed, with its reason, on the last page.
set -euo pipefail
calc=$1
work=$2
here=$(dirname "$0")

mkdir -p "$work"
table="$work/plants.csv"
page="$work/plants.html"
pdf="$work/plants.pdf"
fail() { echo "FAIL (table sheets): $*" >&2; exit 1; }

costs="30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000"
{
  echo "名称,cooling-pump-kw,chilled-pump-kw,cooling-tower-kw,chiller-input-kw,power-price,staff-wages,work-days,operating-profit,makeup-water,water-price,depreciation,maintenance-fund,management-profit,chiller-output-kw,served-area,metered-percent,basis,fan-coil-model,high-power-kw,middle-power-kw,low-power-kw"
  echo "一号楼,$costs,70,energy,,,,"
  echo "二号楼 <A&B>,$costs,85,area,FP-68,4.2,3.3,2.4"
  echo "停用楼,30,37,11,200,0.8,24000,0,5000,300,3,10000,3000,2000,700,10000,70,energy,,,,"
  echo "三号楼,$costs,60,energy,FP-68,4.2,3.3,2.4"
} >"$table"

# Some row is rejected, so the table's own status is 2, with or without the sheets.
status=0
"$calc" --table "$table" --output "$work/priced.csv" --sheet "$page" --sheet-date 2026-12-25 ||
  status=$?
((status == 2)) || fail "exit status $status, 2 wanted"
"$here/print_to_pdf.sh" "$page" "$pdf"

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[[ "$pages" =~ ^[0-9]+$ ]] || fail "pdfinfo shows no page count"
page_text() { pdftotext -f "$1" -l "$1" -layout "$pdf" -; }

# The pages a sheet starts on: those whose first line is the title.
starts=()
for ((p = 1; p <= pages; p++)); do
  first=$(page_text "$p" | grep -v '^[[:space:]]*$' | head -1 || true)
  if [[ "$first" == *"中央空调收费单价测算表"* ]]; then starts+=("$p"); fi
done
((${#starts[@]} == 3)) || fail "${#starts[@]} sheets start a page (pages ${starts[*]}), 3 wanted"

names=("一号楼" "二号楼 <A&B>" "三号楼")
rows=(2 3 5)  # as the spreadsheet numbers them: the header is row 1
fees=("62.118" "3.174" "73.301")
ends=("${starts[1]}" "${starts[2]}" "$pages")
for i in 0 1 2; do
  from=${starts[$i]}
  to=$((ends[i] - 1))
  ((to - from < 2)) || fail "the sheet of ${names[$i]} takes $((to - from + 1)) pages"
  heading=$(page_text "$from" | grep -v '^[[:space:]]*$' | sed -n 2p)
  [[ "$heading" == *"${names[$i]}"*"项目表第 ${rows[$i]} 行"* ]] ||
    fail "page $from names \"$heading\", not ${names[$i]} of row ${rows[$i]}"
  text=$(pdftotext -f "$from" -l "$to" -layout "$pdf" -)
  for expected in "基本费： ${fees[$i]}" "式中的 2 是使用费的固定系数" "编制：" "审核：" \
    "日期：2026年12月25日"; do
    grep -qF -- "$expected" <<<"$text" || fail "the sheet of ${names[$i]} lacks \"$expected\""
  done
  grep -qF "停用楼" <<<"$text" && fail "the rejected row shows on the sheet of ${names[$i]}"
done
# Only the second plant has the fan coil under the area basis.
grep -qF "平方米服务面积计" <<<"$(pdftotext -f "${starts[1]}" -l $((starts[2] - 1)) "$pdf" -)" ||
  fail "the sheet of the area plant's fan coil does not explain the factor 10"
grep -qF "平方米服务面积计" <<<"$(pdftotext -f "${starts[2]}" -l "$pages" "$pdf" -)" &&
  fail "the factor 10 is explained for a fan coil under the energy basis"

last=$(page_text "$pages")
for expected in "未出测算表的行" "停用楼" "输入被拒" "每月上班时间天数不能为零！"; do
  grep -qF -- "$expected" <<<"$last" || fail "the last page lacks \"$expected\""
done
echo "ok (table sheets): $pages pages, sheets from pages ${starts[*]}"
