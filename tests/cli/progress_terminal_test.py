#!/usr/bin/python3
"""acfee-calc --table's progress line on a real terminal (a pseudo-terminal as standard error),
and its absence elsewhere: written over in place, cleared before the summary, never on standard
output and never changing the priced table.

    progress_terminal_test.py ACFEE_CALC
"""

import os
import pty
import subprocess
import sys
import tempfile
import threading
import time
import unittest

CALC = sys.argv.pop(1) if len(sys.argv) > 1 else "acfee-calc"

HEADER = ("plant,cooling-pump-kw,chilled-pump-kw,cooling-tower-kw,chiller-input-kw,power-price,"
          "staff-wages,work-days,operating-profit,makeup-water,water-price,depreciation,"
          "maintenance-fund,management-profit,chiller-output-kw,served-area,metered-percent")
WORKED = "30,37,11,200,0.8,24000,30,5000,300,3,10000,3000,2000,700,10000,70"
ROWS = 3000
PAUSES = 3


def rows(count, start=0):
    return "".join(f"P{start + i},{WORKED}\n" for i in range(count))


def run(args, stdin_chunks, terminal):
    """Runs acfee-calc with `stdin_chunks` written one by one, a pause between them, and standard
    error on a pseudo-terminal when `terminal`. Returns (status, stdout bytes, stderr bytes)."""
    with tempfile.TemporaryFile() as out:
        if terminal:
            master, slave = pty.openpty()
            err_target = slave
        else:
            err_target = subprocess.PIPE
        proc = subprocess.Popen([CALC, *args], stdin=subprocess.PIPE, stdout=out,
                                stderr=err_target)
        err = bytearray()

        def read_terminal():
            while True:
                try:
                    data = os.read(master, 4096)
                except OSError:  # the program has ended and closed the terminal
                    return
                if not data:
                    return
                err.extend(data)

        if terminal:
            os.close(slave)
            reader = threading.Thread(target=read_terminal)
            reader.start()
        else:
            reader = threading.Thread(target=lambda: err.extend(proc.stderr.read()))
            reader.start()
        for i, chunk in enumerate(stdin_chunks):
            if i > 0:
                time.sleep(0.3)
            proc.stdin.write(chunk.encode())
            proc.stdin.flush()
        proc.stdin.close()
        status = proc.wait(timeout=120)
        reader.join(timeout=30)
        if terminal:
            os.close(master)
        else:
            proc.stderr.close()
        out.seek(0)
        return status, out.read(), bytes(err)


def chunks(header):
    return [header + "\n" + rows(ROWS)] + [rows(ROWS, ROWS * i) for i in range(1, PAUSES)]


def template_header():
    done = subprocess.run([CALC, "--table-template"], stdout=subprocess.PIPE, check=True)
    return done.stdout.decode().splitlines()[0]


class ProgressOnATerminal(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # What a run without a terminal writes: the output every other run must equal.
        cls.plain = run(["--table", "-"], chunks(HEADER), terminal=False)

    def test_without_a_terminal_only_the_summary(self):
        status, out, err = self.plain
        self.assertEqual(status, 0, err)
        summary = (f"acfee-calc: {ROWS * PAUSES} rows: {ROWS * PAUSES} priced, 0 rejected, "
                   "0 without a result, 0 malformed\n")
        self.assertEqual(err.decode(), summary)
        self.assertEqual(out.count(b"\n"), ROWS * PAUSES + 1)

    def test_a_terminal_shows_the_line_in_place_and_clears_it(self):
        status, out, err = run(["--table", "-"], chunks(HEADER), terminal=True)
        self.assertEqual(status, 0)
        self.assertEqual(out, self.plain[1])  # standard output untouched
        text = err.decode()
        # The terminal turns the summary's line end into CRLF.
        *shown, summary = text.rstrip("\r\n").split("\r")
        updates = [line for line in shown if line.strip()]
        self.assertGreaterEqual(len(updates), PAUSES - 1, text)
        for line in updates:
            self.assertRegex(line, r"^acfee-calc: \d+ rows, \d+ rows/s, \d+\.\d s *$")
            self.assertNotIn("\n", line)
        # Cleared: the last thing before the summary is a line of blanks over the last update.
        self.assertEqual(shown[-1].strip(), "")
        self.assertGreaterEqual(len(shown[-1]), len(updates[-1].rstrip()))
        self.assertEqual(summary, self.plain[2].decode().rstrip("\n"))

    def test_no_progress_on_a_terminal_and_progress_without_one(self):
        status, out, err = run(["--table", "-", "--no-progress"], chunks(HEADER), terminal=True)
        self.assertEqual((status, out), self.plain[:2])
        self.assertEqual(err.decode().replace("\r\n", "\n"), self.plain[2].decode())

        status, out, err = run(["--table", "-", "--progress"], chunks(HEADER), terminal=False)
        self.assertEqual((status, out), self.plain[:2])
        self.assertIn("\racfee-calc: ", err.decode())
        self.assertTrue(err.decode().endswith("\r" + self.plain[2].decode()))

    def test_json_lines_and_chinese_tables_alike(self):
        status, out, err = run(["--table", "-", "--json"], chunks(HEADER), terminal=True)
        self.assertEqual(status, 0)
        self.assertEqual(out.count(b"\n"), ROWS * PAUSES)
        self.assertNotIn(b"\r", out)

        header = ",".join(template_header().split(",")[:17])
        status, out, err = run(["--table", "-"], chunks(header), terminal=True)
        self.assertEqual(status, 0)
        text = err.decode()
        self.assertRegex(text, r"\racfee-calc: 已处理 \d+ 行，每秒 \d+ 行，已用 \d+\.\d 秒")
        self.assertIn(f"acfee-calc: 共 {ROWS * PAUSES} 行", text)

    def test_a_file_shows_the_share_read_and_the_output_file_is_the_same(self):
        with tempfile.TemporaryDirectory(prefix="acfee-progress-") as folder:
            table = os.path.join(folder, "plants.csv")
            with open(table, "w", encoding="utf-8") as f:
                f.write(HEADER + "\n" + rows(60000))
            priced = []
            for terminal in (False, True):
                output = os.path.join(folder, f"priced-{terminal}.csv")
                status, out, err = run(["--table", table, "--output", output], [], terminal)
                self.assertEqual((status, out), (0, b""), err)
                with open(output, "rb") as f:
                    priced.append(f.read())
                if terminal:
                    for line in err.decode().split("\r"):
                        if line.startswith("acfee-calc: ") and " rows, " in line:
                            self.assertRegex(line, r", \d+% read *$")
            self.assertEqual(priced[0], priced[1])


if __name__ == "__main__":
    unittest.main()
