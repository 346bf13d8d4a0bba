#!/usr/bin/env python3
"""The payment notices as a reader prints them: headless chromium prints the page to PDF, poppler
reads every page back, and each issued user's notice must stand whole on one page with their
total in figures and in capitals, its number, billing period, due date, how to pay and the
contact, and no reference note, at most two notices to an A4 page; the bills not issued and the
settlement come after the notices, each from a page of its own, so that no page that carries a
notice carries either.

    print_notices_test.py ACFEE_CALC PRINT_TO_PDF WORK_DIR

With PRINT_TO_PDF "--notices-pdf" acfee-calc writes the PDF itself (--notices FILE.pdf); then
also every font is embedded, the bills not issued and the settlement each stand on pages without
a notice, and the first page, rendered by pdftoppm, is not blank.
"""

import csv
import re
import subprocess
import sys
from pathlib import Path

from worked_plant import PLANT


MODELS = "fan-coil-model,high-power-kw,middle-power-kw,low-power-kw\n" \
         "FP-68,4.2,3.3,2.4\nFP-34,2.1,1.7,1.2\nFP-BAD,1,2,1\n"


def usage_rows():
    """Users with one to eight items, some spread across the table, one with a bad row, short
    notices in a row, and names that must come out as text (markup, an ampersand)."""
    rows = []
    for user in range(1, 12):
        name = "%d-%d室" % (user // 4 + 1, 100 + user)
        for item in range(1 + (user * 5) % 8):
            rows.append([name, "房间%d" % item, "FP-68" if item % 2 else "FP-34", str(1 + item % 3),
                         "%d.5" % (user + item), str(10 + item), "%d.25" % item, "", "", ""])
    # Short notices one after another, three of which would fit on one page.
    for user in range(3):
        rows.append(["%d-201室" % (user + 5), "", "FP-34", "1", "1", "2", "3", "", "", ""])
    rows.insert(3, ["商铺 <A&B>", "电表", "", "", "", "", "", "1234.567", "10", ""])
    rows.append(["1-101室", "补记", "FP-68", "1", "1", "0", "0", "", "", ""])
    rows.append(["坏账户", "", "FP-BAD", "1", "1", "1", "1", "", "", ""])
    rows.append(["坏账户", "", "FP-68", "1", "-1", "1", "1", "", "", ""])
    return rows


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def main():
    calc, print_to_pdf, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    work.mkdir(parents=True, exist_ok=True)
    (work / "models.csv").write_text(MODELS, encoding="utf-8")
    with open(work / "usage.csv", "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out)
        writer.writerow(["user", "item", "fan-coil-model", "units", "high-hours", "middle-hours",
                         "low-hours", "metered-kwh", "installed-kw", "area"])
        writer.writerows(usage_rows())
    page, pdf, bills = work / "notices.html", work / "notices.pdf", work / "bills.csv"
    own_pdf = print_to_pdf == "--notices-pdf"
    run = subprocess.run([calc, *PLANT, "--bills", str(work / "usage.csv"),
                          "--fan-coil-models", str(work / "models.csv"), "--month", "2026-07",
                          "--plant-name", "示例大厦", "--output", str(bills),
                          "--due-date", "2026-08-15", "--payment-note", "物业服务中心前台缴费",
                          "--contact", "张三 0571-12345678",
                          "--notices", str(pdf if own_pdf else page)], capture_output=True)
    if run.returncode != 2:
        fail("acfee-calc ended with %d, not 2: %s" % (run.returncode, run.stderr.decode()))
    if not own_pdf:
        subprocess.run([print_to_pdf, str(page), str(pdf)], check=True)

    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "999", str(pdf)], capture_output=True,
                          text=True, check=True).stdout
    pages = int(next(l.split()[-1] for l in info.splitlines() if l.startswith("Pages:")))
    sizes = [l for l in info.splitlines() if l.startswith("Page") and " size:" in l]
    if len(sizes) != pages or not all(s.endswith("(A4)") for s in sizes):
        fail("not every page is A4 portrait: %s" % sizes)
    texts = [subprocess.run(["pdftotext", "-layout", "-f", str(n), "-l", str(n), str(pdf), "-"],
                            capture_output=True, text=True, check=True).stdout
             for n in range(1, pages + 1)]

    with open(bills, encoding="utf-8-sig", newline="") as table:
        records = list(csv.DictReader(table))
    issued = [r for r in records if r["status"] == "issued"]
    if len(issued) != len(records) - 1:
        fail("expected one bill not issued: %s" % [r["user"] for r in records])
    for record in issued:
        heading = "用户：" + record["user"]
        found = [n for n, text in enumerate(texts) if heading in text]
        if len(found) != 1:
            fail("%s is on pages %s, not on exactly one" % (heading, [n + 1 for n in found]))
        text = texts[found[0]]
        for wanted in ("¥" + record["total"], "人民币（大写）：" + record["total_in_words"],
                       "制表人", "审核人", "计费期间：2026-07-01至2026-07-31",
                       "缴费截止日期：2026-08-15", "缴费方式：物业服务中心前台缴费",
                       "联系方式：张三0571-12345678"):
            # A notice split across pages would leave its end on the next page.
            if wanted not in text.replace("\n", "").replace(" ", "") and wanted not in text:
                fail("page %d, the notice of %s, lacks %r" % (found[0] + 1, record["user"], wanted))
    numbers = [n for text in texts for n in re.findall(r"编号：(2026-07-\d{4})", text)]
    if numbers != ["2026-07-%04d" % (n + 1) for n in range(len(issued))]:
        fail("the notices are not numbered 2026-07-0001 on in order: %s" % numbers)
    for number, text in enumerate(texts):
        for unwanted in ("仅供参考", "协商", "物业不赔"):
            if unwanted in text.replace("\n", "").replace(" ", ""):
                fail("page %d carries the reference note (%r)" % (number + 1, unwanted))
    counts = [text.count("中央空调费用缴费通知单") for text in texts]
    for number, text in enumerate(texts):
        if counts[number] and ("本月结算" in text or "未开具的账单" in text):
            fail("page %d carries notices and the office's own lists" % (number + 1))
    office = [n for n, text in enumerate(texts) if "未开具的账单" in text]
    settlement = [n for n, text in enumerate(texts) if "本月结算" in text]
    if len(office) != 1 or len(settlement) != 1 or settlement[0] <= office[0]:
        fail("the bills not issued and the settlement are not each on pages of their own: "
             "%s, %s" % (office, settlement))
    with_notices = [n for n, count in enumerate(counts) if count]
    for number in with_notices[:-1]:
        # Two to a page, so that a printed page cuts in two; only the last may hold one.
        if counts[number] != 2:
            fail("page %d holds %d notices, not two" % (number + 1, counts[number]))
    for number, text in enumerate(texts):
        count = counts[number]
        if count > 2:
            fail("page %d holds %d notices" % (number + 1, count))
        if text.count("用户：") != count:
            fail("page %d has a notice without its heading or a heading without its notice"
                 % (number + 1))
    ending = texts[-1] if "本月结算" in texts[-1] else "".join(texts[-2:])
    for wanted in ("未开具的账单", "坏账户", "本月结算", "收费总计"):
        if wanted not in "".join(texts):
            fail("the page lacks %r" % wanted)
    if "本月结算" not in ending:
        fail("the settlement is not at the end")
    if own_pdf:
        check_own_pdf(pdf, texts, work)
    print("ok: %d notices on %d A4 pages, each whole with its total" % (len(issued), pages))


def check_own_pdf(pdf, texts, work):
    """What acfee-calc's own PDF adds: fonts embedded, the closing sections on pages of their
    own, pages that show something."""
    fonts = subprocess.run(["pdffonts", str(pdf)], capture_output=True, text=True,
                           check=True).stdout.splitlines()[2:]
    if not fonts or any(line.split()[-5] != "yes" for line in fonts):
        fail("a font is not embedded: %s" % fonts)
    for wanted in ("未开具的账单", "本月结算"):
        pages = [n for n, text in enumerate(texts) if wanted in text]
        if not pages or any("中央空调费用缴费通知单" in texts[n] for n in pages):
            fail("%r is not on a page of its own: pages %s" % (wanted, [n + 1 for n in pages]))
    subprocess.run(["pdftoppm", "-r", "40", "-gray", "-f", "1", "-l", "1", str(pdf),
                    str(work / "page")], check=True)
    image = next(work.glob("page*.pgm")).read_bytes()
    # A binary PGM: the header's three lines, then a byte a pixel; text makes dark pixels.
    pixels = image.split(b"\n", 3)[3]
    if sum(1 for byte in pixels if byte < 128) < 500:
        fail("the first page is blank")


if __name__ == "__main__":
    main()
