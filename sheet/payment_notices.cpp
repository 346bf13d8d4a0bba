#include "sheet/payment_notices.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "bill/capitals.h"
#include "bill/settlement_lines.h"
#include "model/page_captions.h"
#include "sheet/html.h"

namespace acfee {
namespace {

using html::cell;
using html::escaped;
using html::header_cell;

// Two notices to an A4 page, so that a printed page cuts in two: each is at most half the
// printable height and is never split, a page ends after every second one, and the browser moves
// a notice that does not fit whole to the next page.
constexpr std::string_view page_size = R"(
@page { size: A4 portrait; margin: 10mm 14mm; }
)";
constexpr std::string_view rules = R"(
body { margin: 0 auto; max-width: 182mm; padding: 0 2mm; }
.notice { break-inside: avoid; page-break-inside: avoid; border: 0.8pt solid #000;
  padding: 2.5mm 3mm; margin: 0 0 5mm; }
.notice:nth-of-type(2n) { break-after: page; page-break-after: always; }
.office { break-before: page; page-break-before: always; }
.number { font-size: 9pt; text-align: right; margin: 0; }
h1 { font-size: 14pt; text-align: center; margin: 0 0 0.5mm; letter-spacing: 0.1em; }
h2 { font-size: 11pt; margin: 3mm 0 1mm; break-after: avoid; page-break-after: avoid; }
.heading { display: flex; justify-content: space-between; margin: 0 0 1mm; font-size: 10pt; }
p { margin: 0.8mm 0; }
table { border-collapse: collapse; width: 100%; margin: 0.8mm 0; }
th, td { border: 0.5pt solid #000; padding: 0.3mm 1.2mm; text-align: left; vertical-align: top; }
th { font-weight: bold; background: #eee; }
tr { break-inside: avoid; page-break-inside: avoid; }
.figure { text-align: right; white-space: nowrap; }
.items { table-layout: fixed; }
.unit { white-space: nowrap; }
.typed { white-space: pre-wrap; overflow-wrap: anywhere; }
.sum td { font-weight: bold; }
.total { font-size: 10.5pt; font-weight: bold; margin: 1.2mm 0; }
.signatures { display: flex; justify-content: space-between; margin: 2mm 0 0; }
.block { break-inside: avoid; page-break-inside: avoid; }
.lead { break-after: avoid; page-break-after: avoid; }
.explain { font-size: 8.5pt; }
)";

std::string style() {
  return std::string(page_size) + html::page_rule("9pt", "1.25") + std::string(rules);
}

// A caption as a column's heading, without the closing "：" it has beside a field.
std::string_view without_colon(std::string_view caption) {
  constexpr std::string_view colon = "：";
  if (caption.ends_with(colon)) caption.remove_suffix(colon.size());
  return caption;
}

std::string priced(std::string_view price, std::string_view unit) {
  return "<td class=\"figure\">" + escaped(price) + " <span class=\"unit\">" + escaped(unit) +
         "</span></td>";
}

// The fees, and the prices of every model the bill's items use, in the order they first appear:
// one line for the two fees, one row for each model.
std::string prices_in_force(const Bill& bill, const BillFees& fees) {
  bool metered = false;
  std::vector<const ModelPrices*> models;
  for (const BillLine& line : bill.lines) {
    if (line.kind == ItemKind::metered) metered = true;
    if (line.model != nullptr &&
        std::find(models.begin(), models.end(), line.model) == models.end()) {
      models.push_back(line.model);
    }
  }
  std::string html;
  if (metered) {
    html += "<p>" + escaped(captions::usage_fee) + escaped(price_text(fees.usage_fee)) + " " +
            escaped(captions::usage_fee_unit) + "　" + escaped(captions::base_fee) +
            escaped(price_text(fees.base_fee)) + " " + escaped(base_fee_unit(fees.mode)) + "</p>\n";
  }
  if (models.empty()) return html;
  html += "<table>\n<tr>" + header_cell("风机盘管") +
          header_cell(without_colon(captions::high_time_price)) +
          header_cell(without_colon(captions::middle_time_price)) +
          header_cell(without_colon(captions::low_time_price)) +
          header_cell(without_colon(captions::monthly_base_fee)) + "</tr>\n";
  for (const ModelPrices* model : models) {
    html += "<tr>" + cell(model->name, "typed") +
            priced(model->price_texts[0], captions::time_price_unit) +
            priced(model->price_texts[1], captions::time_price_unit) +
            priced(model->price_texts[2], captions::time_price_unit) +
            priced(model->price_texts[monthly_base_fee_index], captions::monthly_base_fee_unit) +
            "</tr>\n";
  }
  return html + "</table>\n";
}

// Widths that keep a model's line and the quantities on one line each, most of the time.
constexpr std::string_view item_columns =
    "<colgroup><col style=\"width:5%\"><col style=\"width:11%\"><col style=\"width:16%\">"
    "<col style=\"width:35%\"><col style=\"width:11%\"><col style=\"width:11%\">"
    "<col style=\"width:11%\"></colgroup>\n";

std::string item_text(const BillLine& line) {
  if (line.kind == ItemKind::metered) return "计量用冷";
  return line.model->name + " × " + decimal_text(line.units) + " 台";
}

std::string quantities_text(const BillLine& line, BaseFeeMode mode) {
  if (line.kind == ItemKind::metered) {
    return "用冷量 " + decimal_text(line.metered_kwh) + " KWh；" +
           (mode == BaseFeeMode::ByArea ? "面积 " + decimal_text(line.base_quantity) + " 平方米"
                                        : "装机容量 " + decimal_text(line.base_quantity) + " KW");
  }
  return "高档 " + decimal_text(line.hours[0]) + "，中档 " + decimal_text(line.hours[1]) +
         "，低档 " + decimal_text(line.hours[2]) + " 小时";
}

std::string items_table(const Bill& bill, BaseFeeMode mode) {
  std::string html = "<table class=\"items\">\n" + std::string(item_columns) + "<tr>" +
                     header_cell("序号", "figure") + header_cell("房间/编号") +
                     header_cell("计费项目") + header_cell("计费数量") +
                     header_cell("基本费（元）", "figure") + header_cell("使用费（元）", "figure") +
                     header_cell("金额（元）", "figure") + "</tr>\n";
  int number = 0;
  for (const BillLine& line : bill.lines) {
    html += "<tr>" + cell(std::to_string(++number), "figure") + cell(line.item, "typed") +
            cell(item_text(line), "typed") + cell(quantities_text(line, mode)) +
            cell(yuan_text(line.base_fen), "figure") + cell(yuan_text(line.usage_fen), "figure") +
            cell(yuan_text(line.base_fen + line.usage_fen), "figure") + "</tr>\n";
  }
  html += "<tr class=\"sum\"><td colspan=\"4\">小计</td>" +
          cell(yuan_text(bill.base_fen), "figure") + cell(yuan_text(bill.usage_fen), "figure") +
          cell(yuan_text(bill.total_fen()), "figure") + "</tr>\n";
  return html + "</table>\n";
}

// The users' notes of the bill's items, by their numbers in the items table.
std::string notes_of(const Bill& bill) {
  std::string notes;
  std::size_t number = 0;
  for (const BillLine& line : bill.lines) {
    ++number;
    if (line.note.empty()) continue;
    if (!notes.empty()) notes += "；";
    notes += std::to_string(number) + ". " + line.note;
  }
  if (notes.empty()) return "";
  return "<p class=\"typed\">备注：" + escaped(notes) + "</p>\n";
}

// A line of the notice that is there only when its text is given.
std::string given_line(std::string_view caption, std::string_view text) {
  if (text.empty()) return "";
  return "<p class=\"typed\">" + escaped(caption) + escaped(text) + "</p>\n";
}

std::string notice(const NoticesHeading& heading, const BillFees& fees, const Bill& bill,
                   std::size_t sequence) {
  const std::string total = yuan_text(bill.total_fen());
  std::string html = "<section class=\"notice\">\n<h1>" + escaped(notice_title) + "</h1>\n";
  html += "<p class=\"number\">编号：" + escaped(notice_number(heading.month, sequence)) + "</p>\n";
  html += "<div class=\"heading\"><span>" + escaped(heading.plant_name) + "</span><span>" +
          escaped(month_caption(heading.month)) + "</span></div>\n";
  html += "<p>计费期间：" + escaped(heading.period_from) + " 至 " + escaped(heading.period_to) +
          "</p>\n";
  html += "<p class=\"typed\">用户：" + escaped(bill.user) + "</p>\n";
  html += "<p>收费单价：</p>\n" + prices_in_force(bill, fees);
  html += items_table(bill, fees.mode);
  html += "<p>基本费小计：" + escaped(yuan_text(bill.base_fen)) + " 元　使用费小计：" +
          escaped(yuan_text(bill.usage_fen)) + " 元</p>\n";
  html += notes_of(bill);
  html += "<p class=\"total\">应缴金额：¥" + escaped(total) + "　人民币（大写）：" +
          escaped(amount_in_capitals(bill.total_fen())) + "</p>\n";
  html += given_line("缴费截止日期：", heading.due_date);
  html += given_line("缴费方式：", heading.payment_note);
  html += given_line("联系方式：", heading.contact);
  html +=
      "<div class=\"signatures\"><span>制表人：＿＿＿＿＿＿</span><span>审核人：＿＿＿＿＿＿</span>"
      "<span>日期：＿＿＿＿年＿＿月＿＿日</span></div>\n";
  return html + "</section>\n";
}

std::string not_issued_section(std::span<const Bill> bills) {
  std::string rows;
  for (const Bill& bill : bills) {
    if (bill.issued()) continue;
    std::string reasons;
    for (const RowFault& fault : bill.faults) {
      reasons += escaped(row_fault_text(fault, TableLanguage::chinese)) + "<br>";
    }
    rows += "<tr>" + cell(bill.user.empty() ? "（无用户）" : bill.user, "typed") + "<td>" +
            reasons + "</td></tr>\n";
  }
  if (rows.empty()) return "";
  return "<div class=\"office\">\n<h2>未开具的账单</h2>\n<p "
         "class=\"lead\">以下用户的用量有误，本月账单未开具，不出缴费通知单：</p>\n"
         "<table>\n<colgroup><col style=\"width:25%\"><col></colgroup>\n<tr>" +
         header_cell("用户") + header_cell("原因") + "</tr>\n" + rows + "</table>\n</div>\n";
}

std::string settlement_section(const Settlement& settlement) {
  std::string html =
      "<div class=\"office block\">\n<h2>本月结算</h2>\n<table style=\"width:auto\">\n";
  for (const SettlementLine& line : settlement_lines(settlement)) {
    html += "<tr>" + cell(line.caption) +
            (line.figure ? cell(*line.figure, "figure") + cell(line.unit, "unit")
                         : "<td colspan=\"2\">" + escaped(line.none_text) + "</td>") +
            "</tr>\n";
  }
  return html + "</table>\n<p class=\"explain\">" + escaped(plant_cost_explanation) +
         "</p>\n</div>\n";
}

}  // namespace

std::string notice_number(BillMonth month, std::size_t sequence) {
  std::string digits = std::to_string(sequence);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return month_text(month) + "-" + digits;
}

NoticesParts payment_notices_parts(const NoticesHeading& heading, const BillFees& fees,
                                   std::span<const Bill> bills, const Settlement& settlement) {
  NoticesParts parts;
  parts.title = std::string(notice_title) + " — " + month_caption(heading.month) +
                (heading.plant_name.empty() ? "" : " — " + heading.plant_name);
  parts.style = style();
  std::size_t sequence = 0;
  for (const Bill& bill : bills) {
    if (bill.issued()) parts.notices.push_back(notice(heading, fees, bill, ++sequence));
  }
  if (std::string section = not_issued_section(bills); !section.empty()) {
    parts.closing.push_back(std::move(section));
  }
  parts.closing.push_back(settlement_section(settlement));
  return parts;
}

std::string notices_page(const NoticesParts& parts) {
  std::string page = html::document_start(parts.title, parts.style);
  for (const std::string& notice : parts.notices) page += notice;
  for (const std::string& section : parts.closing) page += section;
  return page + html::document_end();
}

std::string payment_notices(const NoticesHeading& heading, const BillFees& fees,
                            std::span<const Bill> bills, const Settlement& settlement) {
  return notices_page(payment_notices_parts(heading, fees, bills, settlement));
}

}  // namespace acfee
