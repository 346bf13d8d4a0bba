#!/usr/bin/env python3
"""The bills as a spreadsheet user meets them: an XLSX workbook read back with openpyxl holds
the amounts as numbers and every text as text, a user that looks like a formula stays text in
CSV and in XLSX, the usage table can come from standard input in GB18030, and from a workbook
whose reasons name the rows on its sheet.

    bill_files_test.py ACFEE_CALC WORK_DIR
"""

import csv
import io
import subprocess
import sys
from pathlib import Path

import openpyxl

from worked_plant import PLANT

MODELS = "风机盘管型号,高档换热功率,中档换热功率,低档换热功率\nFP-68,4.2,3.3,2.4\n"
USAGE = ("用户,房间/编号,风机盘管型号,台数,高档时间,中档时间,低档时间\n"
         "=1+2,\"客厅\n南\",FP-68,2,10.5,20,3.25\n"
         "1-102,卧室,FP-68,1,1,1,x\n"
         "@SUM(A1),,FP-68,1,0,0,0\n")


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def run(calc, work, *extra, stdin=None):
    return subprocess.run([calc, *PLANT, "--fan-coil-models", str(work / "models.csv"),
                           "--month", "2026-07", *extra], input=stdin, capture_output=True)


def main():
    calc, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    (work / "models.csv").write_text(MODELS, encoding="utf-8")
    (work / "usage.csv").write_text(USAGE, encoding="utf-8")

    result = run(calc, work, "--bills", str(work / "usage.csv"), "--output", str(work / "bills.xlsx"))
    if result.returncode != 2:
        fail("exit %d: %s" % (result.returncode, result.stderr.decode()))
    sheet = openpyxl.load_workbook(work / "bills.xlsx").active
    rows = [[cell.value for cell in row] for row in sheet.iter_rows()]
    if rows[0] != ["用户", "项数", "基本费金额", "使用费金额", "合计", "合计大写", "状态", "说明"]:
        fail("header %r" % rows[0])
    formula_user, bad_user, plain_user = rows[1], rows[2], rows[3]
    if formula_user[0] != "=1+2" or sheet.cell(2, 1).data_type != "s":
        fail("a user like a formula is not kept as text: %r" % formula_user)
    # 2 × 204.989 = 409.98 base, 2 × 76.87525 = 153.75 usage.
    if formula_user[1:6] != [1, 409.98, 153.75, 563.73, "伍佰陆拾叁元柒角叁分"]:
        fail("amounts are not numbers as written: %r" % formula_user)
    if bad_user[4] is not None or bad_user[6] != "未开具" or "第 4 行：" not in bad_user[7]:
        fail("the bill not issued, its line counted past the break in a cell: %r" % bad_user)
    if plain_user[0] != "@SUM(A1)" or plain_user[4] != 204.99:
        fail("the third user: %r" % plain_user)
    # Amounts show two decimals (204.99, 409.98 and not 409.980 or 171.3), and every column is
    # as wide as its widest text, the capitals' among them.
    formats = [sheet.cell(2, column).number_format for column in (3, 4, 5)]
    if formats != ["0.00"] * 3:
        fail("amounts are not shown with two decimals: %r" % formats)
    width = sheet.column_dimensions["F"].width
    if width is None or width < 2 * len("伍佰陆拾叁元柒角叁分"):
        fail("the capitals' column is %r wide" % width)

    # A figure of more than 15 significant digits, which a spreadsheet number would round, stays
    # text, whole: an agreed usage fee of 16 digits (1234567890.123456) in the item lines, beside
    # the base fee 62.118, a number.
    (work / "metered.csv").write_text("用户,用冷量,装机容量\n商铺,100,10\n", encoding="utf-8")
    result = run(calc, work, "--bills", str(work / "metered.csv"), "--usage-fee",
                 "1234567890.123456", "--bill-lines", "--output", str(work / "fine.xlsx"))
    if result.returncode != 0:
        fail("a fine fee: exit %d: %s" % (result.returncode, result.stderr.decode()))
    fine = openpyxl.load_workbook(work / "fine.xlsx").active
    header = [cell.value for cell in fine[1]]
    usage_fee = fine.cell(2, header.index("使用费单价") + 1)
    base_fee = fine.cell(2, header.index("基本费单价") + 1)
    if usage_fee.data_type != "s" or usage_fee.value != "1234567890.123456":
        fail("a 16-digit fee is not kept whole: %r %r" % (usage_fee.data_type, usage_fee.value))
    if base_fee.data_type != "n" or base_fee.value != 62.118:
        fail("a fee of a few digits is not a number: %r %r" % (base_fee.data_type, base_fee.value))

    result = run(calc, work, "--bills", str(work / "usage.csv"), "--output", str(work / "bills.csv"))
    text = (work / "bills.csv").read_bytes().decode("utf-8-sig")
    records = list(csv.reader(io.StringIO(text, newline="")))
    if records[1][0] != "'=1+2" or records[3][0] != "'@SUM(A1)":
        fail("the formula guard is missing in CSV: %r" % records)

    # The same table on standard input, as GB18030.
    result = run(calc, work, "--bills", "-", "--json", stdin=USAGE.encode("gb18030"))
    if result.returncode != 2:
        fail("standard input: exit %d: %s" % (result.returncode, result.stderr.decode()))
    lines = result.stdout.decode().splitlines()
    if len(lines) != 4 or '"total":"563.73"' not in lines[0] or '"bills_not_issued":1' not in lines[3]:
        fail("standard input: %r" % lines)
    # The usage table as a workbook: numbers as numbers, an empty string cell, a blank row; a
    # reason's line is the row on the sheet.
    workbook = openpyxl.Workbook()
    for row in (["用户", "风机盘管型号", "台数", "高档时间", "中档时间", "低档时间", "用冷量"],
                ["1-101", "FP-68", 2, 10.5, 20, 3.25, ""], [], ["1-102", "FP-68", 1, 1, 1, "x", ""]):
        workbook.active.append(row)
    workbook.save(work / "usage.xlsx")
    result = run(calc, work, "--bills", str(work / "usage.xlsx"), "--json")
    lines = result.stdout.decode().splitlines()
    if result.returncode != 2 or '"total":"563.73"' not in lines[0] \
            or 'line 4: low-hours \\"x\\" is not a number' not in lines[1]:
        fail("a workbook's usage: exit %d, %r" % (result.returncode, lines))
    print("ok: XLSX numbers and texts, the formula guard, GB18030 on standard input, a workbook "
          "read")


if __name__ == "__main__":
    main()
