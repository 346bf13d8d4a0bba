#pragma once
// Running acfee-calc in process: a plant's options built from the worked example, and the
// status and both streams of one run.

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/acfee_calc.h"
#include "model/field_texts.h"

namespace acfee::testing {

struct CalculatorRun {
  // Holds -1 until a run fills it in; the tests here expect 0, 1, 2 or 3, so an unfilled run
  // matches none of them.
  int status = -1;
  std::string out;
  std::string err;
};

inline CalculatorRun run(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"acfee-calc"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = run_acfee_calc(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

// The options of one plant, each "--name text"; `with` replaces or adds, `without` leaves out.
class Plant {
 public:
  // The sixteen figures of the worked example; its fees are 0.652 and 62.118 per kW.
  static Plant worked_example() {
    return Plant{{{"cooling-pump-kw", "30"},
                  {"chilled-pump-kw", "37"},
                  {"cooling-tower-kw", "11"},
                  {"chiller-input-kw", "200"},
                  {"power-price", "0.8"},
                  {"staff-wages", "24000"},
                  {"work-days", "30"},
                  {"operating-profit", "5000"},
                  {"makeup-water", "300"},
                  {"water-price", "3"},
                  {"depreciation", "10000"},
                  {"maintenance-fund", "3000"},
                  {"management-profit", "2000"},
                  {"chiller-output-kw", "700"},
                  {"served-area", "10000"},
                  {"metered-percent", "70"}}};
  }

  // The fan-coil example: FP-68 with a blank either side, powers 4.2, 3.3 and 2.4.
  Plant with_fan_coil_example() const {
    return with("fan-coil-model", " FP-68 ")
        .with("high-power-kw", "4.2")
        .with("middle-power-kw", "3.3")
        .with("low-power-kw", "2.4");
  }

  Plant with(const std::string& option, const std::string& text) const {
    // The lookup must run on the copy: its iterator is then assigned through or erased, and this
    // plant stays as it was.
    Plant changed = *this;
    auto found = changed.find(option);
    if (found == changed.options_.end()) {
      changed.options_.emplace_back(option, text);
    } else {
      // A replaced option keeps its place in the order; a new one goes to the end.
      found->second = text;
    }
    return changed;
  }

  Plant without(const std::string& option) const {
    Plant changed = *this;
    auto found = changed.find(option);
    if (found != changed.options_.end()) changed.options_.erase(found);
    return changed;
  }

  // The same plant as the texts of the wizard's fields, for the model itself.
  CostTexts cost_texts(BaseFeeMode mode) const {
    // Pairs each cost option with the member it fills. The fan-coil options have no row, so a
    // plant that carries them gives the same cost texts as one without.
    static const std::pair<const char*, std::string CostTexts::*> fields[] = {
        {"cooling-pump-kw", &CostTexts::cooling_pump_kw},
        {"chilled-pump-kw", &CostTexts::chilled_pump_kw},
        {"cooling-tower-kw", &CostTexts::cooling_tower_kw},
        {"chiller-input-kw", &CostTexts::chiller_input_kw},
        {"power-price", &CostTexts::power_price},
        {"staff-wages", &CostTexts::staff_wages},
        {"work-days", &CostTexts::work_days},
        {"operating-profit", &CostTexts::operating_profit},
        {"makeup-water", &CostTexts::makeup_water},
        {"water-price", &CostTexts::water_price},
        {"depreciation", &CostTexts::depreciation},
        {"maintenance-fund", &CostTexts::maintenance_fund},
        {"management-profit", &CostTexts::management_profit},
        {"chiller-output-kw", &CostTexts::chiller_output_kw},
        {"served-area", &CostTexts::served_area},
        {"metered-percent", &CostTexts::metered_percent},
    };
    CostTexts texts;
    for (const auto& [option, member] : fields) {
      const auto found = std::find_if(options_.begin(), options_.end(),
                                      [&](const auto& entry) { return entry.first == option; });
      // An option left out leaves its member as `CostTexts` initialised it.
      if (found != options_.end()) texts.*member = found->second;
    }
    texts.base_fee_mode = mode;
    return texts;
  }

  // Name and text become separate arguments, such as "--work-days" then "30". `extra` follows
  // unchanged, which leaves room for the "--name=text" form and for options that are no part of a
  // plant.
  std::vector<std::string> args(const std::vector<std::string>& extra = {}) const {
    std::vector<std::string> result;
    for (const auto& [option, text] : options_) {
      result.push_back("--" + option);
      result.push_back(text);
    }
    result.insert(result.end(), extra.begin(), extra.end());
    return result;
  }

 private:
  using Options = std::vector<std::pair<std::string, std::string>>;
  explicit Plant(Options options) : options_(std::move(options)) {}
  Options::iterator find(const std::string& option) {
    return std::find_if(options_.begin(), options_.end(),
                        [&](const auto& entry) { return entry.first == option; });
  }
  // Kept in insertion order, with each name at most once as long as changes go through `with` and
  // `without`.
  Options options_;
};

}  // namespace acfee::testing
