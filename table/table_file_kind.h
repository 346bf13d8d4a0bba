#pragma once
// What a table file is, told by its first bytes rather than its name: a ZIP archive (an XLSX
// workbook, or an .ods or other file a message then names), an OLE compound document (an old
// .xls, or a password-protected workbook, which Office keeps in one), or text (CSV).

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "table/table_error.h"

namespace acfee {

enum class TableFileKind { text, zip, compound_document };

// How many first bytes decide the kind.
inline constexpr std::size_t file_kind_sample_size = 8;

TableFileKind table_file_kind(std::string_view first_bytes);

// Why the compound document in `in` (read from where it stands to its end) cannot be read as a
// table, with what to do about it, in English and Chinese.
TableError refuse_compound_document(std::istream& in);
// The same in English alone.
std::string compound_document_refusal(std::istream& in);

}  // namespace acfee
