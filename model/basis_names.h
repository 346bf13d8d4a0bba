#pragma once
// The names the charging basis goes by where no option button can be clicked: acfee-calc's
// --basis and the basis column of a plant table. Each basis has three: the English word scripts
// write, the caption of its option button, and the one word in which the two captions differ, as
// people shorten them when they type.

#include <array>
#include <optional>
#include <string_view>

#include "model/base_fee_mode.h"

namespace acfee {

struct BasisName {
  std::string_view name;
  BaseFeeMode mode;
};

// energy, 按能量取基本费, 能量, area, 按面积取基本费, 面积: the energy basis's first.
extern const std::array<BasisName, 6> basis_names;

// The basis `name` stands for, matched exactly; nothing for any other text.
std::optional<BaseFeeMode> base_fee_mode_named(std::string_view name);

// The names of `mode`, joined by `separator`: "energy, 按能量取基本费, 能量".
std::string names_of_basis(BaseFeeMode mode, std::string_view separator);

}  // namespace acfee
