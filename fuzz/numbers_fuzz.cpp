// Any text a field can hold: the readers never fail, never give NaN, and agree with each other;
// whatever they read writes and reads back as its 15-digit rounding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "model/numbers.h"

using acfee::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = acfee::fuzz::as_text(data, size);
  const double x = acfee::leading_number(text);
  require(!std::isnan(x));
  // A letter never continues a number, so what follows the leading number never matters.
  require(acfee::leading_number(std::string(text) + "x") == x);

  if (acfee::is_number(text)) {
    require(std::isfinite(x));
    require(acfee::number_value(text) == x);
  }
  if (std::isfinite(x)) {
    const std::string written = acfee::number_text(x);
    const double back = acfee::leading_number(written);
    require(acfee::number_value(written) == back);
    require(acfee::is_number(written) == std::isfinite(back));
    if (std::isfinite(back)) require(acfee::number_text(back) == written);

    const std::string price = acfee::format_price(x);
    require(acfee::is_number(price));
    const auto point = price.find('.');
    require(point != std::string::npos && (price.size() - point == 3 || price.size() - point == 4));
  }
  return 0;
}
