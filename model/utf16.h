#pragma once
// Windows takes text (file names, the command line, console output) as UTF-16; the programs
// hold it as UTF-8. This is the one conversion between the two, for the Windows-only code that
// meets the system. Bytes that are no UTF-8 become U+FFFD; a lone surrogate becomes U+FFFD too.

#ifdef _WIN32

#include <string>
#include <string_view>

namespace acfee {

std::wstring utf16_from_utf8(std::string_view utf8);
std::string utf8_from_utf16(std::wstring_view utf16);

}  // namespace acfee

#endif
