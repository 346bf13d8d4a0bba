#include "model/basis_names.h"

#include <string>

#include "model/page_captions.h"

namespace acfee {

const std::array<BasisName, 6> basis_names{{
    {"energy", BaseFeeMode::ByEnergy},
    {captions::by_energy, BaseFeeMode::ByEnergy},
    {"能量", BaseFeeMode::ByEnergy},
    {"area", BaseFeeMode::ByArea},
    {captions::by_area, BaseFeeMode::ByArea},
    {"面积", BaseFeeMode::ByArea},
}};

std::optional<BaseFeeMode> base_fee_mode_named(std::string_view name) {
  for (const BasisName& basis : basis_names) {
    if (basis.name == name) return basis.mode;
  }
  return std::nullopt;
}

std::string names_of_basis(BaseFeeMode mode, std::string_view separator) {
  std::string names;
  for (const BasisName& basis : basis_names) {
    if (basis.mode != mode) continue;
    if (!names.empty()) names += separator;
    names += basis.name;
  }
  return names;
}

}  // namespace acfee
