#include "table/workbook_parts.h"

#include <optional>

#include "table/xml_part.h"

namespace acfee {

namespace {

// A package's relationship and workbook parts are small; a larger one is no workbook's.
constexpr std::uint64_t max_index_part_size = 64 << 20;
constexpr std::size_t max_sheets = 100000;

struct Relationship {
  std::string id;
  std::string type;  // the last segment of the type's URI: "worksheet", "officeDocument", ...
  std::string target;
};

// Both the transitional and the strict URIs of a relationship type end in its name.
std::string type_name(std::string_view uri) {
  const std::size_t slash = uri.rfind('/');
  return std::string(slash == std::string_view::npos ? uri : uri.substr(slash + 1));
}

class RelationshipsHandler final : public XmlHandler {
 public:
  void start(XmlName name, const XmlAttributes& attributes) override {
    if (name.local != "Relationship") return;
    if (attributes.get("TargetMode") == std::optional<std::string_view>("External")) return;
    if (relationships.size() == max_sheets)
      return fail({"the workbook has too many relationships", "该工作簿的关系过多"});
    relationships.push_back({std::string(attributes.get("Id").value_or("")),
                             type_name(attributes.get("Type").value_or("")),
                             std::string(attributes.get("Target").value_or(""))});
  }
  void end(XmlName) override {}
  void text(std::string_view) override {}

  std::vector<Relationship> relationships;
};

class WorkbookHandler final : public XmlHandler {
 public:
  void start(XmlName name, const XmlAttributes& attributes) override {
    if (root.empty()) root = name.local;
    if (name.local != "sheet") return;
    if (sheets.size() == max_sheets)
      return fail({"the workbook has too many sheets", "该工作簿的表过多"});
    sheets.push_back({std::string(attributes.get("name").value_or("")),
                      std::string(attributes.get("id").value_or(""))});
  }
  void end(XmlName) override {}
  void text(std::string_view) override {}

  struct Sheet {
    std::string name;
    std::string relationship;
  };
  std::string root;
  std::vector<Sheet> sheets;
};

// The relationships part of `part`: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
std::string relationships_part_of(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? "" : part.substr(0, slash + 1);
  const std::string_view file = slash == std::string_view::npos ? part : part.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

std::variant<std::vector<Relationship>, TableError> read_relationships(const ZipArchive& archive,
                                                                       const std::string& part) {
  RelationshipsHandler handler;
  if (auto error = read_xml_part(archive, part, handler, max_index_part_size)) return *error;
  return std::move(handler.relationships);
}

TableError not_xlsx() {
  return {"a ZIP file but not an XLSX workbook", "是 ZIP 文件，但不是 XLSX 工作簿"};
}

// Why a ZIP file without a package's relationships is not a workbook.
TableError not_a_package(const ZipArchive& archive) {
  constexpr std::string_view ods = "application/vnd.oasis.opendocument.spreadsheet";
  const auto mimetype = archive.read_small("mimetype", 256);
  if (mimetype && mimetype->starts_with(ods)) {
    return {
        "an OpenDocument spreadsheet (.ods), which acfee-calc does not read; save it as .xlsx "
        "or CSV",
        "OpenDocument 电子表格（.ods），acfee-calc 不读取；请另存为 .xlsx 或 CSV"};
  }
  if (mimetype && mimetype->starts_with("application/vnd.oasis.opendocument")) {
    return {"an OpenDocument file, not a spreadsheet; save the table as .xlsx or CSV",
            "OpenDocument 文件，不是电子表格；请将该表另存为 .xlsx 或 CSV"};
  }
  return not_xlsx();
}

const Relationship* relationship_of_type(const std::vector<Relationship>& all,
                                         std::string_view type) {
  for (const Relationship& relationship : all) {
    if (relationship.type == type) return &relationship;
  }
  return nullptr;
}

SheetKind sheet_kind(std::string_view type) {
  if (type == "worksheet") return SheetKind::worksheet;
  if (type == "chartsheet") return SheetKind::chart;
  return SheetKind::other;
}

}  // namespace

std::string resolve_part(std::string_view source, std::string_view target) {
  std::vector<std::string_view> segments;
  auto add = [&](std::string_view path) {
    while (!path.empty()) {
      const std::size_t slash = path.find('/');
      const std::string_view segment = path.substr(0, slash);
      if (segment == "..") {
        if (!segments.empty()) segments.pop_back();
      } else if (!segment.empty() && segment != ".") {
        segments.push_back(segment);
      }
      if (slash == std::string_view::npos) break;
      path.remove_prefix(slash + 1);
    }
  };
  if (!target.starts_with('/')) {
    const std::size_t slash = source.rfind('/');
    if (slash != std::string_view::npos) add(source.substr(0, slash));
  }
  add(target);
  std::string part;
  for (const std::string_view segment : segments) {
    if (!part.empty()) part += '/';
    part.append(segment);
  }
  return part;
}

std::variant<WorkbookParts, TableError> read_workbook_parts(const ZipArchive& archive) {
  if (!archive.has("_rels/.rels")) return not_a_package(archive);
  auto package = read_relationships(archive, "_rels/.rels");
  if (auto* error = std::get_if<TableError>(&package)) return std::move(*error);
  const Relationship* office_document =
      relationship_of_type(std::get<0>(package), "officeDocument");
  if (office_document == nullptr) return not_xlsx();
  const std::string workbook_part = resolve_part("", office_document->target);
  if (workbook_part.ends_with(".bin")) {
    return TableError{
        "a binary workbook (.xlsb), which acfee-calc does not read; save it as .xlsx or CSV",
        "二进制工作簿（.xlsb），acfee-calc 不读取；请另存为 .xlsx 或 CSV"};
  }

  WorkbookHandler workbook;
  if (auto error = read_xml_part(archive, workbook_part, workbook, max_index_part_size)) {
    return *error;
  }
  if (workbook.root != "workbook") {
    return TableError{"an Office file whose main part is a " + workbook.root + ", not a workbook",
                      "Office 文件，其主体部分是 " + workbook.root + "，不是工作簿"};
  }
  auto own = read_relationships(archive, relationships_part_of(workbook_part));
  if (auto* error = std::get_if<TableError>(&own)) return std::move(*error);
  const std::vector<Relationship>& relationships = std::get<0>(own);

  WorkbookParts parts;
  for (const auto& sheet : workbook.sheets) {
    WorkbookSheet found{sheet.name, {}, SheetKind::other};
    for (const Relationship& relationship : relationships) {
      if (relationship.id != sheet.relationship) continue;
      found.part = resolve_part(workbook_part, relationship.target);
      found.kind = sheet_kind(relationship.type);
      break;
    }
    parts.sheets.push_back(std::move(found));
  }
  if (const Relationship* strings = relationship_of_type(relationships, "sharedStrings")) {
    parts.shared_strings = resolve_part(workbook_part, strings->target);
  }
  return parts;
}

}  // namespace acfee
