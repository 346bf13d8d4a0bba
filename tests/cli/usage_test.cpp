// Command lines acfee-calc cannot run, --help, and calculations without a result.

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

#include "acfee_version.h"
#include "model/basis_names.h"
#include "model/field_catalogue.h"
#include "model/no_result.h"
#include "tests/cli/calculator_runs.h"
#include "tests/cli/user_locale.h"

namespace acfee::testing {
namespace {

// Checks runs that end without figures: usage errors give status 1 and the usage text, help and
// version give 0, and results beyond a double give 3 with the wizard's message. The failing cases
// sit in lists of names and complete argument lists, each list run by one parameterized test.
// worked supplies the options of an accepted plant, so the fault in a case built on it is the
// option added, dropped or changed.
const Plant worked = Plant::worked_example();

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, ExitOneWithAShortUsageOnStandardError) {
  for (const bool json : {false, true}) {
    std::vector<std::string> args = GetParam().args;
    // Goes in front because one case ends in --work-days without a value, and a --json placed
    // after it could be taken for that value.
    if (json) args.insert(args.begin(), "--json");
    const CalculatorRun result = run(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Usage: acfee-calc"), std::string::npos) << result.err;
  }
}

// worked.args already gives every field, so a second --work-days is a repeat; the missing-value
// case therefore drops the field before adding its bare name at the end. before_any_check has a
// bad value as well as an unknown option, yet must end with status 1 and not the 2 of a rejected
// field. The names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    ::testing::Values(UsageCase{"unknown_option", worked.args({"--bogus", "1"})},
                      UsageCase{"unknown_basis", worked.args({"--basis", "volume"})},
                      UsageCase{"basis_in_another_case", worked.args({"--basis", "Area"})},
                      UsageCase{"missing_value_at_the_end",
                                worked.without("work-days").args({"--work-days"})},
                      UsageCase{"stray_argument", worked.args({"30"})},
                      UsageCase{"option_given_twice", worked.args({"--work-days", "20"})},
                      // A usage error wins over a field the pages would reject.
                      UsageCase{"before_any_check", {"--work-days", "abc", "--bogus"}},
                      // The typed-over fees belong to the fan-coil part.
                      UsageCase{"fee_without_fan_coil", worked.args({"--usage-fee", "0.7"})},
                      UsageCase{"base_fee_without_fan_coil", worked.args({"--base-fee=4"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculatorUsage, NoArgumentsAtAllIsAShortUsage) {
  const CalculatorRun result = run({});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("Usage: acfee-calc ")) << result.err;
  EXPECT_NE(result.err.find("--table FILE"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
  // Not the first page's rejection of an empty field.
  EXPECT_EQ(result.err.find("请填写数值"), std::string::npos) << result.err;
}

TEST(CalculatorBasis, EveryNameOfABasisGivesItsFigures) {
  const CalculatorRun energy = run(worked.args({"--basis", "energy"}));
  const CalculatorRun area = run(worked.args({"--basis", "area"}));
  ASSERT_NE(energy.out, area.out);
  for (const BasisName& basis : basis_names) {
    const CalculatorRun result = run(worked.args({"--basis", std::string(basis.name)}));
    EXPECT_EQ(result.status, 0) << basis.name << result.err;
    EXPECT_EQ(result.out, basis.mode == BaseFeeMode::ByArea ? area.out : energy.out) << basis.name;
  }
}

// The help as one line per option: a description wrapped at 80 columns continues under itself.
std::string unwrapped(std::string help) {
  std::string out;
  for (std::size_t at = 0; at < help.size(); ++at) {
    if (help[at] == '\n' && help.find_first_not_of(' ', at + 1) >= at + 20 &&
        at + 1 < help.size() && help[at + 1] == ' ') {
      out += ' ';
      at = help.find_first_not_of(' ', at + 1) - 1;
    } else {
      out += help[at];
    }
  }
  return out;
}

// Columns as a terminal counts them: two for a wide character.
std::size_t columns_of(std::string_view line) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if ((byte & 0xC0) == 0x80) continue;
    columns += byte >= 0xE3 && byte <= 0xEF ? 2 : 1;  // CJK and full-width forms
  }
  return columns;
}

TEST(CalculatorHelp, WrapsAtEightyColumns) {
  const std::string help = run({"--help"}).out;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(columns_of(line), 80u) << line;
  EXPECT_NE(help.find("acfee-calc --plant-table plants.xlsx --plant 一号楼 --bills usage.xlsx"),
            std::string::npos);
}

// Under a Chinese locale the help and the short usage are Chinese, the options named as ever and
// the fields by their captions and units; the lines still fit 80 columns.
TEST(CalculatorHelp, ReadsInChineseUnderAChineseLocale) {
  const UserLocale chinese("zh_CN.UTF-8");
  const CalculatorRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(columns_of(line), 80u) << line;
  for (const char* text : {"用法: acfee-calc [选项]", "退出状态：", "  2  某个字段不被接受",
                           "--cooling-pump-kw TEXT      冷却水泵输入总功率，单位 KW/h",
                           "--served-area TEXT          中央空调负荷总建筑面积，单位 平方米",
                           "单价核算----电力成本核算:", "一个月的账单：",
                           "acfee-calc --plant-table plants.xlsx --plant 一号楼"}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text;
  }
  for (const char* english : {"Exit status", "Options:", "input power", "Print this help"}) {
    EXPECT_EQ(result.out.find(english), std::string::npos) << english;
  }
  for (const auto& field : cost_field_catalogue) {
    EXPECT_NE(result.out.find("--" + std::string(field.name) + " TEXT"), std::string::npos)
        << field.name;
  }
  EXPECT_TRUE(run({}).err.starts_with("用法：acfee-calc --字段 文字")) << run({}).err;
}

TEST(CalculatorHelp, NamesEachFieldByItsPageAndCaptionAndEveryBasis) {
  const std::string help = unwrapped(run({"--help"}).out);
  EXPECT_NE(help.find("--cooling-pump-kw TEXT      input power of all cooling-water pumps "
                      "together, kW [电力成本核算 — 冷却水泵输入总功率]"),
            std::string::npos)
      << help;
  for (const auto& field : cost_field_catalogue) {
    std::string caption(field.caption);
    caption.erase(caption.size() - std::string_view("：").size());
    EXPECT_NE(help.find(" — " + caption + "]"), std::string::npos) << caption;
  }
  for (const BasisName& basis : basis_names) {
    EXPECT_NE(help.find(basis.name), std::string::npos) << basis.name;
  }
  for (const char* control :
       {"Frm_d_dj", "Frm_n_dj", "Frm_fpcs", "frm_dj", "Txt1(", "Txt(", "Opt1"}) {
    EXPECT_EQ(help.find(control), std::string::npos) << control;
  }
}

TEST(CalculatorHelp, ListsEveryOptionAndTheExitStatuses) {
  const CalculatorRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  for (const char* option : {"--cooling-pump-kw",
                             "--chilled-pump-kw",
                             "--cooling-tower-kw",
                             "--chiller-input-kw",
                             "--power-price",
                             "--staff-wages",
                             "--work-days",
                             "--operating-profit",
                             "--makeup-water",
                             "--water-price",
                             "--depreciation",
                             "--maintenance-fund",
                             "--management-profit",
                             "--chiller-output-kw",
                             "--served-area",
                             "--metered-percent",
                             "--basis",
                             "--fan-coil-model",
                             "--high-power-kw",
                             "--middle-power-kw",
                             "--low-power-kw",
                             "--usage-fee",
                             "--base-fee",
                             "--json",
                             "--sheet",
                             "--sheet-date"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
  EXPECT_NE(result.out.find("Exit status"), std::string::npos);
}

TEST(CalculatorVersion, PrintsTheBuildsVersionAndNothingElse) {
  const CalculatorRun result = run({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string("acfee-calc ") + acfee::version + "\n");
  EXPECT_EQ(result.err, "");
}

// The value abc is no number and the other fields are absent, yet the status is 0: help is given
// before any of that counts.
TEST(CalculatorHelp, WinsOverEverythingElse) {
  const CalculatorRun result = run({"--work-days", "abc", "-h"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("--work-days"), std::string::npos);
}

// Texts every page accepts whose products leave the range of a double.
struct NoResultCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const NoResultCase& c, std::ostream* os) {
  *os << c.name;
}

// Three sizes against a double's limit of about 1.8e308: 1e300 fits but its square does not, 1e308
// fits but not once multiplied by 1.8, and 1e400 does not fit at all.
const std::string huge = "1" + std::string(300, '0');
const std::string near_max = "1" + std::string(308, '0');
const std::string too_large = "1" + std::string(400, '0');

class NoResults : public ::testing::TestWithParam<NoResultCase> {};

TEST_P(NoResults, ExitThreeWithTheWizardsMessage) {
  const CalculatorRun result = run(GetParam().args);
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "");
  const std::string message(no_result_message(NoResult::out_of_range));
  // Only the start is compared, line end included, because an explanation in English follows. If
  // the output is too short, substr returns what there is and the comparison fails instead of
  // throwing.
  EXPECT_EQ(result.err.substr(0, message.size() + 1), message + "\n") << result.err;
  EXPECT_NE(result.err.find("range of a double"), std::string::npos) << result.err;
}

// power_times_price shows that two large figures are enough: 1e300 × 1e300 is 1e600. The two
// fan-coil cases leave the plant's own figures as they are, so it is the typed-over fee that
// pushes the result out of range.
INSTANTIATE_TEST_SUITE_P(
    BeyondADouble, NoResults,
    ::testing::Values(
        NoResultCase{"every_figure_huge", worked.with("cooling-pump-kw", huge)
                                              .with("chilled-pump-kw", huge)
                                              .with("cooling-tower-kw", huge)
                                              .with("chiller-input-kw", huge)
                                              .with("power-price", huge)
                                              .with("staff-wages", huge)
                                              .with("operating-profit", huge)
                                              .with("makeup-water", huge)
                                              .with("water-price", huge)
                                              .with("depreciation", huge)
                                              .with("maintenance-fund", huge)
                                              .with("management-profit", huge)
                                              .with("chiller-output-kw", huge)
                                              .with("served-area", huge)
                                              .args()},
        NoResultCase{"power_times_price",
                     worked.with("chiller-input-kw", huge).with("power-price", huge).args()},
        // The fan-coil prices start from fee texts that are not judged by any page.
        NoResultCase{
            "fan_coil_base_fee_by_area",
            worked.with_fan_coil_example().args({"--basis", "area", "--base-fee", near_max})},
        NoResultCase{"fan_coil_usage_fee_beyond_a_double",
                     worked.with_fan_coil_example().args({"--usage-fee", too_large})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace acfee::testing
