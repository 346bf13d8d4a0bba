#pragma once
// The JSON objects of the calculator's answers: the figures of a plant, a rejected field, a
// calculation without a result, the fees at metered shares. A single run prints one of them; a
// plant table's JSON Lines put the same object in each row.

#include <nlohmann/json.hpp>
#include <ostream>
#include <span>

#include "calculator/first_rejection.h"
#include "calculator/metered_shares.h"
#include "model/calculation.h"
#include "model/no_result.h"

namespace acfee {

using Json = nlohmann::ordered_json;

// accepted (true), the two fees as numbers and as the page's texts, the base fee's unit, the
// twelve steps, and fan_coil when the fan-coil prices were asked for.
Json figures_json(const Calculation& calculation);
// One object per share: metered_percent, usage_fee, base_fee, and their texts.
Json sweep_json(std::span<const ShareFigures> sweep);
// accepted (false), page, option, focus_index, message.
Json rejection_json(const Rejection& rejection);
// accepted (true), error (the message the wizard shows).
Json no_result_json(NoResult reason);

// `json` on one line. Text that is not UTF-8 becomes U+FFFD rather than ending the output.
void print_json_line(const Json& json, std::ostream& out);

}  // namespace acfee
