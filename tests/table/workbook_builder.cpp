#include "tests/table/workbook_builder.h"

#include <zip.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace acfee::testing {

namespace {

constexpr const char* main_namespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* relationships_namespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::filesystem::path scratch_file() {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("acfee-workbook-builder-" +
          std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
          std::to_string(counter++) + ".zip");
}

}  // namespace

std::string zip_of(const std::vector<ZipPart>& parts) {
  const std::filesystem::path path = scratch_file();
  zipFile zip = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) throw std::runtime_error("cannot create " + path.string());
  for (const ZipPart& part : parts) {
    zip_fileinfo info{};
    const int method = part.stored ? 0 : Z_DEFLATED;
    const char* password = part.password.empty() ? nullptr : part.password.c_str();
    const auto crc = static_cast<uLong>(crc32(0, reinterpret_cast<const Bytef*>(part.bytes.data()),
                                              static_cast<uInt>(part.bytes.size())));
    if (zipOpenNewFileInZip3_64(zip, part.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                method, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, password, crc, 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, part.bytes.data(), static_cast<unsigned>(part.bytes.size())) !=
            ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK) {
      throw std::runtime_error("cannot write " + part.name);
    }
  }
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(path);
  return bytes;
}

std::vector<ZipPart> workbook_parts(const std::vector<SheetSpec>& sheets,
                                    const std::string& shared_strings,
                                    const std::vector<ZipPart>& extra) {
  std::map<std::string, std::string> parts;
  parts["_rels/.rels"] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
  std::string list;
  std::string relationships;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string id = "rId" + std::to_string(i + 1);
    const std::string file =
        (sheets[i].type == "chartsheet" ? "chartsheets/sheet" : "worksheets/sheet") +
        std::to_string(sheets.size() - i) + ".xml";
    list += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + std::to_string(i + 1) +
            "\" r:id=\"" + id + "\"/>";
    relationships += "<Relationship Id=\"" + id + "\" Type=\"" + relationships_namespace + "/" +
                     sheets[i].type + "\" Target=\"" + file + "\"/>";
    parts["xl/" + file] = sheets[i].xml;
  }
  if (!shared_strings.empty()) {
    relationships += std::string("<Relationship Id=\"rIdS\" Type=\"") + relationships_namespace +
                     "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    parts["xl/sharedStrings.xml"] = shared_strings;
  }
  parts["xl/workbook.xml"] =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"") +
      main_namespace + "\" xmlns:r=\"" + relationships_namespace + "\"><sheets>" + list +
      "</sheets></workbook>";
  parts["xl/_rels/workbook.xml.rels"] =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
      relationships + "</Relationships>";
  std::vector<ZipPart> all;
  for (const ZipPart& part : extra) parts.erase(part.name);
  for (auto& [name, bytes] : parts) all.push_back({name, bytes});
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

std::string workbook_of(const std::vector<SheetSpec>& sheets, const std::string& shared_strings,
                        const std::vector<ZipPart>& extra) {
  return zip_of(workbook_parts(sheets, shared_strings, extra));
}

std::string sheet_xml(const std::string& rows) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"") +
         main_namespace + "\"><sheetData>" + rows + "</sheetData></worksheet>";
}

std::string shared_strings_xml(const std::string& items) {
  return std::string("<sst xmlns=\"") + main_namespace + "\">" + items + "</sst>";
}

}  // namespace acfee::testing
