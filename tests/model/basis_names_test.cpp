// The names of the charging basis outside the wizard: every one of them stands for its basis,
// and nothing near them does.

#include <gtest/gtest.h>

#include <string>

#include "model/basis_names.h"
#include "model/page_captions.h"

namespace acfee {
namespace {

TEST(BasisNames, EachNameStandsForItsBasis) {
  const struct {
    std::string_view name;
    BaseFeeMode mode;
  } cases[] = {
      {"energy", BaseFeeMode::ByEnergy},        {captions::by_energy, BaseFeeMode::ByEnergy},
      {"能量", BaseFeeMode::ByEnergy},          {"area", BaseFeeMode::ByArea},
      {captions::by_area, BaseFeeMode::ByArea}, {"面积", BaseFeeMode::ByArea},
  };
  for (const auto& [name, mode] : cases) EXPECT_EQ(base_fee_mode_named(name), mode) << name;
}

TEST(BasisNames, NothingElseIsABasis) {
  const std::string others[] = {"",
                                " energy",
                                "Area",
                                "ENERGY",
                                "volume",
                                "体积",
                                "按能量",
                                "面积 ",
                                "能",
                                "energy,area",
                                std::string(captions::by_area) + "："};
  for (const std::string& other : others) {
    EXPECT_FALSE(base_fee_mode_named(other)) << other;
  }
}

TEST(BasisNames, NamesOfABasisListItsOwnOnly) {
  EXPECT_EQ(names_of_basis(BaseFeeMode::ByEnergy, ", "),
            "energy, " + std::string(captions::by_energy) + ", 能量");
  EXPECT_EQ(names_of_basis(BaseFeeMode::ByArea, "|"),
            "area|" + std::string(captions::by_area) + "|面积");
}

}  // namespace
}  // namespace acfee
