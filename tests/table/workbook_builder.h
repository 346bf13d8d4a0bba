#pragma once
// Small ZIP archives and XLSX workbooks made in the test itself with minizip's zip writer, so a
// case can hold exactly the XML (or the damage) it is about.

#include <string>
#include <utility>
#include <vector>

namespace acfee::testing {

struct ZipPart {
  ZipPart(std::string name_, std::string bytes_, bool stored_ = false, std::string password_ = {})
      : name(std::move(name_)),
        bytes(std::move(bytes_)),
        stored(stored_),
        password(std::move(password_)) {}

  std::string name;
  std::string bytes;
  bool stored;           // kept uncompressed, so a test can find and damage its bytes
  std::string password;  // when not empty, the entry is encrypted with it
};

// The bytes of a ZIP archive holding `parts` in order.
std::string zip_of(const std::vector<ZipPart>& parts);

struct SheetSpec {
  std::string name;
  std::string xml;  // the whole worksheet part; see sheet_xml
  std::string type = "worksheet";
};

// A workbook of `sheets` in that workbook order (their parts numbered the other way round, so
// that order is not taken from the part names), with `shared_strings` when not empty.
// `extra` parts are added, and replace a part of the same name.
std::vector<ZipPart> workbook_parts(const std::vector<SheetSpec>& sheets,
                                    const std::string& shared_strings = "",
                                    const std::vector<ZipPart>& extra = {});
std::string workbook_of(const std::vector<SheetSpec>& sheets,
                        const std::string& shared_strings = "",
                        const std::vector<ZipPart>& extra = {});

// A worksheet part whose <sheetData> holds `rows` (the <row> elements as XML).
std::string sheet_xml(const std::string& rows);
// A shared strings part of `items` (the <si> elements as XML).
std::string shared_strings_xml(const std::string& items);

}  // namespace acfee::testing
