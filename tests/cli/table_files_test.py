#!/usr/bin/python3
"""acfee-calc --table with real files, read back as a user's programs read them: a GB18030 table
made with iconv, an XLSX file opened with openpyxl, and standard output on /dev/full.

    table_files_test.py ACFEE_CALC
"""

import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import openpyxl

CALC = sys.argv.pop(1) if len(sys.argv) > 1 else "acfee-calc"

HEADER = ("名称,冷却水泵输入总功率,冷冻水泵输入总功率,冷却水塔输入总功率,制冷主机输入总功率,电力单价,"
          "staff-wages,work-days,operating-profit,makeup-water,water-price,depreciation,"
          "maintenance-fund,management-profit,chiller-output-kw,served-area,metered-percent,basis,"
          "fan-coil-model,high-power-kw,middle-power-kw,low-power-kw")
WORKED = "30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000,70"
TABLE = "\n".join([
    HEADER,
    "一号楼," + WORKED + ",按面积取基本费,FP-68,4.2,3.3,2.4",
    "=1+2," + WORKED + ",energy,,,,",
    "-5," + WORKED.replace("24000", "-24000") + ",energy,,,,",
]) + "\n"


def calc(*args, stdout=subprocess.PIPE):
    return subprocess.run([CALC, *args], stdout=stdout, stderr=subprocess.PIPE, check=False)


