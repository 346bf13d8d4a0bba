#pragma once

#include <string>
#include <string_view>

namespace acfee {

// `text` with &, <, >, " and ' written as character references, so that whatever it holds shows
// as text in an element or an attribute value and never as markup.
std::string html_escaped(std::string_view text);

}  // namespace acfee
