#include "model/carry.h"

#include "model/numbers.h"

namespace acfee {

double carried(double x) {
  return leading_number(number_text(x));
}

}  // namespace acfee