class TableFiles(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory(prefix="acfee-table-files-")
        self.utf8 = os.path.join(self.dir.name, "plants.csv")
        with open(self.utf8, "w", encoding="utf-8") as f:
            f.write(TABLE)

    def tearDown(self):
        self.dir.cleanup()

    def test_gb18030_file_prices_as_its_utf8_twin(self):
        gb = os.path.join(self.dir.name, "plants-gb.csv")
        with open(gb, "wb") as f:
            subprocess.run(["iconv", "-f", "UTF-8", "-t", "GB18030", self.utf8], stdout=f,
                           check=True)
        with open(gb, "rb") as f:
            self.assertNotEqual(f.read(), TABLE.encode("utf-8"))
        from_utf8, from_gb = calc("--table", self.utf8), calc("--table", gb)
        self.assertEqual(from_gb.returncode, 2, from_gb.stderr)
        self.assertEqual(from_gb.stdout, from_utf8.stdout)
        self.assertIn("一号楼".encode(), from_gb.stdout)

    def test_xlsx_holds_typed_cells_never_formulas(self):
        out = os.path.join(self.dir.name, "priced.xlsx")
        run = calc("--table", self.utf8, "--output", out)
        self.assertEqual(run.returncode, 2, run.stderr)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["plants.csv", "priced.xlsx"])
        sheet = openpyxl.load_workbook(out).active
        rows = list(sheet.iter_rows(values_only=True))
        header = rows[0]
        self.assertEqual(header[0], "名称")
        self.assertEqual(header[22:28], ("result", "usage_fee_text", "base_fee_text",
                                         "base_fee_unit", "usage_fee", "base_fee"))
        first = dict(zip(header, rows[1]))
        self.assertEqual(first["result"], "accepted")
        self.assertEqual(first["冷却水泵输入总功率"], 30)    # an input number stays a number
        self.assertEqual(first["usage_fee"], 0.6523)
        self.assertEqual(first["base_fee"], 4.34828)
        # The shown fee is a number the workbook shows as its text: "0.00#".
        self.assertEqual(first["base_fee_text"], 4.348)
        fee_column = header.index("base_fee_text") + 1
        self.assertEqual(sheet.cell(row=2, column=fee_column).number_format, "0.00#")
        self.assertEqual(first["fan_coil_caption"], "FP-68型风机盘管的时间单价：")
        self.assertEqual(first["monthly_base_fee_text"], 143.484)  # 3.3 × 4.348 × 10
        formula_like = dict(zip(header, rows[2]))
        self.assertEqual(formula_like["名称"], "=1+2")       # a string cell, not a formula
        self.assertEqual(sheet.cell(row=3, column=1).data_type, "s")
        rejected = dict(zip(header, rows[3]))
        self.assertEqual(rejected["名称"], -5)
        self.assertEqual(rejected["message"], "运行人员工资请填写数值")
        self.assertEqual(sheet.freeze_panes, "A2")
        for index, name in enumerate(header, start=1):
            letter = openpyxl.utils.get_column_letter(index)
            wide = sum(2 if ord(c) > 0x2E80 else 1 for c in name)
            self.assertGreaterEqual(sheet.column_dimensions[letter].width, wide, name)

    def test_xlsx_template_round_trips_through_csv(self):
        xlsx = os.path.join(self.dir.name, "template.xlsx")
        self.assertEqual(calc("--table-template", xlsx).returncode, 0)
        sheet = openpyxl.load_workbook(xlsx).active
        rows = list(sheet.iter_rows(values_only=True))
        # The basis column offers every name the program takes, and refuses others.
        basis = openpyxl.utils.get_column_letter(rows[0].index("选择取基本方式") + 1)
        (offered,) = sheet.data_validations.dataValidation
        self.assertEqual(str(offered.sqref), f"{basis}2:{basis}1048576")
        self.assertEqual(offered.type, "list")
        names = offered.formula1.strip('"').split(",")
        self.assertEqual(sorted(names), sorted(["energy", "area", "能量", "面积", rows[1][rows[0].index("选择取基本方式")],
                                                "按面积取基本费"]))
        for name in names:
            self.assertIn(name, offered.prompt)
        csv_path = os.path.join(self.dir.name, "template.csv")
        with open(csv_path, "w", encoding="utf-8") as f:
            for row in rows:
                f.write(",".join("" if v is None else str(v) for v in row) + "\n")
        run = calc("--table", csv_path)
        self.assertEqual(run.returncode, 0, run.stderr)
        # Headed by the captions, as the template is: the result in Chinese.
        self.assertIn(",通过,0.652,62.118,".encode(), run.stdout)

    def test_xlsx_texts_that_look_like_escapes_read_back_unchanged(self):
        names = ["金茂大厦_x0041_座", "_x005F_", "_x0041_x0042_", "_x00e9_", "a_b_x12_", "_x0009_"]
        table = os.path.join(self.dir.name, "escapes.csv")
        with open(table, "w", encoding="utf-8") as f:
            f.write("名称,冷却水泵输入总功率\n" + "".join(f"{name},30\n" for name in names))
        out = os.path.join(self.dir.name, "escapes.xlsx")
        run = calc("--table", table, "--output", out)
        self.assertEqual(run.returncode, 2, run.stderr)
        # The texts as Excel reads them: each _xHHHH_ of the stored string, left to right, is the
        # character HHHH. (openpyxl hands an inline string over undecoded.)
        stored = [row[0] for row in openpyxl.load_workbook(out).active.iter_rows(values_only=True)]
        excel = [re.sub("_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)
                 for text in stored[1:]]
        self.assertEqual(excel, names)
        # And as LibreOffice Calc reads them, where it is installed.
        if shutil.which("soffice") is None:
            return
        profile = "file://" + os.path.join(self.dir.name, "office-profile")
        subprocess.run(["soffice", f"-env:UserInstallation={profile}", "--headless",
                        "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir",
                        os.path.join(self.dir.name, "office"), out], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=120)
        office_csv = os.path.join(self.dir.name, "office", "escapes.csv")
        with open(office_csv, encoding="utf-8", newline="") as f:
            office = [row[0] for row in csv.reader(f)]
        self.assertEqual(office[1:], names)

    def test_xlsx_under_a_chinese_name_opens_in_openpyxl(self):
        folder = os.path.join(self.dir.name, "冷站 结果")
        os.mkdir(folder)
        for option, name in (("--output", "结果.xlsx"), ("--table-template", "模板.xlsx")):
            path = os.path.join(folder, name)
            args = ("--table", self.utf8, option, path) if option == "--output" else (option, path)
            self.assertIn(calc(*args).returncode, (0, 2))
            first = next(openpyxl.load_workbook(path).active.iter_rows(values_only=True))
            self.assertEqual(first[0], "名称")
        self.assertEqual(sorted(os.listdir(folder)), ["模板.xlsx", "结果.xlsx"])

    def test_output_into_a_full_file_system_is_an_error_and_leaves_nothing(self):
        full = os.path.join(self.dir.name, "full")
        os.mkdir(full)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", full],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        if mounted.returncode != 0:
            self.skipTest("mounting a small file system needs root")
        try:
            big = os.path.join(self.dir.name, "big.csv")
            with open(big, "w", encoding="utf-8") as f:
                f.write(TABLE)
                row = TABLE.splitlines()[1]
                f.write((row + "\n") * 2000)
            for name in ("priced.csv", "priced.xlsx"):
                run = calc("--table", big, "--output", os.path.join(full, name))
                self.assertEqual(run.returncode, 1, name)
                # The program's own words only: no line of the XLSX library's.
                self.assertEqual(run.stderr.decode(), f"acfee-calc: cannot write {full}/{name}: "
                                                      "No space left on device\n")
                self.assertEqual(os.listdir(full), [])
        finally:
            subprocess.run(["umount", full], check=False)

    def test_a_full_standard_output_is_an_error(self):
        with open("/dev/full", "wb") as full:
            run = calc("--table", self.utf8, stdout=full)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr.decode(),
                         "acfee-calc: cannot write standard output: No space left on device\n")
        with open("/dev/full", "wb") as full:
            run = calc("--table", self.utf8, "--json", stdout=full)
        self.assertEqual(run.returncode, 1)
        with open("/dev/full", "wb") as full:
            run = calc("--table-template", stdout=full)
        self.assertEqual(run.returncode, 1)


if __name__ == "__main__":
    unittest.main()
