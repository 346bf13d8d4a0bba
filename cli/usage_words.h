#pragma once
// acfee-calc's own usage errors in the user's language. The option checks (and CLI11) word an
// error in English; under a Chinese locale it is said again in Chinese by the table below, form
// for form, the options and values it names kept as they are. A text no form matches stays
// English rather than be guessed at.

#include <string>
#include <string_view>

#include "model/table_language.h"

namespace acfee {

// The usage error `english` (without "acfee-calc: ") in `language`.
std::string usage_error_text(std::string_view english, TableLanguage language);

// The short usage text shown after a usage error.
std::string_view short_usage(TableLanguage language);

}  // namespace acfee
