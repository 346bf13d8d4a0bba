#pragma once
// The metered-share table: the fees of one plant at a row of metered shares. Each share is a
// text, built digit by digit in exact decimal ("60", "60.1", "60.2", … never 60.300000000000004),
// and is computed as if it had been typed into the metered-share field.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/unit_prices.h"

namespace acfee {

// More shares than this make a table nobody reads and a run nobody waits for.
inline constexpr long long most_metered_shares = 100001;

// The texts of FROM, FROM + STEP, … up to the last one not past TO, from "FROM:TO:STEP" in
// percent. Each part is a plain unsigned decimal (at most 6 decimals); 60 <= FROM <= TO <= 100
// and STEP > 0. Otherwise the reason, in words.
[[nodiscard]] std::variant<std::vector<std::string>, std::string> metered_share_texts(
    std::string_view range);

// One row of the table.
struct ShareFigures {
  std::string metered_percent_text;  // as it was put into the field
  double metered_percent = 0;        // as the field's text reads
  UnitPrices prices;
  bool plant_own = false;  // the plant's own share
};

}  // namespace acfee
