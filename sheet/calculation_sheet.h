#pragma once
// The calculation sheet: one self-contained HTML page in Simplified Chinese that shows a users'
// committee how each fee was reached. It lists every input as typed, the fifteen steps with the
// plant's own figures put in and their carried results, the two fees with the result page's
// note, the fees at metered shares from 60 % to 100 % as a table and a chart, and on request the
// fan-coil prices, and lines for the preparer, the checker and the date. Every figure comes from
// the calculation handed in; nothing is computed here. The page has no script and loads nothing;
// it prints on at most two A4 pages.
//
// A plant table's sheets are one such page too, written piece by piece as the rows are priced:
// the start, one plant's sheet after another, each from a new printed page, and at the end the
// rows that have none.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
  std::size_t table_row = 0;  // the plant's row in a table as the spreadsheet numbers it (the
                              // header is row 1), 0 for a single plant
};

inline constexpr std::string_view sheet_title = "中央空调收费单价测算表";

// The page, as UTF-8 text. `shares` is the metered-share table ordered by share, the plant's own
// row marked; `made_on` the date beside the signature lines.
std::string calculation_sheet(const SheetPlant& plant, const Calculation& calculation,
                              std::span<const ShareFigures> shares,
                              std::chrono::year_month_day made_on);

// The pieces of a page of many sheets, in this order: the start; one plant_sheet per plant;
// when some rows have none, rows_without_sheet_start, one row_without_sheet each and
// rows_without_sheet_end; then the end.
std::string sheets_start();
std::string plant_sheet(const SheetPlant& plant, const Calculation& calculation,
                        std::span<const ShareFigures> shares, std::chrono::year_month_day made_on);

// A row of a table that has no sheet, and why.
struct RowWithoutSheet {
  std::size_t row = 0;     // as the spreadsheet numbers it, the header row 1
  std::string_view plant;  // the row's name, or ""
  std::string_view what;   // e.g. "输入被拒"
  std::string_view why;    // the message
};
std::string rows_without_sheet_start();
std::string row_without_sheet(const RowWithoutSheet& row);
std::string rows_without_sheet_end();
// What a page of sheets says in place of them when the table has no rows at all.
std::string no_rows_for_sheets();

std::string sheets_end();

}  // namespace acfee
