#pragma once
// The language the user reads acfee-calc's own messages in: Chinese when the locale is Chinese
// (LC_ALL, else LC_MESSAGES, else LANG, as the C library chooses, starting with "zh"), or on
// Windows when the user's UI language is; English otherwise. A table's own problems follow the
// table's header instead (cli/messages.h).

#include <string_view>

#include "model/table_language.h"

namespace acfee {

// The language of these locale variables' values ("" for one not set).
TableLanguage language_of_locale(std::string_view lc_all, std::string_view lc_messages,
                                 std::string_view lang);

// The user's, from the environment (and on Windows the UI language).
TableLanguage user_language();

}  // namespace acfee
