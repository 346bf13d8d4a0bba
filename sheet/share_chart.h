#pragma once
// The metered-share table drawn as two curves in an inline SVG picture: the usage fee on the left
// axis, the base fee on the right (they differ about a hundredfold), the plant's own share marked.
// The curves differ by line and marker, not by colour, so a black-and-white print keeps them apart.

#include <span>
#include <string>
#include <string_view>

#include "calculator/metered_shares.h"

namespace acfee {

// Precondition: `shares` is ordered by share and every fee in it is finite.
std::string share_chart_svg(std::span<const ShareFigures> shares, std::string_view base_fee_unit);

}  // namespace acfee
