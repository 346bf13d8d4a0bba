#pragma once
// A text from a file as a message quotes it: between double quotes, with its quotes, its
// backslashes and every control character escaped (a line break as \n, an escape character as
// \x1b, a C1 control as \u009b), so that a cell can neither split a message nor reach a
// terminal as a command.

#include <string>
#include <string_view>

namespace acfee {

// `text` with the characters above escaped, without the quotes around it.
std::string escaped_for_message(std::string_view text);

// "\"" + escaped_for_message(text) + "\"".
std::string quoted_text(std::string_view text);

}  // namespace acfee
