#include "model/file_paths.h"

#ifdef _WIN32
#include <windows.h>

#include "model/utf16.h"
#endif

namespace acfee {

#ifdef _WIN32

namespace {

// The text in the ANSI code page, or nothing when a character has no exact form there.
std::optional<std::string> in_ansi_code_page(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const UINT code_page = GetACP();
  // Code pages that take no flags: UTF-8 and UTF-7 hold every character anyway.
  const bool exact_by_nature = code_page == CP_UTF8 || code_page == CP_UTF7;
  const DWORD flags = exact_by_nature ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL replaced = FALSE;
  BOOL* const replaced_flag = exact_by_nature ? nullptr : &replaced;
  const int length =
      WideCharToMultiByte(code_page, flags, wide.data(), size, nullptr, 0, nullptr, replaced_flag);
  if (length == 0 || replaced) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), size, narrow.data(), length, nullptr,
                      replaced_flag);
  if (replaced) return std::nullopt;
  return narrow;
}

}  // namespace

std::filesystem::path path_from_utf8(std::string_view utf8) {
  return std::filesystem::path(utf16_from_utf8(utf8));
}

std::string utf8_of(const std::filesystem::path& path) {
  return utf8_from_utf16(path.native());
}

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  return _wfopen(path.c_str(), utf16_from_utf8(mode).c_str());
}

std::optional<std::string> narrow_name_of(const std::filesystem::path& path) {
  if (auto narrow = in_ansi_code_page(path.native())) return narrow;
  const DWORD length = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring short_name(length, L'\0');
  const DWORD written = GetShortPathNameW(path.c_str(), short_name.data(), length);
  if (written == 0 || written >= length) return std::nullopt;
  short_name.resize(written);
  return in_ansi_code_page(short_name);
}

#else

std::filesystem::path path_from_utf8(std::string_view utf8) {
  return std::filesystem::path(std::string(utf8));
}

std::string utf8_of(const std::filesystem::path& path) {
  return path.native();
}

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

std::optional<std::string> narrow_name_of(const std::filesystem::path& path) {
  return path.native();
}

#endif

std::string lower_case_extension(std::string_view name) {
  const std::size_t base = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (base != std::string_view::npos && dot < base)) return {};
  std::string extension(name.substr(dot));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

}  // namespace acfee
