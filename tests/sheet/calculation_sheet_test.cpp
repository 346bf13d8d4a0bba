// The calculation sheet of the worked example, read as text: every carried figure and both fees,
// the formulas with the plant's figures, every input with its caption, the share table, and
// texts from the input shown as text, never as markup.

#include "sheet/calculation_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/fan_coil.h"
#include "model/field_texts.h"
#include "model/numbers.h"
#include "model/unit_prices.h"
#include "sheet/step_lines.h"
#include "tests/model/example_plant.h"

namespace acfee {
namespace {

// Takes the texts through the real calculation, so the figures on the page and the inputs beside
// them belong together. Texts that lead to no result make std::get throw, so this helper serves
// only plants that have one.
Calculation calculation_of(const CostTexts& texts) {
  const CostInputs inputs = cost_inputs_from_texts(texts);
  const auto steps = std::get<UnitPriceSteps>(compute_unit_price_steps(inputs));
  // The empty braces leave out the fan coil result; the tests that need one set it afterwards.
  return Calculation{steps, unit_prices_of(steps, inputs.base_fee_mode), {}, inputs};
}

// The fees at two shares besides the plant's own, enough to see rows and marks.
std::vector<ShareFigures> shares_of(const Calculation& plant) {
  // The rows for 60 and 100 are fixed by-energy figures, while the one for 70 takes the plant's
  // own prices and its true marks it as the plant's row. Under the area basis the fixed rows do
  // not fit the plant, and the tests for that basis do not look at them.
  return {ShareFigures{"60", 60, UnitPrices{0.559114285714286, 73.3005714285714, "元/月·KW"}},
          ShareFigures{"70", 70, plant.prices, true},
          ShareFigures{"100", 100, UnitPrices{0.931857142857144, 28.5714285714286, "元/月·KW"}}};
}

SheetPlant plant_of(const CostTexts& cost) {
  SheetPlant plant;
  plant.cost = cost;
  return plant;
}

std::string sheet_of(const SheetPlant& plant) {
  const Calculation calculation = calculation_of(plant.cost);
  return calculation_sheet(plant, calculation, shares_of(calculation));
}

// A search for the exact bytes, so a changed class name, blank or attribute order in the markup
// fails a test as surely as a wrong figure does.
bool holds(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

TEST(CalculationSheet, EveryStepWithItsFormulaAndCarriedFigure) {
  const std::string page = sheet_of(plant_of(example_plant_texts(BaseFeeMode::ByEnergy)));
  // Formula and carried figure of each step, in the cells the sheet writes them to.
  const std::vector<std::pair<std::string, std::string>> steps{
      {"(30 + 37 + 11) + 200", "278"},       {"278 × 0.8", "222.4"},
      {"24000 ÷ (30 × 8)", "100"},           {"222.4 + 100", "322.4"},
      {"(300 × 3) ÷ (30 × 8)", "3.75"},      {"322.4 + 3.75", "326.15"},
      {"(10000 + 3000) + 2000", "15000"},    {"5000 + 15000", "20000"},
      {"326.15 × (1 − 70 ÷ 100)", "97.845"}, {"(97.845 × 30) × 8", "23482.8"},
      {"20000 + 23482.8", "43482.8"},        {"43482.8 ÷ 700", "62.1182857142857"},
      {"(70 ÷ 100) ÷ 700", "0.001"},         {"2 × (326.15 × 0.001)", "0.6523"},
      {"按能量取基本费", "元/月·KW"},
  };
  // Where the next search begins; moving it forward is what checks the order of the steps.
  std::size_t from = 0;
  for (const auto& [formula, figure] : steps) {
    // Formula and figure are joined into one string, so a right figure beside the wrong formula
    // does not match.
    const std::string cells =
        "<td class=\"formula\">" + formula + "</td><td class=\"figure\">" + figure + "</td>";
    const std::size_t at = page.find(cells, from);
    EXPECT_NE(at, std::string::npos) << cells;
    // After a miss the position stays where it was, so one missing step does not make the
    // following ones fail too.
    if (at != std::string::npos) from = at;  // in order
  }
  // The fee cells show the price form, 0.652 and 62.118, while the step cells above keep the
  // carried 0.6523 and 62.1182857142857.
  EXPECT_TRUE(holds(page, "<td class=\"figure fee\">0.652</td><td class=\"unit\">元/KWh</td>"));
  EXPECT_TRUE(holds(page, "<td class=\"figure fee\">62.118</td><td class=\"unit\">元/月·KW</td>"));
}

TEST(CalculationSheet, ByAreaDividesByTheServedArea) {
  // The same monthly total as by energy, 43482.8, now over 10000 square metres: 4.34828, shown as
  // 4.348.
  const std::string page = sheet_of(plant_of(example_plant_texts(BaseFeeMode::ByArea)));
  EXPECT_TRUE(
      holds(page, "<td class=\"formula\">43482.8 ÷ 10000</td><td class=\"figure\">4.34828"));
  EXPECT_TRUE(holds(page, "<td class=\"figure fee\">4.348</td><td class=\"unit\">元/月·平方米"));
  EXPECT_TRUE(holds(page, "<td colspan=\"2\">按面积取基本费</td>"));
  // The remark that the area takes no part belongs to the energy basis alone and would be wrong
  // here.
  EXPECT_FALSE(holds(page, "建筑面积不参与计算"));
}

TEST(CalculationSheet, EveryInputAsTypedWithCaptionAndUnit) {
  CostTexts typed = example_plant_texts(BaseFeeMode::ByEnergy);
  // The blanks and the trailing zero must survive in the input cell, while the formula shows the
  // value that was read, 0.8.
  typed.power_price = " 0.80 ";
  // An empty area still gives a result here, because the energy basis does not divide by it.
  typed.served_area = "";
  const std::string page = sheet_of(plant_of(typed));
  EXPECT_TRUE(holds(
      page, "<td>电力单价：</td><td class=\"typed\"> 0.80 </td><td class=\"unit\">元/KW</td>"));
  EXPECT_TRUE(holds(
      page,
      "<td>冷却水泵输入总功率：</td><td class=\"typed\">30</td><td class=\"unit\">KW/h</td>"));
  EXPECT_TRUE(holds(
      page,
      "<td>中央空调按量收费的比例：</td><td class=\"typed\">70</td><td class=\"unit\">%</td>"));
  EXPECT_TRUE(holds(page, "<caption>单价核算——人力资料成本核算</caption>"));
  EXPECT_TRUE(holds(page, "<caption>计提成本</caption>"));
  // Under the energy basis the area is listed, but marked as not used.
  EXPECT_TRUE(holds(page, "<td>选择取基本方式</td><td colspan=\"2\">按能量取基本费</td>"));
  // An empty input appears as a visible mark instead of a blank cell.
  EXPECT_TRUE(holds(page, "<td>中央空调负荷总建筑面积：</td><td class=\"unused\">（空）</td>"));
  EXPECT_TRUE(holds(page, "建筑面积不参与计算"));
  // The formula shows the figure as the calculation read it.
  EXPECT_TRUE(holds(page, "<td class=\"formula\">278 × 0.8</td>"));
}

TEST(CalculationSheet, ResultPageNoteAndShareTable) {
  const std::string page = sheet_of(plant_of(example_plant_texts(BaseFeeMode::ByEnergy)));
  // The leading blanks are part of the expected text; the two literals are one string to the
  // compiler.
  EXPECT_TRUE(
      holds(page,
            "   本推荐单价是按理论参数进行成本核算得出，仅供参考，具体单价与中央空调系统"
            "运行综合能效比有关，收费总原则是物业不赔，用户不亏！由双方在此基础上协商确定。"));
  // The class and the arrow come from the flag that shares_of sets on the 70 percent row.
  EXPECT_TRUE(holds(page,
                    "<tr class=\"own\"><td class=\"figure\">70</td><td class=\"figure\">"
                    "0.652</td><td class=\"figure\">62.118</td><td>◀ 本项目</td></tr>"));
  // A row for another share has neither the class nor the arrow, but keeps the empty last cell so
  // the columns line up. Its 0.931857142857144 shows as 0.932.
  EXPECT_TRUE(holds(page,
                    "<tr><td class=\"figure\">100</td><td class=\"figure\">0.932</td>"
                    "<td class=\"figure\">28.571</td><td></td></tr>"));
  // The chart names the plant's share and both axes.
  EXPECT_TRUE(holds(page, "<svg "));
  EXPECT_TRUE(holds(page, ">本项目 70%</text>"));
  EXPECT_TRUE(holds(page, "使用费（左轴，元/KWh）"));
  EXPECT_TRUE(holds(page, "基本费（右轴，元/月·KW）"));
}

TEST(CalculationSheet, SelfContainedChinesePage) {
  const std::string page = sheet_of(plant_of(example_plant_texts(BaseFeeMode::ByEnergy)));
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the page begins with this text. The character set has to stand early, since browsers look
  // for it only in the first part of a page.
  EXPECT_EQ(
      page.rfind("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">", 0),
      0u);
  EXPECT_TRUE(holds(page, "<title>中央空调收费单价测算表</title>"));
  EXPECT_TRUE(holds(page, "<h1>中央空调收费单价测算表</h1>"));
  EXPECT_TRUE(holds(page, "font-family: \"宋体\", \"AR PL UMing CN\""));
  EXPECT_TRUE(holds(page, "@page { size: A4 portrait;"));
  // Each of these could make the page fetch or point to something outside itself. "http:" also
  // rules out a namespace attribute on the chart, which SVG inside an HTML page does not need.
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import",
                              "http:", "https:", "<link", "<img", "<iframe", "<object"}) {
    EXPECT_FALSE(holds(page, outside)) << outside;
  }
}

TEST(CalculationSheet, TextsFromTheInputShowAsText) {
  // Name and model name together hold the characters that mean something in markup: angle
  // brackets, ampersand and both kinds of quotes.
  SheetPlant plant{"<script>alert('x')</script> & \"Co\" <b>",
                   example_plant_texts(BaseFeeMode::ByArea),
                   FanCoilTexts{"<img src=x onerror=alert(1)>&", "4.2", "3.3", "2.4"}};
  const Calculation base = calculation_of(plant.cost);
  Calculation calculation = base;
  // plant.fan_coil is dereferenced without a check, which holds because the plant above was built
  // with fan coil texts.
  const FanCoilInputs fan_coil = fan_coil_inputs_from_texts(*plant.fan_coil);
  calculation.fan_coil = FanCoilResult{
      fan_coil, fan_coil_caption(fan_coil.model_name),
      std::get<FanCoilPrices>(compute_fan_coil_prices(fan_coil, 0.652, 4.348, BaseFeeMode::ByArea)),
      "0.652", "4.348"};
  const std::string page = calculation_sheet(plant, calculation, shares_of(calculation));

  EXPECT_FALSE(holds(page, "<script"));
  EXPECT_FALSE(holds(page, "<img"));
  // With its closing bracket, so that the page's own body tag does not match.
  EXPECT_FALSE(holds(page, "<b>"));
  // Each character is replaced exactly once; a second pass would turn &lt; into &amp;lt;.
  EXPECT_TRUE(
      holds(page,
            "<title>中央空调收费单价测算表 — &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; "
            "&amp; &quot;Co&quot; &lt;b&gt;</title>"));
  EXPECT_TRUE(holds(page, "<p class=\"plant\">&lt;script&gt;alert(&#39;x&#39;)"));
  // The model name gets here inside the caption made by fan_coil_caption, a second way for input
  // text to reach the page.
  EXPECT_TRUE(holds(page, "&lt;img src=x onerror=alert(1)&gt;&amp;型风机盘管的时间单价："));
}

TEST(CalculationSheet, FanCoilPricesWithTheFeesTheyStartFrom) {
  // The true and false at the end go with the remarks expected below: the usage fee was typed over
  // on the result page, the base fee is the one shown there.
  SheetPlant plant{"", example_plant_texts(BaseFeeMode::ByEnergy),
                   FanCoilTexts{" FP-68 ", "4.2", "3.3", "2.4"}, true, false};
  Calculation calculation = calculation_of(plant.cost);
  const FanCoilInputs fan_coil = fan_coil_inputs_from_texts(*plant.fan_coil);
  // The prices start from 0.681, not from the plant's own 0.652, and from the displayed 62.118
  // rather than the carried 62.1182857142857.
  calculation.fan_coil = FanCoilResult{fan_coil, fan_coil_caption(fan_coil.model_name),
                                       std::get<FanCoilPrices>(compute_fan_coil_prices(
                                           fan_coil, 0.681, 62.118, BaseFeeMode::ByEnergy)),
                                       "0.681", "62.118"};
  const std::string page = calculation_sheet(plant, calculation, shares_of(calculation));

  // The blanks around the model name are gone in the caption.
  EXPECT_TRUE(holds(page, "<h2>五、FP-68型风机盘管的时间单价：</h2>"));
  EXPECT_TRUE(holds(page,
                    "<td>所用使用费：</td><td class=\"typed\">0.681</td><td "
                    "class=\"unit\">元/KWh</td><td>在结果页改填的数</td>"));
  EXPECT_TRUE(holds(page,
                    "<td>所用基本费：</td><td class=\"typed\">62.118</td><td "
                    "class=\"unit\">元/月·KW</td><td>结果页显示的数</td>"));
  // 4.2 × 0.681 = 2.8602, which rounds to 2.860 and loses its last zero.
  EXPECT_TRUE(
      holds(page, "<td class=\"formula\">4.2 × 0.681</td><td class=\"figure fee\">2.86</td>"));
  EXPECT_TRUE(
      holds(page, "<td class=\"formula\">3.3 × 0.681</td><td class=\"figure fee\">2.247</td>"));
  EXPECT_TRUE(
      holds(page, "<td class=\"formula\">2.4 × 0.681</td><td class=\"figure fee\">1.634</td>"));
  // The second of the three figures is the one multiplied by the base fee: 3.3 × 62.118 =
  // 204.9894.
  EXPECT_TRUE(
      holds(page, "<td class=\"formula\">3.3 × 62.118</td><td class=\"figure fee\">204.989</td>"));
}

TEST(CalculationSheet, InputFiguresAreTheDoublesTheCalculationRead) {
  EXPECT_EQ(input_figure(30), "30");
  EXPECT_EQ(input_figure(0.8), "0.8");
  // A minus zero shows without its sign, as number_text writes it.
  EXPECT_EQ(input_figure(-0.0), "0");
  // Large values are written out in full, without an exponent.
  EXPECT_EQ(input_figure(1e20), "100000000000000000000");
  // 17 significant digits: number_text's 15 would misstate it.
  EXPECT_EQ(input_figure(0.12345678901234568), "0.12345678901234568");
}

}  // namespace
}  // namespace acfee
