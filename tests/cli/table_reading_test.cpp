// A table row reads each cell once and judges the readings; a single run judges the texts page by
// page. Over many random rows both must come to the same outcome: the same rejected field and
// message, the same missing result, the same figures to the bit.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculator/calculate.h"
#include "checks/page_checks.h"
#include "model/field_catalogue.h"
#include "run/columns.h"
#include "run/table_rows.h"

namespace acfee {
namespace {

// Texts that pass or fail each kind of rule: numbers, blanks, letters, signs, limits, a value
// beyond a double.
const std::vector<std::string> field_texts = {"30",
                                              "0.8",
                                              "24000",
                                              " 12 ",
                                              "",
                                              " ",
                                              "abc",
                                              "-1",
                                              "-0",
                                              "0",
                                              "31",
                                              "32",
                                              "59",
                                              "60",
                                              "100",
                                              "101",
                                              "1e5",
                                              "7元",
                                              "+5",
                                              "1" + std::string(309, '0'),
                                              "1" + std::string(300, '0'),
                                              "0.05",
                                              "4.2",
                                              "3.3",
                                              "2.4",
                                              "700",
                                              "1.5.2"};

// Both bounds of the distribution are included, hence size() - 1; an empty pool would wrap it
// round to a huge bound.
std::string pick(std::mt19937_64& rng, const std::vector<std::string>& pool) {
  return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
}

// The wizard's order over the texts, page by page, the fan-coil page last.
std::optional<Rejection> rejection_by_texts(const PlantRequest& request) {
  const CostTexts& cost = request.cost;
  const auto judged = [](std::string_view page, const CheckResult& result) {
    return result.accepted ? std::optional<Rejection>()
                           : Rejection{std::string(page),
                                       std::string(option_for_field(page, result.focus_index)),
                                       result.focus_index, result.message};
  };
  if (auto r =
          judged("Frm_d_dj", check_d_dj(page_texts<5>(cost_field_catalogue, "Frm_d_dj", cost)))) {
    return r;
  }
  if (auto r =
          judged("Frm_r_dj", check_r_dj(page_texts<3>(cost_field_catalogue, "Frm_r_dj", cost)))) {
    return r;
  }
  if (auto r =
          judged("Frm_s_dj", check_s_dj(page_texts<2>(cost_field_catalogue, "Frm_s_dj", cost)))) {
    return r;
  }
  if (auto r = judged("Frm_qt_dj",
                      check_qt_dj(page_texts<3>(cost_field_catalogue, "Frm_qt_dj", cost)))) {
    return r;
  }
  if (auto r = judged("Frm_n_dj", check_n_dj(page_texts<3>(cost_field_catalogue, "Frm_n_dj", cost),
                                             cost.base_fee_mode))) {
    return r;
  }
  if (!request.fan_coil) return std::nullopt;
  return judged("Frm_fpcs",
                check_fpcs(page_texts<4>(fan_coil_field_catalogue, "Frm_fpcs", *request.fan_coil)));
}

// Comparing bits is stricter than ==, which takes 0.0 and -0.0 for equal, and it lets a NaN match
// the same NaN.
std::uint64_t bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

TEST(TableReading, RowsReadOnceComeToTheSingleRunsOutcome) {
  // Every column, in an order of its own: the row's cells do not come in the wizard's order.
  std::vector<std::string> header = {"basis", "usage-fee", "base-fee"};
  for (auto it = cost_field_catalogue.rbegin(); it != cost_field_catalogue.rend(); ++it) {
    header.emplace_back(it->name);
  }
  for (const auto& option : fan_coil_field_catalogue) header.emplace_back(option.name);
  const HeaderMatch match = match_header(header);
  ASSERT_TRUE(match.header) << match.error;
  RowPricer pricer(*match.header);

  // The worked example in the header's order (the cost fields reversed), then a fan coil.
  const std::vector<std::string> worked = {"70",  "10000", "700",   "2000",  "3000", "10000", "3",
                                           "300", "5000",  "30",    "24000", "0.8",  "200",   "11",
                                           "37",  "30",    "FP-68", "4.2",   "3.3",  "2.4"};
  std::mt19937_64 rng(60061);
  std::size_t kinds[4] = {};
  for (std::size_t row = 1; row <= 20000; ++row) {
    // Mostly the worked example's kind of figures, so that many rows get past every page.
    std::vector<std::string> cells(header.size());
    PlantRequest request;
    const bool by_area = rng() % 2 == 0;
    cells[0] = by_area ? "area" : "energy";
    request.cost.base_fee_mode = by_area ? BaseFeeMode::ByArea : BaseFeeMode::ByEnergy;
    const bool fan_coil = rng() % 3 == 0;
    for (std::size_t i = 3; i < header.size(); ++i) {
      cells[i] = rng() % 40 == 0 ? pick(rng, field_texts) : worked[i - 3];
    }
    if (fan_coil) {
      cells[1] = rng() % 2 ? "" : pick(rng, field_texts);
      cells[2] = rng() % 2 ? "" : pick(rng, field_texts);
    } else {
      for (std::size_t i = header.size() - 4; i < header.size(); ++i) cells[i].clear();
    }
    for (std::size_t i = 3; i < 3 + cost_field_catalogue.size(); ++i) {
      request.cost.*cost_field_catalogue[cost_field_catalogue.size() - 1 - (i - 3)].text = cells[i];
    }
    if (fan_coil) {
      FanCoilTexts& texts = request.fan_coil.emplace();
      for (std::size_t i = 0; i < 4; ++i) {
        texts.*fan_coil_field_catalogue[i].text = cells[header.size() - 4 + i];
      }
      if (!cells[1].empty()) request.usage_fee_text = cells[1];
      if (!cells[2].empty()) request.base_fee_text = cells[2];
    }
    if (request.fan_coil && request.fan_coil->model_name.empty() &&
        request.fan_coil->high_power_kw.empty() && request.fan_coil->middle_power_kw.empty() &&
        request.fan_coil->low_power_kw.empty()) {
      request.fan_coil.reset();
      request.usage_fee_text.reset();
      request.base_fee_text.reset();
    }

    const PricedRow priced = pricer.price(row, cells);
    ++kinds[priced.outcome.index()];
    // The texts a row's sheet lists are those of the run it stands for.
    const PlantRequest texts = pricer.request_of(priced.cells);
    for (const CostField& field : cost_fields) {
      ASSERT_EQ(texts.cost.*field.text, request.cost.*field.text) << row;
    }
    ASSERT_EQ(texts.cost.base_fee_mode, request.cost.base_fee_mode) << row;
    ASSERT_EQ(texts.fan_coil.has_value(), request.fan_coil.has_value()) << row;
    if (request.fan_coil) {
      for (const auto& option : fan_coil_field_catalogue) {
        ASSERT_EQ(*texts.fan_coil.*option.text, *request.fan_coil.*option.text) << row;
      }
    }
    ASSERT_EQ(texts.usage_fee_text, request.usage_fee_text) << row;
    ASSERT_EQ(texts.base_fee_text, request.base_fee_text) << row;
    if (const auto expected = rejection_by_texts(request)) {
      const auto* rejection = std::get_if<Rejection>(&priced.outcome);
      ASSERT_NE(rejection, nullptr) << row;
      ASSERT_EQ(rejection->page, expected->page) << row;
      ASSERT_EQ(rejection->option, expected->option) << row;
      ASSERT_EQ(rejection->message, expected->message) << row;
      continue;
    }
    const auto expected = calculate(request);
    if (const auto* reason = std::get_if<NoResult>(&expected)) {
      const auto* got = std::get_if<NoResult>(&priced.outcome);
      ASSERT_NE(got, nullptr) << row;
      ASSERT_EQ(*got, *reason) << row;
      continue;
    }
    const auto& want = std::get<Calculation>(expected);
    const auto* got = std::get_if<Calculation>(&priced.outcome);
    ASSERT_NE(got, nullptr) << row;
    ASSERT_EQ(bits(got->prices.usage_fee), bits(want.prices.usage_fee)) << row;
    ASSERT_EQ(bits(got->prices.base_fee), bits(want.prices.base_fee)) << row;
    ASSERT_EQ(got->prices.base_fee_unit, want.prices.base_fee_unit) << row;
    ASSERT_EQ(got->fan_coil.has_value(), want.fan_coil.has_value()) << row;
    if (want.fan_coil) {
      const FanCoilPrices& a = got->fan_coil->prices;
      const FanCoilPrices& b = want.fan_coil->prices;
      ASSERT_EQ(got->fan_coil->caption, want.fan_coil->caption) << row;
      for (const auto member : {&FanCoilPrices::high_time_price, &FanCoilPrices::middle_time_price,
                                &FanCoilPrices::low_time_price, &FanCoilPrices::monthly_base_fee}) {
        ASSERT_EQ(bits(a.*member), bits(b.*member)) << row;
      }
    }
  }
  // The sample reaches every outcome but malformed (a basis is always given whole here).
  EXPECT_GT(kinds[0], 1000U);
  EXPECT_GT(kinds[1], 1000U);
  EXPECT_GT(kinds[2], 10U);
}

}  // namespace
}  // namespace acfee
