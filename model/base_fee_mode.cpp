#include "model/base_fee_mode.h"

namespace acfee {

std::string_view base_fee_unit(BaseFeeMode mode) {
  switch (mode) {
    case BaseFeeMode::ByEnergy:
      return "元/月·KW";
    case BaseFeeMode::ByArea:
      return "元/月·平方米";
  }
  return "元/月·KW";  // not reached: the switch covers every mode
}

}  // namespace acfee
