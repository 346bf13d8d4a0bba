#pragma once
// The payment notices of a month: one self-contained HTML page in Simplified Chinese, with one
// notice per issued bill, each kept whole on its printed page (two to an A4 page where they
// fit). A notice shows the plant and the month, the user, the prices in force with their units,
// every item with its quantities and amounts, the base and usage subtotals, the total in figures
// and in capitals, the result page's reference note and lines for the preparer, the checker and
// the date. The bills not issued are listed at the end with their reasons, then the settlement.
// Like the calculation sheet, the page has no script, loads nothing and escapes every text.

#include <span>
#include <string>

#include "bill/bill.h"
#include "bill/bill_month.h"
#include "bill/price_list.h"
#include "bill/settlement.h"

namespace acfee {

struct NoticesHeading {
  std::string plant_name;  // empty when none is given
  BillMonth month;
};

inline constexpr std::string_view notice_title = "中央空调费用缴费通知单";

// Precondition: the bills were assembled keeping their lines.
std::string payment_notices(const NoticesHeading& heading, const BillFees& fees,
                            std::span<const Bill> bills, const Settlement& settlement);

}  // namespace acfee
