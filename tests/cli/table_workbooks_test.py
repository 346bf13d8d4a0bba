#!/usr/bin/python3
"""acfee-calc --table with XLSX workbooks as a user fills them: the program's own template,
filled with openpyxl (numbers as numbers, texts as strings, a formula openpyxl saves without a
value), read back from a file and from standard input, against the same plants as CSV.

    table_workbooks_test.py ACFEE_CALC
"""

import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import openpyxl

CALC = sys.argv.pop(1) if len(sys.argv) > 1 else "acfee-calc"

WORKED = [30, 37, 11, 200, 0.8, 24000, 30, 5000, 300, 3, 10000, 3000, 2000, 700, 10000, 70]
# The template's columns after the cost fields: basis, fan-coil model and powers, the two fees.
PLANTS = [
    ["一号楼"] + WORKED + ["按能量取基本费", None, None, None, None, None, None],
    ["二号楼"] + WORKED + ["按面积取基本费", "FP-68", 4.2, 3.3, 2.4, None, None],
    ["三号楼"] + WORKED[:5] + [-24000] + WORKED[6:] + ["按能量取基本费"] + [None] * 6,
    ["四号楼"] + WORKED[:-1] + [59] + ["按面积取基本费", "FP-68", 4.2, 3.3, 2.4, 0.7, 4.3],
]


def calc(*args, stdin=None):
    return subprocess.run([CALC, *args], input=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)


def csv_text(value):
    if value is None:
        return ""
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


