#pragma once
// The bills and the settlement as acfee-calc writes them: the bills table through a table
// writer (CSV or XLSX), JSON objects for JSON Lines and --json, and plain lines for a reader.

#include <nlohmann/json.hpp>
#include <ostream>
#include <span>

#include "bill/bill.h"
#include "bill/bill_table.h"
#include "bill/settlement.h"
#include "table/table_writer.h"

namespace acfee {

// One row per bill, or with `lines` one row per item.
void write_bills_table(TableWriter& writer, std::span<const Bill> bills, const BillFees& fees,
                       TableLanguage language, bool lines);

// A bill under the bills table's names, with its items in `lines` under the item rows' names.
// Amounts are texts with two decimals ("1409.50"), null where a bill not issued has none.
nlohmann::ordered_json bill_json(const Bill& bill, const BillFees& fees);

// The settlement under its fixed names: counts as numbers, figures as decimal texts, null where
// a figure has no value.
nlohmann::ordered_json settlement_json(const Settlement& settlement);

// "用户 101：188.61 元（壹佰捌拾捌元陆角壹分）", or the bill not issued with its reasons.
void print_bills_plain(std::span<const Bill> bills, TableLanguage language, std::ostream& out);
// One line per figure, "收费总计：188.61 元", then what the cost is and is not.
void print_settlement_plain(const Settlement& settlement, std::ostream& out);

}  // namespace acfee
