// acfee-calc --sweep-metered: one line per share, the JSON array "sweep", each share computed as
// if typed into the metered-share field, and malformed ranges as usage errors.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/calculator_runs.h"

namespace acfee::testing {
namespace {

using nlohmann::json;

// Runs acfee-calc on variations of one accepted plant and compares exit status, standard output
// and standard error. args adds options to the plant's own, while with and without give a copy
// with one field changed or dropped, so a test differs from the plant only in what it is about.
const Plant worked = Plant::worked_example();

TEST(MeteredSweep, OneLinePerShareInsteadOfThePlantsOwn) {
  const CalculatorRun result = run(worked.args({"--sweep-metered", "60:100:20"}));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The fees come from unrounded figures: 0.6523 at 70% makes 0.931857 at 100%, and 0.8 of that is
  // 0.745486, shown as 0.745. Scaling the shown 0.932 would give 0.746.
  EXPECT_EQ(result.out,
            "60%  使用费：0.559 元/KWh  基本费：73.301 元/月·KW\n"
            "80%  使用费：0.745 元/KWh  基本费：50.936 元/月·KW\n"
            "100%  使用费：0.932 元/KWh  基本费：28.571 元/月·KW\n");

  // A range may start and end at the same share. The basis changes the base fee only; the usage
  // fee is 0.932 as above.
  const CalculatorRun by_area =
      run(worked.args({"--basis", "area", "--sweep-metered", "100:100:1"}));
  EXPECT_EQ(by_area.out, "100%  使用费：0.932 元/KWh  基本费：2.00 元/月·平方米\n");
}

// Each share gives exactly what a run with that text in the field gives.
TEST(MeteredSweep, EachShareAsIfTypedIntoTheField) {
  const json swept =
      json::parse(run(worked.args({"--sweep-metered", "60:60.3:0.1", "--json"})).out)["sweep"];
  const std::vector<std::string> shares{"60", "60.1", "60.2", "60.3"};
  ASSERT_EQ(swept.size(), shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const json typed =
        json::parse(run(worked.with("metered-percent", shares[i]).args({"--json"})).out);
    const json& row = swept[i];
    // Exact equality on purpose: 0.1 has no exact binary form, so a share reached by adding steps
    // could miss the double that the text 60.3 reads as.
    EXPECT_EQ(row["metered_percent"].get<double>(), std::stod(shares[i]));
    EXPECT_EQ(row["usage_fee"].get<double>(), typed["usage_fee"].get<double>()) << shares[i];
    EXPECT_EQ(row["base_fee"].get<double>(), typed["base_fee"].get<double>()) << shares[i];
    EXPECT_EQ(row["usage_fee_text"], typed["usage_fee_text"]);
    EXPECT_EQ(row["base_fee_text"], typed["base_fee_text"]);
  }
}

TEST(MeteredSweep, JsonKeepsTheUsualObjectAndAddsTheArray) {
  const CalculatorRun plain = run(worked.with_fan_coil_example().args({"--json"}));
  const CalculatorRun swept =
      run(worked.with_fan_coil_example().args({"--json", "--sweep-metered", "70:70:5"}));
  ASSERT_EQ(swept.status, 0) << swept.err;
  json object = json::parse(swept.out);
  ASSERT_EQ(object["sweep"].size(), 1u);
  EXPECT_EQ(object["sweep"][0], (json{{"metered_percent", 70},
                                      {"usage_fee", 0.6523},
                                      {"base_fee", 62.1182857142857},
                                      {"usage_fee_text", "0.652"},
                                      {"base_fee_text", "62.118"}}));
  // With the array taken out, the rest must equal the run without the option, so a sweep may not
  // alter the usual figures.
  object.erase("sweep");
  EXPECT_EQ(object, json::parse(plain.out));
}

// The plant's own share is still judged, whatever the range.
TEST(MeteredSweep, ThePlantsOwnShareIsStillJudged) {
  const CalculatorRun missing =
      run(worked.without("metered-percent").args({"--sweep-metered", "60:100:5"}));
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  const CalculatorRun low =
      run(worked.with("metered-percent", "50").args({"--sweep-metered", "60:100:5"}));
  EXPECT_EQ(low.status, 2);
}

// A running cost of 2.1e306 yuan an hour: its unmetered part over a month stays within a double
// at 70 % metered (x 72) but not at 60 % (x 96).
TEST(MeteredSweep, NoResultAtOneShareEndsTheRun) {
  const Plant huge =
      worked.with("chiller-input-kw", "21" + std::string(305, '0')).with("power-price", "1");
  // The plant's own share does give a result, so the status 3 below comes from the sweep.
  ASSERT_EQ(run(huge.args()).status, 0);

  // The first share fails, and 70%, which has a result, is not printed either.
  const CalculatorRun plain = run(huge.args({"--sweep-metered", "60:70:10"}));
  EXPECT_EQ(plain.status, 3);
  EXPECT_EQ(plain.out, "");
  EXPECT_NE(plain.err.find("at the metered share 60%"), std::string::npos) << plain.err;

  const CalculatorRun json_run = run(huge.args({"--sweep-metered", "60:70:10", "--json"}));
  EXPECT_EQ(json_run.status, 3);
  EXPECT_EQ(json::parse(json_run.out)["error"], "计算结果超出数值范围，请检查输入的数值！");
}

class BadSweeps : public ::testing::TestWithParam<const char*> {};

TEST_P(BadSweeps, AreUsageErrorsNamingTheOption) {
  for (const bool json_output : {false, true}) {
    std::vector<std::string> extra{"--sweep-metered", GetParam()};
    if (json_output) extra.push_back("--json");
    const CalculatorRun result = run(worked.args(extra));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("--sweep-metered"), std::string::npos) << result.err;
  }
}

// In order: no step, a start that is no number, a start below 60, an end above 100, a start above
// the end, a zero step, a negative step, and a step so fine that it asks for about four million
// shares. The tests are named by index because GoogleTest names take only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ranges, BadSweeps,
                         ::testing::Values("60:100", "sixty:100:5", "59.9:100:5", "60:100.5:5",
                                           "80:70:5", "60:100:0", "60:100:-5", "60:100:0.00001"),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

}  // namespace
}  // namespace acfee::testing
