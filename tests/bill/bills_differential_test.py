#!/usr/bin/env python3
"""Differential test of a month's bills: random months priced by acfee-calc, every amount checked
against an independent calculation in Python's decimal module.

    bills_differential_test.py ACFEE_CALC WORK_DIR [MONTHS] [SEED]

Each month has random plant figures (or typed-over fees), a random models table (with a model the
fan-coil page's check turns away) and a random usage table: users whose rows lie anywhere in the
table, fan-coil and metered items, rounding ties, and rows that must keep a bill from being
issued (negative, over-precise or non-numeric quantities, unknown or rejected models, rows of both
kinds or of neither, a missing base-fee quantity). Cells with line breaks inside move the file's
line numbers away from the record numbers. The usage table is CSV in UTF-8 or GB18030, or an XLSX
workbook; headers are English or Chinese. acfee-calc writes the bills as JSON Lines or CSV and the settlement as JSON;
every figure, every total in capitals and every line number of a reason is compared.
"""

import csv
import io
import json
import random
import subprocess
import sys
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal, getcontext
from pathlib import Path

import openpyxl

getcontext().prec = 200

USAGE_NAMES = ["user", "item", "fan-coil-model", "units", "high-hours", "middle-hours",
               "low-hours", "metered-kwh", "installed-kw", "area"]
USAGE_CAPTIONS = ["用户", "房间/编号", "风机盘管型号", "台数", "高档时间", "中档时间", "低档时间",
                  "用冷量", "装机容量", "面积"]
# The bills table's captions under a Chinese header.
BILL_CAPTIONS = {"用户": "user", "项数": "items", "基本费金额": "base_amount",
                 "使用费金额": "usage_amount", "合计": "total", "合计大写": "total_in_words",
                 "状态": "status", "说明": "messages"}
MODEL_NAMES = ["fan-coil-model", "high-power-kw", "middle-power-kw", "low-power-kw"]
MODEL_CAPTIONS = ["风机盘管型号", "高档换热功率", "中档换热功率", "低档换热功率"]

COST_OPTIONS = ["cooling-pump-kw", "chilled-pump-kw", "cooling-tower-kw", "chiller-input-kw",
                "power-price", "staff-wages", "work-days", "operating-profit", "makeup-water",
                "water-price", "depreciation", "maintenance-fund", "management-profit",
                "chiller-output-kw", "served-area", "metered-percent"]


# ---- the model's figures, in doubles with the 15-digit carry -------------------------------

def carried(x):
    """A double carried through a 15-significant-digit text, and that text."""
    text = "%.15g" % x
    return float(text), text


def plant_figures(cost, by_area):
    """The carried running cost per hour and monthly fixed cost (as texts), and the two fees."""
    v = {k: float(cost[k]) for k in COST_OPTIONS}
    total_kw, _ = carried(((v["cooling-pump-kw"] + v["chilled-pump-kw"]) + v["cooling-tower-kw"])
                          + v["chiller-input-kw"])
    power, _ = carried(total_kw * v["power-price"])
    labour, _ = carried(v["staff-wages"] / (v["work-days"] * 8))
    labour, _ = carried(labour)
    power_labour, _ = carried(power + labour)
    water, _ = carried((v["makeup-water"] * v["water-price"]) / (v["work-days"] * 8))
    running, running_text = carried(power_labour + water)
    accruals, _ = carried((v["depreciation"] + v["maintenance-fund"]) + v["management-profit"])
    fixed, fixed_text = carried(v["operating-profit"] + accruals)
    unmetered_hour, _ = carried(running * (1 - v["metered-percent"] / 100))
    unmetered_month, _ = carried((unmetered_hour * v["work-days"]) * 8)
    base_total, _ = carried(fixed + unmetered_month)
    divisor = v["served-area"] if by_area else v["chiller-output-kw"]
    base_fee, _ = carried(base_total / divisor)
    share, _ = carried((v["metered-percent"] / 100) / v["chiller-output-kw"])
    p = running * share
    usage_fee, _ = carried(p + p)
    return running_text, fixed_text, usage_fee, base_fee


