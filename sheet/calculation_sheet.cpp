#include "sheet/calculation_sheet.h"

#include <string_view>

#include "model/field_catalogue.h"
#include "model/numbers.h"
#include "model/page_captions.h"
#include "sheet/html.h"
#include "sheet/input_captions.h"
#include "sheet/share_chart.h"
#include "sheet/sheet_date.h"
#include "sheet/step_lines.h"

namespace acfee {
namespace {

using html::cell;
using html::escaped;

// The page prints on A4 portrait; no row, block or the chart is split by a page break, no number
// by a line break (a formula wraps at its blanks only), and each plant's sheet after the first
// starts on a page of its own.
constexpr std::string_view page_size = R"(
@page { size: A4 portrait; margin: 11mm 14mm; }
)";
constexpr std::string_view rules = R"(
body { margin: 0 auto; max-width: 182mm; padding: 0 2mm; }
h1 { font-size: 16pt; text-align: center; margin: 0 0 1mm; letter-spacing: 0.1em; }
.plant { text-align: center; font-size: 11pt; margin: 0 0 2mm; }
h2 { font-size: 11pt; margin: 3mm 0 1mm; break-after: avoid; page-break-after: avoid; }
p { margin: 1mm 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.5pt solid #000; padding: 0.4mm 1.4mm; text-align: left; vertical-align: top; }
th { font-weight: bold; background: #eee; }
caption { text-align: left; font-weight: bold; padding: 0.6mm 0; }
tr, .block, figure { break-inside: avoid; page-break-inside: avoid; }
.figure { text-align: right; white-space: nowrap; }
.formula { overflow-wrap: normal; }
.typed { white-space: pre-wrap; overflow-wrap: anywhere; }
.unused { font-style: italic; }
.inputs { display: grid; grid-template-columns: 1fr 1fr; gap: 1.5mm 4mm; align-items: start; }
.unit { white-space: nowrap; }
.steps { table-layout: fixed; }
.steps td.figure { font-size: 8.5pt; }
.inputs table { break-inside: avoid; page-break-inside: avoid; }
.note { white-space: pre-wrap; border: 0.5pt solid #000; padding: 1mm 2mm; }
.fee { font-size: 11pt; font-weight: bold; }
tr.own td { font-weight: bold; border-width: 1.4pt; }
figure { margin: 1.5mm 0 0; }
svg { width: 100%; height: auto; max-height: 68mm; display: block; }
.row { font-size: 9.5pt; }
tr.explain td { font-size: 8.5pt; border-top-style: dotted; }
.sign { display: flex; justify-content: space-between; margin: 4mm 0 0; font-size: 10.5pt; }
.sign .blank { display: inline-block; width: 38mm; border-bottom: 0.5pt solid #000; }
.sheet + .sheet, .without { break-before: page; page-break-before: always; }
)";

std::string style() {
  return std::string(page_size) + html::page_rule("9.5pt", "1.3") + std::string(rules);
}

// A typed text, blanks and all; an empty field says so.
std::string typed_cell(std::string_view text) {
  // Only a text of length zero counts as empty. A field holding two blanks keeps them, because the
  // "typed" class sets white-space to pre-wrap.
  return text.empty() ? cell("（空）", "unused") : cell(text, "typed");
}

// Gives one table row, or two when there is a remark, which then takes a row of its own across all
// three columns.
std::string input_row(std::string_view caption, std::string_view typed, std::string_view unit,
                      std::string_view remark = "") {
  std::string row = "<tr>" + cell(caption) + typed_cell(typed) + cell(unit, "unit");
  // The first row is still open at this point. The remark closes it and opens a second one, and
  // the return statement closes whichever row is open, so the tags stay balanced only while these
  // two places are changed together.
  if (!remark.empty())
    row += "</tr>\n<tr><td colspan=\"3\" class=\"unused\">" + escaped(remark) + "</td>";
  return row + "</tr>\n";
}

// The rows follow cost_page_captions, so a field added to that table appears here without a
// change.
std::string inputs_section(const SheetPlant& plant) {
  const CostTexts& cost = plant.cost;
  // The basis decides only whether the remark about the served area is shown; the area itself is
  // listed either way.
  const bool by_area = cost.base_fee_mode == BaseFeeMode::ByArea;
  std::string html = "<h2>一、输入数据（按输入页面，原样列出）</h2>\n<div class=\"inputs\">\n";
  for (const CostPageCaptions& page : cost_page_captions()) {
    html += "<table>\n<caption>" + escaped(page.caption) + "</caption>\n";
    // The charging basis is a choice and not a text member, so it has no entry in page.fields and
    // is added by hand as the first row of this page. The page is found by its name, so renaming
    // it in the caption table would drop the row without an error.
    if (page.page == "Frm_n_dj") {
      html += "<tr>" + cell(basis_caption) + "<td colspan=\"2\">" +
              escaped(basis_option_caption(cost.base_fee_mode)) + "</td></tr>\n";
    }
    // Each entry holds a pointer to a CostTexts member. Comparing that pointer singles out the
    // served area whatever its caption says, and cost.*field.text reads the typed text through it.
    for (const InputCaption& field : page.fields) {
      const bool unused = !by_area && field.text == &CostTexts::served_area;
      html += input_row(field.caption, cost.*field.text, field.unit,
                        unused ? "按能量取基本费：建筑面积不参与计算" : "");
    }
    html += "</table>\n";
  }
  return html + "</div>\n";
}

// A remark under the row above it, spanning `span` columns after `skip` empty ones.
std::string explanation_row(std::string_view text, int skip, int span) {
  std::string row = "<tr class=\"explain\">";
  for (int i = 0; i < skip; ++i) row += "<td></td>";
  return row + "<td colspan=\"" + std::to_string(span) + "\">" + escaped(text) + "</td></tr>\n";
}

std::string steps_section(const Calculation& calculation) {
  std::string html =
      "<h2>二、计算步骤</h2>\n"
      "<p>每个工作日按 8 个运行小时计。每一步的结果按 15 位有效数字带入下一步，"
      "算式中的数即带入的数。</p>\n<table class=\"steps\">\n"
      "<colgroup><col style=\"width:6%\"><col style=\"width:36%\"><col style=\"width:25%\">"
      "<col style=\"width:20%\"><col style=\"width:13%\"></colgroup>\n"
      "<thead><tr><th>步骤</th><th>项目</th><th>算式</th><th "
      "class=\"figure\">结果</th><th>单位</th></tr></thead>\n";
  int number = 0;
  for (const StepLine& step : step_lines(calculation)) {
    html += "<tr>" + cell(std::to_string(++number), "figure") + cell(step.words) +
            cell(step.formula, "formula") + cell(step.figure, "figure") + cell(step.unit, "unit") +
            "</tr>\n";
    if (!step.note.empty()) html += explanation_row(step.note, 1, 4);
  }
  return html + "</table>\n";
}

std::string fee_line(std::string_view label, double fee, std::string_view unit) {
  return "<tr>" + cell(label) + cell(format_price(fee), "figure fee") + cell(unit, "unit") +
         "</tr>\n";
}

// The usage fee has a fixed unit, while the unit of the base fee travels with the prices because
// it depends on the charging basis.
std::string fees_section(const Calculation& calculation) {
  const UnitPrices& prices = calculation.prices;
  return "<div class=\"block\">\n<h2>三、" + escaped(captions::fees_frame) + "</h2>\n" +
         "<table style=\"width:auto\">\n" +
         fee_line(captions::usage_fee, prices.usage_fee, captions::usage_fee_unit) +
         fee_line(captions::base_fee, prices.base_fee, prices.base_fee_unit) + "</table>\n" +
         "<p class=\"note\">" + escaped(captions::reference_note) + "</p>\n</div>\n";
}

// Rows are printed in the order given, without sorting. The chart stands in a figure outside the
// table's block, so a page break may fall between the two although neither is to be split.
std::string shares_section(std::span<const ShareFigures> shares, std::string_view base_fee_unit) {
  std::string html =
      "<div class=\"block\">\n<h2>四、按量收费比例对收费单价的影响</h2>\n"
      "<p>其他数据不变，只改变“中央空调按量收费的比例”时的推荐单价；粗体一行为本项目的比例。</p>\n"
      "<table>\n<tr><th class=\"figure\">按量收费比例（%）</th><th class=\"figure\">使用费（" +
      escaped(captions::usage_fee_unit) + "）</th><th class=\"figure\">基本费（" +
      escaped(base_fee_unit) + "）</th><th>备注</th></tr>\n";
  for (const ShareFigures& share : shares) {
    html += std::string(share.plant_own ? "<tr class=\"own\">" : "<tr>") +
            cell(share.metered_percent_text, "figure") +
            cell(format_price(share.prices.usage_fee), "figure") +
            cell(format_price(share.prices.base_fee), "figure") +
            cell(share.plant_own ? "◀ 本项目" : "") + "</tr>\n";
  }
  // share_chart_svg returns finished markup, so it is inserted without escaping.
  return html + "</table>\n</div>\n<figure>\n" + share_chart_svg(shares, base_fee_unit) +
         "</figure>\n";
}

// Called once per fee, since either can be typed over without the other.
std::string_view fee_source(bool typed_over) {
  return typed_over ? "在结果页改填的数" : "结果页显示的数";
}

// A row of four cells: caption, a typed text, its unit, and a remark.
std::string typed_row(std::string_view caption, std::string_view typed, std::string_view unit,
                      std::string_view remark = "") {
  return "<tr>" + cell(caption) + typed_cell(typed) + cell(unit, "unit") + cell(remark) + "</tr>\n";
}

// A row of four cells: caption, formula, price, unit.
std::string price_row(std::string_view caption, std::string_view formula, double price,
                      std::string_view unit) {
  return "<tr>" + cell(caption) + cell(formula, "formula") +
         cell(format_price(price), "figure fee") + cell(unit, "unit") + "</tr>\n";
}

constexpr std::string_view area_factor_note =
    "说明：按面积取基本费时，每千瓦中档换热功率按 10 平方米服务面积计，"
    "乘以 10 即把每平方米的基本费折成每台的月基本费。";

// The fan-coil page's fields as typed: the model across the row, each power with its unit.
std::string fan_coil_inputs(const FanCoilTexts& typed) {
  std::string rows;
  for (const FanCoilCatalogueField& field : fan_coil_field_catalogue) {
    if (field.text == &FanCoilTexts::model_name) {
      rows += "<tr>" + cell(field.caption) + "<td colspan=\"3\" class=\"typed\">" +
              escaped(typed.model_name) + "</td></tr>\n";
    } else {
      rows += typed_row(field.caption, typed.*field.text, field.unit);
    }
  }
  return rows;
}

std::string fan_coil_section(const SheetPlant& plant, const FanCoilResult& fan_coil,
                             BaseFeeMode mode, std::string_view base_fee_unit) {
  const FanCoilTexts& typed = *plant.fan_coil;
  const FanCoilInputs& in = fan_coil.inputs;
  const FanCoilPrices& prices = fan_coil.prices;
  // The fees as the fan-coil page reads them from the result page's texts.
  const std::string usage = " × " + input_figure(leading_number(fan_coil.usage_fee_text));
  const std::string base = " × " + input_figure(leading_number(fan_coil.base_fee_text));
  const std::string middle = input_figure(in.middle_power_kw);
  const std::string monthly =
      mode == BaseFeeMode::ByArea ? "(" + middle + base + ") × 10" : middle + base;

  return "<div class=\"block\">\n<h2>五、" + escaped(fan_coil.caption) + "</h2>\n<table>\n" +
         fan_coil_inputs(typed) +
         typed_row("所用使用费：", fan_coil.usage_fee_text, captions::usage_fee_unit,
                   fee_source(plant.usage_fee_typed_over)) +
         typed_row("所用基本费：", fan_coil.base_fee_text, base_fee_unit,
                   fee_source(plant.base_fee_typed_over)) +
         "<tr><th>项目</th><th>算式</th><th class=\"figure\">单价</th><th>单位</th></tr>\n" +
         price_row(captions::high_time_price, input_figure(in.high_power_kw) + usage,
                   prices.high_time_price, captions::time_price_unit) +
         price_row(captions::middle_time_price, middle + usage, prices.middle_time_price,
                   captions::time_price_unit) +
         price_row(captions::low_time_price, input_figure(in.low_power_kw) + usage,
                   prices.low_time_price, captions::time_price_unit) +
         price_row(captions::monthly_base_fee, monthly, prices.monthly_base_fee,
                   captions::monthly_base_fee_unit) +
         (mode == BaseFeeMode::ByArea ? explanation_row(area_factor_note, 0, 4) : "") +
         "</table>\n</div>\n";
}

// Lines to sign, and the day the sheet was made.
std::string signature_lines(std::chrono::year_month_day made_on) {
  return "<div class=\"sign block\">"
         "<span>编制：<span class=\"blank\"></span></span>"
         "<span>审核：<span class=\"blank\"></span></span>"
         "<span>日期：" +
         sheet_date_text(made_on) + "</span></div>\n";
}

std::string document_start(std::string_view plant_name) {
  const std::string title =
      std::string(sheet_title) + (plant_name.empty() ? "" : " — " + std::string(plant_name));
  return html::document_start(title, style());
}

}  // namespace

std::string calculation_sheet(const SheetPlant& plant, const Calculation& calculation,
                              std::span<const ShareFigures> shares,
                              std::chrono::year_month_day made_on) {
  return document_start(plant.plant_name) + plant_sheet(plant, calculation, shares, made_on) +
         sheets_end();
}

std::string sheets_start() {
  return document_start("");
}

std::string plant_sheet(const SheetPlant& plant, const Calculation& calculation,
                        std::span<const ShareFigures> shares, std::chrono::year_month_day made_on) {
  std::string html = "<section class=\"sheet\">\n<h1>" + escaped(sheet_title) + "</h1>\n";
  // A table's plant is named as in the table, with its row to find it by.
  const std::string row = plant.table_row > 0 ? "<span class=\"row\">（项目表第 " +
                                                    std::to_string(plant.table_row) + " 行）</span>"
                                              : "";
  if (!plant.plant_name.empty() || !row.empty()) {
    html += "<p class=\"plant\">" + escaped(plant.plant_name) + row + "</p>\n";
  }
  html += inputs_section(plant);
  html += steps_section(calculation);
  html += fees_section(calculation);
  html += shares_section(shares, calculation.prices.base_fee_unit);
  if (calculation.fan_coil && plant.fan_coil) {
    html += fan_coil_section(plant, *calculation.fan_coil, calculation.inputs.base_fee_mode,
                             calculation.prices.base_fee_unit);
  }
  return html + signature_lines(made_on) + "</section>\n";
}

std::string rows_without_sheet_start() {
  return "<section class=\"without\">\n<h2>未出测算表的行</h2>\n"
         "<p>以下各行没有测算表，原因见各行。行号是表格中的行号，表头为第 1 行。</p>\n<table>\n"
         "<tr><th class=\"figure\">行</th><th>名称</th><th>结果</th><th>原因</th></tr>\n";
}

std::string row_without_sheet(const RowWithoutSheet& row) {
  return "<tr>" + cell(std::to_string(row.row), "figure") + cell(row.plant, "typed") +
         cell(row.what) + cell(row.why) + "</tr>\n";
}

std::string rows_without_sheet_end() {
  return "</table>\n</section>\n";
}

std::string no_rows_for_sheets() {
  return "<h1>" + escaped(sheet_title) + "</h1>\n<p class=\"plant\">项目表中没有项目行。</p>\n";
}

std::string sheets_end() {
  return html::document_end();
}

}  // namespace acfee
