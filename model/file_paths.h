#pragma once
// File names as the programs take them (UTF-8 text, from the command line or a page) and as the
// system takes them. On Windows a narrow name would go through the ANSI code page and come out
// garbled wherever that is not UTF-8, so every name reaches the system in its UTF-16 form; on
// other systems the bytes go through unchanged.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace acfee {

// The path a UTF-8 file name names. Never throws: bytes that are no UTF-8 become U+FFFD on
// Windows, where a name is UTF-16.
std::filesystem::path path_from_utf8(std::string_view utf8);

// The name's extension from its last dot, in lower case (".xlsx" for "Plants.XLSX"), or "" when
// the name has none: the one test of what a file name asks for.
std::string lower_case_extension(std::string_view name);

// The path's name as UTF-8 text, for messages.
std::string utf8_of(const std::filesystem::path& path);

// std::fopen by the path's own form (_wfopen on Windows); errno says why it failed.
std::FILE* open_file(const std::filesystem::path& path, const char* mode);

// A narrow name by which C libraries that call plain fopen open the existing file or folder at
// `path`: the path itself except on Windows, there its form in the ANSI code page (UTF-8 under
// the programs' manifest) or, where that cannot hold every character, its short 8.3 form.
// Nothing when neither names it exactly.
std::optional<std::string> narrow_name_of(const std::filesystem::path& path);

}  // namespace acfee
