#include "sheet/payment_notices.h"

#include <gtest/gtest.h>

#include "model/page_captions.h"
#include "tests/bill/bill_fixture.h"

namespace acfee {
namespace {

using testing::row;
using U = UsageColumn;

std::size_t count(const std::string& text, std::string_view piece) {
  std::size_t found = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
  return found;
}

class Notices : public ::testing::Test {
 protected:
  BillFees fees = testing::fees("0.681", "4.25");
  PriceList list = testing::models(fees, testing::example_models());

  std::string page(const std::vector<UsageRow>& rows, std::string plant = "示例大厦") {
    NoticesHeading heading;
    heading.plant_name = std::move(plant);
    heading.month = BillMonth{2026, 7};
    heading.period_from = "2026-07-01";
    heading.period_to = "2026-07-31";
    return page_with(rows, heading);
  }

  std::string page_with(const std::vector<UsageRow>& rows, const NoticesHeading& heading) {
    BillAssembly assembly(list, fees, true);
    for (const UsageRow& usage : rows) assembly.add(usage);
    const std::vector<Bill> bills = std::move(assembly).finish();
    return payment_notices(heading, fees, bills, settle(bills, 9827600));
  }
};

TEST_F(Notices, HoldOneNoticePerIssuedBillWithEverythingItShows) {
  const std::string html =
      page({row(2, {{U::user, "1-101"}, {U::fan_coil_model, "FP-68"}, {U::high_hours, "10"}}),
            row(3, {{U::user, "商铺"}, {U::metered_kwh, "100"}, {U::installed_kw, "2"}}),
            row(4, {{U::user, "坏账户"}, {U::fan_coil_model, "FP-99"}})});
  EXPECT_EQ(count(html, "<section class=\"notice\">"), 2u);
  // A demand for payment carries no invitation to negotiate.
  EXPECT_EQ(count(html, std::string(captions::reference_note)), 0u);
  // 10 × 2.86 + 14.025 rounded: 28.60 + 14.03.
  EXPECT_NE(html.find("应缴金额：¥42.63　人民币（大写）：肆拾贰元陆角叁分"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"typed\">FP-68</td>"), std::string::npos);
  EXPECT_EQ(html.find("型风机盘管的时间单价"), std::string::npos);
  EXPECT_NE(html.find("编号：2026-07-0001"), std::string::npos);
  EXPECT_NE(html.find("编号：2026-07-0002"), std::string::npos);
  EXPECT_NE(html.find("计费期间：2026-07-01 至 2026-07-31"), std::string::npos);
  EXPECT_NE(html.find("元/小时"), std::string::npos);
  EXPECT_NE(html.find("2026年7月"), std::string::npos);
  EXPECT_NE(html.find("使用费：0.681 元/KWh"), std::string::npos);
  EXPECT_NE(html.find("基本费：4.25 元/月·KW"), std::string::npos);
  EXPECT_EQ(count(html, "制表人"), 2u);
  // The bill not issued has no notice, only its reason in Chinese after the notices, on a page
  // of its own, and the settlement on another.
  const auto listed = html.find("坏账户");
  ASSERT_NE(listed, std::string::npos);
  EXPECT_GT(listed, html.rfind("</section>"));
  EXPECT_LT(listed, html.find("本月结算"));
  EXPECT_NE(html.find("第 4 行：风机盘管型号&quot;FP-99&quot;不在型号表中"), std::string::npos);
  EXPECT_EQ(count(html, "<div class=\"office"), 2u);
  EXPECT_NE(html.find(".office { break-before: page;"), std::string::npos);
  // Options not given leave no empty line behind.
  for (const char* absent : {"缴费截止日期", "缴费方式", "联系方式", "备注"}) {
    EXPECT_EQ(html.find(absent), std::string::npos) << absent;
  }
}

TEST_F(Notices, CarryTheDueDateHowToPayTheContactAndTheUsersNotes) {
  NoticesHeading heading;
  heading.month = BillMonth{2026, 7};
  heading.period_from = "2026-06-26";
  heading.period_to = "2026-07-25";
  heading.due_date = "2026-08-15";
  heading.payment_note = "物业服务中心前台，或转账至 <账户>";
  heading.contact = "张三 0571-12345678";
  const std::string html = page_with(
      {row(2, {{U::user, "1-101"}, {U::fan_coil_model, "FP-68"}, {U::note, "表坏，按上月估"}}),
       row(3, {{U::user, "1-101"}, {U::fan_coil_model, "FP-34"}})},
      heading);
  EXPECT_NE(html.find("计费期间：2026-06-26 至 2026-07-25"), std::string::npos);
  EXPECT_NE(html.find("缴费截止日期：2026-08-15"), std::string::npos);
  EXPECT_NE(html.find("缴费方式：物业服务中心前台，或转账至 &lt;账户&gt;"), std::string::npos);
  EXPECT_NE(html.find("联系方式：张三 0571-12345678"), std::string::npos);
  EXPECT_NE(html.find("备注：1. 表坏，按上月估"), std::string::npos);
  EXPECT_EQ(notice_number(BillMonth{2026, 7}, 12345), "2026-07-12345");
}

TEST_F(Notices, EscapeEveryTextAndLoadNothing) {
  const std::string html = page({row(2, {{U::user, "<script>alert(1)</script>"},
                                         {U::item, "a&b"},
                                         {U::metered_kwh, "1"},
                                         {U::installed_kw, "1"}})},
                                "大厦 \"<img src=x>\"");
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<img"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&amp;b"), std::string::npos);
  EXPECT_NE(html.find("&lt;img src=x&gt;"), std::string::npos);
  for (const char* loading : {"<link", "url(", "@import", "http"}) {
    EXPECT_EQ(html.find(loading), std::string::npos) << loading;
  }
  EXPECT_NE(html.find("break-inside: avoid"), std::string::npos);
}

}  // namespace
}  // namespace acfee
