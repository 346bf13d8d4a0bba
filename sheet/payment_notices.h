#pragma once
// The payment notices of a month: one self-contained HTML page in Simplified Chinese, with one
// notice per issued bill, each kept whole on its printed page (two to an A4 page where they
// fit). A notice shows its number, the plant and the month, the billing period, the user, the
// prices in force with their units, every item with its quantities and amounts and the users'
// notes, the base and usage subtotals, the total in figures and in capitals, the due date, how
// to pay and whom to ask when given, and lines for the preparer, the checker and the date. A
// notice is a demand for payment: the result page's reference note, which invites negotiation,
// stays on the calculation sheet. The pages that carry notices carry nothing else: the bills not
// issued, with their reasons, and the settlement, the office's own, each start a page of their
// own after them. Like the calculation sheet, the page has no script, loads nothing and escapes
// every text.

#include <cstddef>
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
  std::string period_from;   // the billing period, YYYY-MM-DD; the month's first and last day
  std::string period_to;     // when empty
  std::string due_date;      // YYYY-MM-DD, empty when none is given
  std::string payment_note;  // how and where to pay, empty when none is given
  std::string contact;       // whom to ask, empty when none is given
};

// "2026-07-0001": the month and the bill's place among the month's issued bills, counted from 1
// in the order of the usage table, so the same table numbers its notices alike.
std::string notice_number(BillMonth month, std::size_t sequence);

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
