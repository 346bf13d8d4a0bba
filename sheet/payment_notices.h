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
#include <string_view>
#include <vector>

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

// The page's parts, for a renderer that lays out pages of its own (the PDF notices): each notice
// and each closing section is an HTML fragment that the page holds as it is, in this order.
struct NoticesParts {
  std::string title;                 // the page's title, unescaped
  std::string style;                 // the page's style sheet
  std::vector<std::string> notices;  // one a bill issued
  std::vector<std::string> closing;  // the bills not issued (when any), then the settlement
};

// Precondition: the bills were assembled keeping their lines.
NoticesParts payment_notices_parts(const NoticesHeading& heading, const BillFees& fees,
                                   std::span<const Bill> bills, const Settlement& settlement);

// The page of the parts: the same bytes as payment_notices of what they were made from.
std::string notices_page(const NoticesParts& parts);

// Precondition: the bills were assembled keeping their lines.
std::string payment_notices(const NoticesHeading& heading, const BillFees& fees,
                            std::span<const Bill> bills, const Settlement& settlement);

}  // namespace acfee
