#pragma once
// The help as a terminal of 80 columns shows it: every line longer than that wrapped at a blank,
// an option's description continued under its own column, a wide (CJK) character counted as two
// columns. The Chinese help, whose sentences have no blanks, also breaks beside a Chinese
// character; the English one keeps the Chinese names it quotes whole.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/table_language.h"

namespace acfee {

std::string wrapped_help(std::string_view help, TableLanguage language, std::size_t width = 80);

}  // namespace acfee