class TableWorkbooks(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory(prefix="acfee-table-workbooks-")
        self.template = self.path("template.xlsx")
        made = calc("--table-template", self.template)
        self.assertEqual(made.returncode, 0, made.stderr)

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def filled(self, name, rows):
        """The template with its example row replaced by `rows`, saved by openpyxl."""
        book = openpyxl.load_workbook(self.template)
        sheet = book.active
        sheet.delete_rows(2, sheet.max_row)
        for row in rows:
            sheet.append(row)
        path = self.path(name)
        book.save(path)
        return path, [cell.value for cell in next(sheet.iter_rows(max_row=1))]

    def csv_twin(self, name, header, rows):
        path = self.path(name)
        with open(path, "w", encoding="utf-8") as f:
            for row in [header] + rows:
                f.write(",".join(csv_text(v) for v in row) + "\n")
        return path

    def test_the_filled_template_prices_byte_for_byte_as_the_same_plants_in_csv(self):
        xlsx, header = self.filled("plants.xlsx", PLANTS)
        csv = self.csv_twin("plants.csv", header, PLANTS)
        for extra in ([], ["--json"]):
            from_csv = calc("--table", csv, *extra)
            self.assertEqual(from_csv.returncode, 2, from_csv.stderr)
            from_file = calc("--table", xlsx, *extra)
            with open(xlsx, "rb") as f:
                from_stdin = calc("--table", "-", *extra, stdin=f.read())
            for run in (from_file, from_stdin):
                self.assertEqual(run.returncode, 2, run.stderr)
                # The same summary, worksheet rows for lines.
                self.assertEqual(run.stderr, from_csv.stderr)
                self.assertEqual(run.stdout, from_csv.stdout)
        priced = calc("--table", xlsx).stdout.decode().splitlines()
        # Headed by the captions, as the template is: priced in Chinese.
        self.assertIn(",通过,0.652,62.118,", priced[1])

    def test_a_text_holding_an_escape_reads_as_a_spreadsheet_shows_it(self):
        # openpyxl saves the text as it is, so the workbook holds the escape of "A"; Excel and
        # LibreOffice show the plant as 金茂大厦A座, and so does the priced table.
        row = list(PLANTS[0])
        row[0] = "金茂大厦_x0041_座"
        xlsx, _ = self.filled("escape.xlsx", [row])
        run = calc("--table", xlsx)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(run.stdout.decode().splitlines()[1].startswith("金茂大厦A座,"))

    def test_a_formula_saved_without_its_value_makes_its_row_malformed(self):
        rows = [list(PLANTS[0]), list(PLANTS[0])]
        rows[1][0] = "二号楼"
        rows[1][5] = "=B3*2"  # the power price; openpyxl saves no value with it
        xlsx, _ = self.filled("formula.xlsx", rows)
        run = calc("--table", xlsx)
        self.assertEqual(run.returncode, 2, run.stderr)
        lines = run.stdout.decode().splitlines()
        self.assertIn(",通过,", lines[1])
        self.assertIn(",格式错误,", lines[2])
        # In the table's language: the template's header is the captions.
        self.assertIn("单元格 F3 中的公式没有保存计算结果", lines[2])
        self.assertTrue(lines[2].startswith("二号楼,30,37,11,200,,24000,"))  # the field empty

    def test_dates_and_booleans_are_the_values_they_are_stored_as(self):
        row = list(PLANTS[0])
        row[0] = datetime.date(2024, 1, 2)
        row[18] = True  # the fan-coil model: a text the checks accept
        row[19:22] = [4.2, 3.3, 2.4]
        xlsx, _ = self.filled("kinds.xlsx", [row])
        run = calc("--table", xlsx)
        self.assertEqual(run.returncode, 0, run.stderr)
        priced = run.stdout.decode().splitlines()[1]
        self.assertTrue(priced.startswith("45293,"), priced)
        self.assertIn(",TRUE,4.2,3.3,2.4,", priced)
        self.assertIn("TRUE型风机盘管的时间单价", priced)

    def test_table_sheet_chooses_a_worksheet_and_names_them_all_when_missing(self):
        book = openpyxl.load_workbook(self.template)
        book.worksheets[0].title = "数据"
        notes = book.create_sheet("说明", 0)  # first in workbook order
        notes.append(["填表说明"])
        path = self.path("two sheets.xlsx")
        book.save(path)
        first = calc("--table", path)
        self.assertEqual(first.returncode, 1)
        self.assertIn("未知的列\"填表说明\"", first.stderr.decode())
        self.assertIn("第 1 行必须是表头", first.stderr.decode())
        chosen = calc("--table", path, "--table-sheet", "数据")
        self.assertEqual(chosen.returncode, 0, chosen.stderr)
        self.assertIn("示例,30,37,11,200,0.8,", chosen.stdout.decode())
        missing = calc("--table", path, "--table-sheet", "汇总")
        self.assertEqual(missing.returncode, 1)
        self.assertEqual(missing.stdout, b"")
        self.assertEqual(missing.stderr.decode(),
                         f"acfee-calc: {path}: the workbook has no sheet named \"汇总\"; "
                         "its sheets are \"说明\", \"数据\"\n")

    def test_a_workbook_priced_into_a_workbook_keeps_numbers_as_numbers(self):
        xlsx, _ = self.filled("plants.xlsx", PLANTS[:2])
        out = self.path("priced.xlsx")
        run = calc("--table", xlsx, "--output", out)
        self.assertEqual(run.returncode, 0, run.stderr)
        rows = list(openpyxl.load_workbook(out).active.iter_rows(values_only=True))
        header = rows[0]
        first = dict(zip(header, rows[1]))
        self.assertEqual(first["冷却水泵输入总功率"], 30)
        self.assertEqual(first["电力单价"], 0.8)
        self.assertEqual(first["推荐使用费（未舍入）"], 0.6523)
        self.assertEqual(dict(zip(header, rows[2]))["风机盘管型号"], "FP-68")

    def test_a_workbook_is_never_taken_for_text_in_a_wrong_encoding(self):
        for args in (["--table", self.template], ["--table", "-"]):
            with open(self.template, "rb") as f:
                run = calc(*args, stdin=f.read())
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertNotIn(b"neither UTF-8 nor GB18030", run.stderr)


if __name__ == "__main__":
    unittest.main()
