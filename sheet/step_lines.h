#pragma once
// The fifteen steps of the unit prices as a reader follows them: what each step is, its formula
// with the plant's own figures put in, and its result as the calculation carried it.

#include <string>
#include <string_view>
#include <vector>

#include "model/calculation.h"

namespace acfee {

struct StepLine {
  std::string_view quantity;  // the quantity's name in the calculation
  std::string_view words;     // what it is, in Chinese
  std::string formula;        // e.g. "(30 + 37 + 11) + 200"
  std::string figure;         // the carried value's number text; step 15 the unit itself
  std::string unit;
  std::string_view note = {};  // a word on a figure the formula leaves unexplained, or ""
};

std::vector<StepLine> step_lines(const Calculation& calculation);

// An input figure as the calculation used it: the shortest plain decimal that reads back as
// that very double (inputs are not carried, so 15 digits could misstate a longer one).
std::string input_figure(double value);

}  // namespace acfee