def format_price(x):
    """The "0.00#" form: the double's exact value to three decimals, ties to even."""
    d = Decimal(x).quantize(Decimal("0.001"), rounding=ROUND_HALF_EVEN)
    if d == 0:
        d = Decimal("0.000")
    text = format(d, "f")
    if text.endswith("0"):
        text = text[:-1]
    return text


def leading(text):
    """The leading number piece of a text as a Decimal (0 when none)."""
    i = 0
    while i < len(text) and text[i] == " ":
        i += 1
    j = i
    if j < len(text) and text[j] in "+-":
        j += 1
    seen_point = False
    digits = False
    while j < len(text) and (text[j].isdigit() and text[j] in "0123456789" or
                             (text[j] == "." and not seen_point)):
        if text[j] == ".":
            seen_point = True
        else:
            digits = True
        j += 1
    return Decimal(text[i:j]) if digits else Decimal(0)


# ---- capitals, written independently: every zero spelt out, then the runs collapsed ----------

DIGITS = "零壹贰叁肆伍陆柒捌玖"


def yuan_capitals(yuan):
    """Every digit written with its place (a 0 without one), then the zeros tidied by rules."""
    digits = str(yuan)
    text = ""
    for index, c in enumerate(digits):
        p = len(digits) - 1 - index
        d = int(c)
        text += DIGITS[d] + (["", "拾", "佰", "仟"][p % 4] if d else "")
        if p % 4 == 0 and p > 0:
            text += ["", "万", "亿", "万"][p // 4]
    previous = None
    while previous != text:
        previous = text
        text = text.replace("零零", "零")
        for unit in ("万", "亿"):
            text = text.replace("零" + unit, unit + "零")
        text = text.replace("亿万", "亿")
    return text.rstrip("零")


def capitals(fen):
    if fen == 0:
        return "零元整"
    yuan, jiao, fen_digit = fen // 100, fen // 10 % 10, fen % 10
    out = ""
    if yuan:
        out = yuan_capitals(yuan) + "元"
        if jiao == 0 and fen_digit == 0:
            return out + "整"
        if yuan % 10 == 0 or jiao == 0:
            out += "零"
    if jiao:
        out += DIGITS[jiao] + "角"
    if fen_digit:
        out += DIGITS[fen_digit] + "分"
    return out


def round_to(value, places):
    return value.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def cents(value):
    return int(round_to(value, 2) * 100)


def text2(fen):
    sign = "-" if fen < 0 else ""
    fen = abs(fen)
    return "%s%d.%02d" % (sign, fen // 100, fen % 100)


# ---- random months -------------------------------------------------------------------------

def rand_decimal(rng, low, high, places):
    value = Decimal(rng.randint(int(low * 10 ** places), int(high * 10 ** places)))
    return value.scaleb(-places)


def decimal_cell(rng, value):
    """A value's text, sometimes with zeros after it or blanks around it."""
    text = format(value.normalize(), "f") if value != 0 else "0"
    if rng.random() < 0.1 and "." in text:
        text += "0"
    if rng.random() < 0.05:
        text = " " + text + " "
    return text


def random_plant(rng):
    cost = {
        "cooling-pump-kw": str(rng.randint(5, 60)), "chilled-pump-kw": str(rng.randint(5, 60)),
        "cooling-tower-kw": str(rng.randint(2, 30)), "chiller-input-kw": str(rng.randint(50, 800)),
        "power-price": str(rand_decimal(rng, 0.3, 1.5, 2)),
        "staff-wages": str(rng.randint(5000, 90000)),
        "work-days": str(rng.choice([20, 21, 21.5, 22, 26, 30, 31])),
        "operating-profit": str(rng.randint(0, 20000)),
        "makeup-water": str(rng.randint(0, 900)), "water-price": str(rand_decimal(rng, 1, 6, 2)),
        "depreciation": str(rng.randint(0, 30000)), "maintenance-fund": str(rng.randint(0, 9000)),
        "management-profit": str(rng.randint(0, 9000)),
        "chiller-output-kw": str(rng.randint(200, 4000)),
        "served-area": str(rng.randint(2000, 60000)), "metered-percent": str(rng.randint(60, 100)),
    }
    return cost


def random_models(rng):
    models = []
    count = rng.randint(1, 6)
    for index in range(count):
        low = rand_decimal(rng, 0.5, 3, rng.choice([1, 2]))
        middle = low + rand_decimal(rng, 0, 2, 1)
        high = middle + rand_decimal(rng, 0, 2, 2)
        models.append({"name": "FP-%d%s" % (rng.randint(10, 999), "型号" if index % 3 == 2 else ""),
                       "powers": [high, middle, low], "bad": False})
    # A model the fan-coil page turns away: the middle power above the high one.
    models.append({"name": "BAD-%d" % rng.randint(1, 99),
                   "powers": [Decimal("1.5"), Decimal("2.5"), Decimal("1")], "bad": True})
    names = set()
    unique = []
    for model in models:
        if model["name"] not in names:
            names.add(model["name"])
            unique.append(model)
    return unique


BAD_KINDS = ["negative", "precise", "word", "unknown", "rejected", "both", "neither",
             "no_basis", "units"]


def random_usage(rng, models, by_area):
    """Rows as dicts of cells, and for each row the kind of fault it carries (or None)."""
    users = ["%d-%d室" % (rng.randint(1, 30), rng.randint(101, 2508)) for _ in range(rng.randint(1, 25))]
    users += ["商铺 \"%d\", 东" % rng.randint(1, 9)]
    good_models = [m for m in models if not m["bad"]]
    rows = []
    for _ in range(rng.randint(1, 70)):
        cells = {name: "" for name in USAGE_NAMES}
        cells["user"] = rng.choice(users)
        if rng.random() < 0.3:
            cells["item"] = rng.choice(["客厅", "卧室\n北", "A-%d" % rng.randint(1, 9), "办公, 区"])
        fault = rng.choice(BAD_KINDS) if rng.random() < 0.08 else None
        if rng.random() < 0.7:
            model = rng.choice(good_models)
            cells["fan-coil-model"] = model["name"] if rng.random() < 0.9 else " " + model["name"]
            if rng.random() < 0.7:
                cells["units"] = str(rng.randint(0, 6))
            for speed in ("high-hours", "middle-hours", "low-hours"):
                if rng.random() < 0.9:
                    cells[speed] = decimal_cell(rng, rand_decimal(rng, 0, 400, rng.choice([0, 1, 2, 3])))
        else:
            cells["metered-kwh"] = decimal_cell(rng, rand_decimal(rng, 0, 90000, rng.choice([0, 1, 3])))
            quantity = decimal_cell(rng, rand_decimal(rng, 0, 300, rng.choice([0, 1, 3])))
            cells["area" if by_area else "installed-kw"] = quantity
            if rng.random() < 0.2:
                cells["installed-kw" if by_area else "area"] = decimal_cell(rng, rand_decimal(rng, 0, 50, 1))
        if fault == "negative":
            column = "metered-kwh" if cells["metered-kwh"] else "high-hours"
            cells[column] = "-" + str(rng.randint(1, 99))
        elif fault == "precise":
            column = "metered-kwh" if cells["metered-kwh"] else "low-hours"
            cells[column] = "1.2345"
        elif fault == "word":
            column = "metered-kwh" if cells["metered-kwh"] else "middle-hours"
            cells[column] = rng.choice(["abc", "12h", "1e3", "１２"])
        elif fault == "unknown":
            cells.update({"metered-kwh": "", "installed-kw": "", "area": "",
                          "fan-coil-model": "XX-%d" % rng.randint(1, 9)})
        elif fault == "rejected":
            cells.update({"metered-kwh": "", "installed-kw": "", "area": "",
                          "fan-coil-model": models[-1]["name"]})
        elif fault == "both":
            cells.update({"fan-coil-model": good_models[0]["name"], "metered-kwh": "5"})
        elif fault == "neither":
            keep = {"user": cells["user"], "item": cells["item"] or "空行"}
            cells = {name: "" for name in USAGE_NAMES}
            cells.update(keep)
        elif fault == "no_basis":
            cells = {name: "" for name in USAGE_NAMES} | {"user": cells["user"], "metered-kwh": "7"}
        elif fault == "units":
            cells.update({"metered-kwh": "", "installed-kw": "", "area": "",
                          "fan-coil-model": good_models[0]["name"], "units": "1.5"})
        rows.append((cells, fault))
    return rows


# ---- the expected bills ----------------------------------------------------------------------

def expected_month(models, rows, usage_fee_text, base_fee_text, by_area, line_numbers):
    usage_fee = leading(usage_fee_text)
    base_fee = leading(base_fee_text)
    priced = {}
    for model in models:
        if model["bad"]:
            continue
        high, middle, low = (float(p) for p in model["powers"])
        u, b = float(usage_fee), float(base_fee)
        monthly = (middle * b) * 10 if by_area else middle * b
        priced[model["name"]] = {
            "prices": [Decimal(format_price(x)) for x in (high * u, middle * u, low * u, monthly)],
            "powers": model["powers"]}
    bills = {}
    order = []
    for (cells, fault), line in zip(rows, line_numbers):
        user = cells["user"].strip(" ")
        if user not in bills:
            bills[user] = {"items": 0, "base": 0, "usage": 0, "kwh": Decimal(0), "bad_lines": [],
                           "lines": []}
            order.append(user)
        bill = bills[user]
        bill["items"] += 1
        if fault is not None:
            bill["bad_lines"].append(line)
            bill["lines"].append(None)
            continue
        model_name = cells["fan-coil-model"].strip(" ")
        if model_name:
            model = priced[model_name]
            units = Decimal(cells["units"].strip() or "1")
            hours = [Decimal(cells[s].strip() or "0") for s in ("high-hours", "middle-hours", "low-hours")]
            usage = cents(units * sum(h * p for h, p in zip(hours, model["prices"][:3])))
            base = cents(units * model["prices"][3])
            kwh = units * sum(h * w for h, w in zip(hours, model["powers"]))
        else:
            energy = Decimal(cells["metered-kwh"].strip())
            quantity = Decimal(cells["area" if by_area else "installed-kw"].strip())
            usage = cents(energy * usage_fee)
            base = cents(quantity * base_fee)
            kwh = energy
        bill["base"] += base
        bill["usage"] += usage
        bill["kwh"] += kwh
        bill["lines"].append((line, base, usage))
    return [(user, bills[user]) for user in order]


def expected_settlement(bills, running_text, fixed_text, work_days_text):
    issued = [b for _, b in bills if not b["bad_lines"]]
    base = sum(b["base"] for b in issued)
    usage = sum(b["usage"] for b in issued)
    kwh = sum((b["kwh"] for b in issued), Decimal(0))
    cost = cents(Decimal(fixed_text) + Decimal(running_text) * leading(work_days_text) * 8)
    grand = base + usage
    difference = grand - cost
    settlement = {
        "bills_issued": len(issued), "bills_not_issued": len(bills) - len(issued),
        "base_total": text2(base), "usage_total": text2(usage), "grand_total": text2(grand),
        "plant_cost": text2(cost), "difference": text2(difference),
        "difference_percent": None if cost == 0 else
        format(round_to(Decimal(difference) * 100 / Decimal(cost), 2), "f"),
        "kwh_equivalent": format(round_to(kwh, 3), "f"),
        "break_even_usage_fee": None if kwh == 0 else
        format(round_to(Decimal(cost - base) / 100 / kwh, 4), "f"),
    }
    return settlement


# ---- files and the run -------------------------------------------------------------------------

def csv_text(header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator=random_line_end)
    writer.writerow(header)
    for row in rows:
        writer.writerow(row)
    return out.getvalue()


random_line_end = "\r\n"


def line_numbers_of(rows, header_lines=1):
    """The file line each record starts on: the header is line 1; line breaks in cells count."""
    numbers = []
    line = header_lines + 1
    for cells in rows:
        numbers.append(line)
        line += 1 + sum(cell.count("\n") for cell in cells)
    return numbers


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def run_month(calc, work, rng, index):
    global random_line_end
    random_line_end = rng.choice(["\r\n", "\n"])
    by_area = rng.random() < 0.4
    cost = random_plant(rng)
    running_text, fixed_text, usage_fee, base_fee = plant_figures(cost, by_area)
    typed = rng.random() < 0.5
    if typed:
        usage_fee_text = rng.choice([str(rand_decimal(rng, 0.2, 1.6, rng.choice([2, 3, 4]))), "1", "0.5"])
        base_fee_text = str(rand_decimal(rng, 0.5, 90, rng.choice([2, 3])))
    else:
        usage_fee_text, base_fee_text = format_price(usage_fee), format_price(base_fee)

    models = random_models(rng)
    rows = random_usage(rng, models, by_area)
    chinese = rng.random() < 0.4
    encoding = "gb18030" if chinese and rng.random() < 0.5 else "utf-8"

    model_header = MODEL_CAPTIONS if chinese else MODEL_NAMES
    models_file = work / ("models-%d.csv" % index)
    models_file.write_bytes(csv_text(model_header, [[m["name"]] + [str(p) for p in m["powers"]]
                                                    for m in models]).encode(encoding))
    usage_header = USAGE_CAPTIONS if chinese else USAGE_NAMES
    # Columns in a random order, as a spreadsheet's user may arrange them.
    order = list(range(len(USAGE_NAMES)))
    rng.shuffle(order)
    record_rows = [[cells[USAGE_NAMES[i]] for i in order] for cells, _ in rows]
    if rng.random() < 0.2:
        # A workbook: every cell a string, as typed; a record's line is its row on the sheet.
        workbook = openpyxl.Workbook()
        workbook.active.append([usage_header[i] for i in order])
        for record in record_rows:
            workbook.active.append(record)
        usage_file = work / ("usage-%d.xlsx" % index)
        workbook.save(usage_file)
        lines = list(range(2, len(record_rows) + 2))
    else:
        usage_file = work / ("usage-%d.csv" % index)
        usage_file.write_bytes(csv_text([usage_header[i] for i in order], record_rows)
                               .encode(encoding))
        lines = line_numbers_of(record_rows)

    as_csv = rng.random() < 0.3
    output = work / ("bills-%d.%s" % (index, "csv" if as_csv else "jsonl"))
    command = [calc, "--bills", str(usage_file), "--fan-coil-models", str(models_file),
               "--month", "2026-%02d" % rng.randint(1, 12), "--output", str(output), "--json"]
    for option in COST_OPTIONS:
        command += ["--" + option, cost[option]]
    if by_area:
        command += ["--basis", "area"]
    if typed:
        command += ["--usage-fee", usage_fee_text, "--base-fee", base_fee_text]
    result = subprocess.run(command, capture_output=True, timeout=60)
    bills = expected_month(models, rows, usage_fee_text, base_fee_text, by_area, lines)
    any_bad = any(b["bad_lines"] for _, b in bills)
    where = "month %d (%s)" % (index, " ".join(command))
    check(result.returncode == (2 if any_bad else 0),
          "%s: exit %d, expected %d; stderr %s" % (where, result.returncode, 2 if any_bad else 0,
                                                  result.stderr.decode(errors="replace")))
    settlement = json.loads(result.stdout.decode())
    want = expected_settlement(bills, running_text, fixed_text, cost["work-days"])
    for name, value in want.items():
        check(settlement.get(name) == value,
              "%s: settlement %s is %r, expected %r" % (where, name, settlement.get(name), value))

    if as_csv:
        text = output.read_bytes().decode("utf-8-sig")
        got = list(csv.DictReader(io.StringIO(text, newline="")))
        if chinese:
            got = [{BILL_CAPTIONS[k]: v for k, v in record.items()} for record in got]
    else:
        got = [json.loads(line) for line in output.read_text(encoding="utf-8").splitlines()]
    # A table headed in Chinese says its status in Chinese; JSON Lines keep the English words.
    if as_csv and chinese:
        issued_word, not_issued_word = "已开具", "未开具"
    else:
        issued_word, not_issued_word = "issued", "not_issued"
    check(len(got) == len(bills), "%s: %d bills, expected %d" % (where, len(got), len(bills)))
    for record, (user, bill) in zip(got, bills):
        check(record["user"] == user, "%s: user %r, expected %r" % (where, record["user"], user))
        check(int(record["items"]) == bill["items"], "%s: %s has %s items" % (where, user, record["items"]))
        if bill["bad_lines"]:
            check(record["status"] == not_issued_word,
                  "%s: %s should not be issued: %r" % (where, user, record))
            messages = record["messages"] if not as_csv else record["messages"].split("; ")
            # Under a header of captions the reasons are Chinese: "第 4 行：…".
            line_words = "第 %d 行：" if as_csv and chinese else "line %d: "
            for line in bill["bad_lines"]:
                check(any(m.startswith(line_words % line) for m in messages),
                      "%s: %s lacks a reason for line %d: %r" % (where, user, line, messages))
            check(len(messages) == len(bill["bad_lines"]),
                  "%s: %s has reasons %r for lines %r" % (where, user, messages, bill["bad_lines"]))
            check(not record["total"], "%s: %s has a total though not issued" % (where, user))
            continue
        total = bill["base"] + bill["usage"]
        check(record["status"] == issued_word, "%s: %s should be issued: %r" % (where, user, record))
        for name, fen in (("base_amount", bill["base"]), ("usage_amount", bill["usage"]),
                          ("total", total)):
            check(record[name] == text2(fen),
                  "%s: %s %s is %s, expected %s" % (where, user, name, record[name], text2(fen)))
        check(record["total_in_words"] == capitals(total),
              "%s: %s total %s in capitals is %s, expected %s" % (where, user, text2(total),
                                                                 record["total_in_words"], capitals(total)))
        if not as_csv:
            check(len(record["lines"]) == len(bill["lines"]), "%s: %s lines" % (where, user))
            for got_line, want_line in zip(record["lines"], bill["lines"]):
                line, base, usage = want_line
                check(got_line["line"] == line and got_line["base_amount"] == text2(base)
                      and got_line["usage_amount"] == text2(usage),
                      "%s: %s line %r, expected %r" % (where, user, got_line, want_line))
    return sum(b["items"] for _, b in bills)


CAPITALS_SELF_CHECK = {
    140950: "壹仟肆佰零玖元伍角", 600714: "陆仟零柒元壹角肆分", 168032: "壹仟陆佰捌拾元零叁角贰分",
    10700053: "壹拾万零柒仟元零伍角叁分", 1640902: "壹万陆仟肆佰零玖元零贰分",
    32504: "叁佰贰拾伍元零肆分", 5: "伍分", 10000000000: "壹亿元整", 0: "零元整",
    1050: "壹拾元零伍角", 10000010: "壹拾万元零壹角", 10001000000: "壹亿零壹万元整",
    100000000000000: "壹万亿元整", 100010000000000: "壹万零壹亿元整",
    100000005000000: "壹万亿零伍万元整",
}


def main():
    calc = sys.argv[1]
    work = Path(sys.argv[2])
    months = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20260701
    work.mkdir(parents=True, exist_ok=True)
    for fen, words in CAPITALS_SELF_CHECK.items():
        assert capitals(fen) == words, (fen, capitals(fen), words)
    rng = random.Random(seed)
    items = 0
    try:
        for index in range(months):
            items += run_month(calc, work, rng, index)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    print("ok: %d months, %d usage rows, every amount and total in capitals as expected" % (months, items))
    return 0


if __name__ == "__main__":
    sys.exit(main())
