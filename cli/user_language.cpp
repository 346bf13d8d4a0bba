#include "cli/user_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace acfee {

namespace {

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

TableLanguage language_of_locale(std::string_view lc_all, std::string_view lc_messages,
                                 std::string_view lang) {
  const std::string_view locale = !lc_all.empty()        ? lc_all
                                  : !lc_messages.empty() ? lc_messages
                                                         : lang;
  return locale.starts_with("zh") ? TableLanguage::chinese : TableLanguage::english;
}

TableLanguage user_language() {
  const std::string_view lc_all = variable("LC_ALL");
  const std::string_view lc_messages = variable("LC_MESSAGES");
  const std::string_view lang = variable("LANG");
#ifdef _WIN32
  // A Windows user's language is the UI language; a locale variable set (as under MSYS) wins.
  if (lc_all.empty() && lc_messages.empty() && lang.empty()) {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? TableLanguage::chinese
                                                                     : TableLanguage::english;
  }
#endif
  return language_of_locale(lc_all, lc_messages, lang);
}

}  // namespace acfee
