#pragma once
// The help as a terminal of 80 columns shows it: every line longer than that wrapped at a blank,
// an option's description continued under its own column, a wide (CJK) character counted as two
// columns.

#include <cstddef>
#include <string>
#include <string_view>

namespace acfee {

std::string wrapped_help(std::string_view help, std::size_t width = 80);

}  // namespace acfee
