#pragma once
// The calculation sheet: one self-contained HTML page in Simplified Chinese that shows a users'
// committee how each fee was reached. It lists every input as typed, the fifteen steps with the
// plant's own figures put in and their carried results, the two fees with the result page's
// note, the fees at metered shares from 60 % to 100 % as a table and a chart, and on request the
// fan-coil prices. Every figure comes from the calculation handed in; nothing is computed here.
// The page has no script and loads nothing; it prints on at most two A4 pages.

#include <optional>
#include <span>
#include <string>

#include "calculator/metered_shares.h"
#include "model/calculation.h"
#include "model/field_texts.h"

namespace acfee {

// What the sheet shows of the plant besides the calculation: the texts as they were typed.
struct SheetPlant {
  std::string plant_name;  // empty when none is given
  CostTexts cost;
  std::optional<FanCoilTexts> fan_coil;
  bool usage_fee_typed_over = false;  // the fan-coil prices start from a typed-over usage fee
  bool base_fee_typed_over = false;   // … or base fee
};

inline constexpr std::string_view sheet_title = "中央空调收费单价测算表";

// The page, as UTF-8 text. `shares` is the metered-share table ordered by share, the plant's own
// row marked.
std::string calculation_sheet(const SheetPlant& plant, const Calculation& calculation,
                              std::span<const ShareFigures> shares);

}  // namespace acfee
