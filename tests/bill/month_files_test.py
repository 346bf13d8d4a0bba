#!/usr/bin/env python3
"""A month's tables as an office keeps them, from the programs that save them.

A month filled in LibreOffice (saved by LibreOffice itself from a flat ODS, converted headless):
meter readings and a multiplier, notes, a merged cell whose hidden cell keeps a value, a bad row;
its bills agree with the amounts worked out by hand, the hidden value is not priced, every reason
is Chinese under its Chinese header, and the notes reach the bills table's lines and the notices.

A month as Excel saves it: a formula's cached value and a number cell of 17 significant digits
(1234.3999999999996 for =12345.6-11111.2, 0.30000000000000004), billed as the cells show them,
from a plant saved in a plant table whose power price is 0.80000000000000004 too, and an Excel
lock file beside the workbook, which draws a warning that its last saved state is read.

    month_files_test.py ACFEE_CALC LIBREOFFICE WORK_DIR
"""

import re
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

import openpyxl
import openpyxl.utils

from worked_plant import PLANT

HEADER = ["用户", "房间/编号", "风机盘管型号", "台数", "高档时间", "中档时间", "低档时间",
          "上月读数", "本月读数", "倍率", "装机容量", "备注"]
# The worked example's fees are 0.652 per KWh and 62.118 per KW; FP-68 costs 2.738, 2.152 and
# 1.565 an hour and 204.989 a month.
ROWS = [
    ["1-101", "客厅", "FP-68", 2, 10.5, 20, 3.25, None, None, None, None, "南向"],
    # Its high hours are merged into the row above's: the hidden 999 must not be priced.
    ["1-101", "卧室", "FP-68", 1, "covered 999", None, None, None, None, None, None, None],
    ["商铺A", "电表 3", None, None, None, None, None, 11111.2, 12345.6, 1, 10, "抄表日 7月31日"],
    ["商铺B", "电表 4", None, None, None, None, None, 100, 112.5, 40, 5, None],
    ["1-401", None, "FP-68", 1, -5, None, None, None, None, None, None, None],
]
EXPECTED_TOTALS = {
    # 2 × 76.87525 = 153.7505 and 2 × 204.989 = 409.978; 204.989 for the unit not run.
    "1-101": 768.72,
    # 1234.4 × 0.652 = 804.8288 and 10 × 62.118.
    "商铺A": 1426.01,
    # (112.5 − 100) × 40 = 500 KWh: 326.00; 5 × 62.118 = 310.59.
    "商铺B": 636.59,
}


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def fods_cell(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, str) and value.startswith("covered "):
        number = value.split()[1]
        return ('<table:covered-table-cell office:value-type="float" office:value="%s">'
                "<text:p>%s</text:p></table:covered-table-cell>" % (number, number))
    if isinstance(value, str):
        return ('<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                "</table:table-cell>" % escape(value))
    return ('<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p>'
            "</table:table-cell>" % (value, value))


def libreoffice_month(libreoffice, work):
    rows = []
    for number, row in enumerate([HEADER] + ROWS):
        cells = [fods_cell(value) for value in row]
        if number == 1:  # the first user's high hours span two rows
            cells[4] = cells[4].replace("<table:table-cell ",
                                        '<table:table-cell table:number-rows-spanned="2" ', 1)
        rows.append("<table:table-row>%s</table:table-row>" % "".join(cells))
    (work / "usage.fods").write_text(
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2" '
        'office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:body>'
        '<office:spreadsheet><table:table table:name="用量">%s</table:table></office:spreadsheet>'
        "</office:body></office:document>\n" % "".join(rows), encoding="utf-8")
    profile = work / "libreoffice-profile"
    subprocess.run([libreoffice, "-env:UserInstallation=" + profile.as_uri(), "--headless",
                    "--convert-to", "xlsx", "--outdir", str(work), str(work / "usage.fods")],
                   check=True, capture_output=True, timeout=120)
    with zipfile.ZipFile(work / "usage.xlsx") as book:
        sheet = book.read("xl/worksheets/sheet1.xml").decode()
    # The test means something only while LibreOffice keeps the hidden value.
    if "<v>999</v>" not in sheet or 'mergeCell ref="E2:E3"' not in sheet:
        fail("LibreOffice did not keep the merged cell's hidden value: %s" % sheet[:400])


def run(calc, *args):
    return subprocess.run([calc, *args], capture_output=True)


def bills_of(path):
    sheet = openpyxl.load_workbook(path).active
    rows = [[cell.value for cell in row] for row in sheet.iter_rows()]
    return rows[0], {row[0]: row for row in rows[1:]}


def check_libreoffice_month(calc, libreoffice, work):
    libreoffice_month(libreoffice, work)
    (work / "models.csv").write_text("风机盘管型号,高档换热功率,中档换热功率,低档换热功率\n"
                                     "FP-68,4.2,3.3,2.4\n", encoding="utf-8")
    result = run(calc, *PLANT, "--bills", str(work / "usage.xlsx"), "--fan-coil-models",
                 str(work / "models.csv"), "--month", "2026-07", "--plant-name", "示例大厦",
                 "--output", str(work / "bills.xlsx"), "--notices", str(work / "notices.html"))
    if result.returncode != 2:
        fail("LibreOffice month: exit %d: %s" % (result.returncode, result.stderr.decode()))
    stderr = result.stderr.decode()
    if stderr != ("acfee-calc：%s：用户\"1-401\"的账单未开具：第 6 行：高档时间\"-5\"为负数\n"
                  % (work / "usage.xlsx")):
        fail("LibreOffice month: the reason is not the Chinese expected: %r" % stderr)
    header, bills = bills_of(work / "bills.xlsx")
    for user, total in EXPECTED_TOTALS.items():
        if bills[user][4] != total or bills[user][6] != "已开具":
            fail("LibreOffice month: %s is %r, expected %s" % (user, bills[user], total))
    if bills["1-401"][6] != "未开具" or bills["1-401"][7] != "第 6 行：高档时间\"-5\"为负数":
        fail("LibreOffice month: the bill not issued: %r" % bills["1-401"])
    notices = (work / "notices.html").read_text(encoding="utf-8")
    for wanted in ("备注：1. 抄表日 7月31日", "备注：1. 南向", "编号：2026-07-0003"):
        if wanted not in notices:
            fail("LibreOffice month: the notices lack %r" % wanted)
    result = run(calc, *PLANT, "--bills", str(work / "usage.xlsx"), "--fan-coil-models",
                 str(work / "models.csv"), "--month", "2026-07", "--bill-lines",
                 "--output", str(work / "lines.xlsx"))
    header, lines = bills_of(work / "lines.xlsx")
    sheet = openpyxl.load_workbook(work / "lines.xlsx").active
    rows = [[cell.value for cell in row] for row in sheet.iter_rows()]
    price = header.index("高档时间单价") + 1
    if rows[1][price - 1] != 2.738 or sheet.cell(2, price).number_format != "0.00#":
        fail("LibreOffice month: a price is not the number shown as 2.738: %r, %r"
             % (rows[1][price - 1], sheet.cell(2, price).number_format))
    note = header.index("备注")
    if [row[note] for row in rows[1:]] != ["南向", None, "抄表日 7月31日", None, None]:
        fail("LibreOffice month: the lines' notes: %r" % [row[note] for row in rows[1:]])


def excel_workbook(path, rows, stored):
    """A workbook as Excel saves one: numbers with all 17 digits a double needs, and formulas
    with their cached values. openpyxl writes neither (it shortens a number and writes no cached
    value), so `stored` puts them in by hand: a cell's formula (or None) and its <v> text."""
    book = openpyxl.Workbook()
    for row in rows:
        book.active.append(row)
    book.save(path)
    with zipfile.ZipFile(path) as source:
        parts = {name: source.read(name) for name in source.namelist()}
    sheet = parts["xl/worksheets/sheet1.xml"].decode()
    for cell, (formula, value) in stored.items():
        written = ("<f>%s</f>" % formula if formula else "") + "<v>%s</v>" % value
        sheet, count = re.subn(r'(<c r="%s"[^>]*>)(<f>[^<]*</f>)?<v>[^<]*</v>' % cell,
                               lambda match: match.group(1) + written, sheet)
        if count != 1:
            fail("no cell %s to store" % cell)
    parts["xl/worksheets/sheet1.xml"] = sheet.encode()
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for name, data in parts.items():
            target.writestr(name, data)


def check_excel_month(calc, work):
    options = dict(zip(PLANT[0::2], PLANT[1::2]))
    plant_header = ["名称"] + [name[2:] for name in options]
    plant_row = ["一号楼"] + [float(value) for value in options.values()]
    power_price = openpyxl.utils.get_column_letter(plant_header.index("power-price") + 1) + "2"
    excel_workbook(work / "plants.xlsx", [plant_header, plant_row],
                   {power_price: (None, "0.80000000000000004")})
    excel_workbook(work / "excel usage.xlsx",
                   [["用户", "用冷量", "装机容量"], ["商铺A", 1, 10], ["商铺B", 1, 1]],
                   {"B2": ("12345.6-11111.2", "1234.3999999999996"),
                    "B3": (None, "0.30000000000000004")})
    with zipfile.ZipFile(work / "excel usage.xlsx") as book:
        sheet = book.read("xl/worksheets/sheet1.xml").decode()
    if "<v>1234.3999999999996</v>" not in sheet or "<v>0.30000000000000004</v>" not in sheet:
        fail("the workbook does not hold Excel's 17 digits: %s" % sheet)
    (work / "~$excel usage.xlsx").write_bytes(b"\x0bclerk")
    result = run(calc, "--plant-table", str(work / "plants.xlsx"), "--plant", "一号楼",
                 "--bills", str(work / "excel usage.xlsx"), "--month", "2026-07",
                 "--output", str(work / "excel bills.xlsx"))
    stderr = result.stderr.decode()
    if result.returncode != 0:
        fail("Excel month: exit %d: %s" % (result.returncode, stderr))
    if "正在电子表格程序中打开" not in stderr and "is open in a spreadsheet program" not in stderr:
        fail("Excel month: no warning of the lock file: %r" % stderr)
    header, bills = bills_of(work / "excel bills.xlsx")
    # 1234.4 × 0.652 = 804.8288 and 621.18; 0.3 × 0.652 = 0.1956 and 62.118.
    if bills["商铺A"][4] != 1426.01 or bills["商铺B"][4] != 62.32:
        fail("Excel month: the cells are not billed as shown: %r" % bills)


def main():
    calc, libreoffice, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    check_libreoffice_month(calc, libreoffice, work)
    check_excel_month(calc, work)
    print("ok: a LibreOffice month with readings, notes and a merged cell's hidden value; an "
          "Excel month of 17-digit cells from a saved plant, with its lock file")


if __name__ == "__main__":
    main()
