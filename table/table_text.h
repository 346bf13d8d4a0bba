#pragma once
// The text of a plant table, whatever a spreadsheet program saved it in: UTF-8 with or without a
// byte-order mark, or GB18030 (what Chinese spreadsheet programs write as plain CSV; it covers
// GBK). A table that is valid UTF-8 is UTF-8; anything else must be GB18030.

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "table/table_error.h"

namespace acfee {

enum class TableEncoding { utf8, gb18030 };

// How much of a stream that cannot be read twice decides its encoding.
inline constexpr std::size_t encoding_sample_size = 64 * 1024;

// Reads `in` to its end and hands its text to `consume` in pieces, as UTF-8 without a
// byte-order mark. A `rewindable` stream (a file) is read once to decide the encoding and to
// find bytes that are neither UTF-8 nor GB18030, before `consume` sees anything; any other
// stream is decided by its first encoding_sample_size bytes, and bad bytes later end it there.
// `consume` returns false to stop reading. Returns why the text cannot be read ("line 3: ...",
// in English and Chinese), or nothing. Where the system's iconv has no GB18030 converter, a table
// that is not UTF-8 is refused with a message that says so, before `consume` sees anything of it.
std::optional<TableError> read_table_text(std::istream& in, bool rewindable,
                                          const std::function<bool(std::string_view)>& consume);

}  // namespace acfee
