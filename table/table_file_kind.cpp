#include "table/table_file_kind.h"

#include <algorithm>
#include <array>
#include <vector>

namespace acfee {

namespace {

constexpr std::string_view zip_entry_magic("PK\x03\x04", 4);
constexpr std::string_view empty_zip_magic("PK\x05\x06", 4);
constexpr std::string_view compound_magic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// A stream's name in a compound document's directory: UTF-16LE, ended by a null character.
std::string directory_name(std::string_view ascii) {
  std::string name;
  for (const char c : ascii) {
    name += c;
    name += '\0';
  }
  return name + std::string(2, '\0');
}

struct Refusal {
  std::string stream;  // the stream that marks the kind of document
  std::string_view english;
  std::string_view chinese;
};

}  // namespace

TableFileKind table_file_kind(std::string_view first_bytes) {
  if (first_bytes.starts_with(zip_entry_magic) || first_bytes.starts_with(empty_zip_magic)) {
    return TableFileKind::zip;
  }
  if (first_bytes.starts_with(compound_magic)) return TableFileKind::compound_document;
  return TableFileKind::text;
}

// The file is refused whatever it holds; only the advice depends on which streams its directory
// names. So the names are looked for in its bytes rather than the directory read sector by
// sector: no library Debian keeps reads compound documents without GLib, and a name found by
// chance elsewhere only changes the advice.
TableError refuse_compound_document(std::istream& in) {
  const std::array<Refusal, 3> refusals = {{
      {directory_name("EncryptedPackage"),
       "a password-protected workbook, which acfee-calc cannot open; save it again without a "
       "password",
       "受密码保护的工作簿，acfee-calc 无法打开；请去掉密码后重新保存"},
      {directory_name("Workbook"),
       "an old binary Excel workbook (.xls), which acfee-calc does not read; save it as .xlsx "
       "or CSV",
       "旧的二进制 Excel 工作簿（.xls），acfee-calc 不读取；请另存为 .xlsx 或 CSV"},
      {directory_name("Book"),
       "an old binary Excel workbook (.xls), which acfee-calc does not read; save it as .xlsx "
       "or CSV",
       "旧的二进制 Excel 工作簿（.xls），acfee-calc 不读取；请另存为 .xlsx 或 CSV"},
  }};
  std::vector<bool> found(refusals.size(), false);
  constexpr std::size_t chunk = 64 * 1024;
  constexpr std::size_t overlap = 64;  // longer than any name looked for
  std::string window;
  std::vector<char> buffer(chunk);
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    window.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    for (std::size_t i = 0; i < refusals.size(); ++i) {
      found[i] = found[i] || window.find(refusals[i].stream) != std::string::npos;
    }
    if (found[0]) break;
    if (window.size() > overlap) window.erase(0, window.size() - overlap);
  }
  for (std::size_t i = 0; i < refusals.size(); ++i) {
    if (found[i]) return {std::string(refusals[i].english), std::string(refusals[i].chinese)};
  }
  return {
      "an old Office document, not a workbook acfee-calc reads; save the table as .xlsx or "
      "CSV",
      "旧的 Office 文档，不是 acfee-calc 读取的工作簿；请将该表另存为 .xlsx 或 CSV"};
}

std::string compound_document_refusal(std::istream& in) {
  return refuse_compound_document(in).english;
}

}  // namespace acfee
