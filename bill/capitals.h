#pragma once
// An amount in Chinese capitals (大写金额), as payment documents write it, after the rules for
// filling in bills and settlement documents: the digits 零壹贰叁肆伍陆柒捌玖 with 拾佰仟 inside a
// group of four and 万 and 亿 between groups, then 元角分.
//
// - 整 follows 元 when there are no 角 and no 分; an amount that ends in 角 has no 整.
// - A run of zeros inside the number is one 零, and so is a run that ends the yuan: where the
//   rules let the 零 be written or left out (a 0 in the 万 place or the 元 place before a digit
//   that is not 0), this program always writes it: 壹仟陆佰捌拾元零叁角贰分,
//   壹拾万零柒仟元零伍角叁分. The 零 between 元 and 分 when 角 is 0 is always required.
// - 元 and 整, never the older 圆 and 正; 壹拾 for a leading ten.
// - Below one yuan the capitals begin with the first digit that is not 0 (伍分); ¥0.00 is 零元整.

#include <string>

#include "bill/decimal.h"

namespace acfee {

// Amounts up to this many fen have capitals: just below 10^16 yuan (万亿 is the largest unit).
inline constexpr Int128 max_capitals_fen = static_cast<Int128>(9'999'999'999'999'999) * 100 + 99;

// Precondition: 0 <= fen <= max_capitals_fen.
std::string amount_in_capitals(Int128 fen);

}  // namespace acfee
