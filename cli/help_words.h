#pragma once
// A text of the help in the user's language: its English and its Chinese side by side where the
// help is built, so that the two cannot drift apart unseen.

#include <string_view>

#include "model/table_language.h"

namespace acfee {

constexpr std::string_view in_language(TableLanguage language, std::string_view english,
                                       std::string_view chinese) {
  return language == TableLanguage::chinese ? chinese : english;
}

}  // namespace acfee
