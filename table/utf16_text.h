#pragma once
// Telling UTF-16 text from the text a table may be in. Excel saves "Unicode Text" as UTF-16
// (tab-delimited, with a byte-order mark); a UTF-16 file without the mark still shows itself by
// the zero bytes of its ASCII characters, all on one side of each byte pair. Read as UTF-8, such
// a file would only fail at its header with a column name full of zero bytes.

#include <string_view>

namespace acfee {

// True when `head`, the first bytes of a file, begins with a UTF-16 byte-order mark, or when at
// least one byte in eight is zero and nearly all the zero bytes stand at even places, or nearly
// all at odd ones (binary files have them on both).
bool looks_like_utf16(std::string_view head);

// How much of a file looks_like_utf16 needs to look at.
inline constexpr std::size_t utf16_sample_size = 4096;

}  // namespace acfee
