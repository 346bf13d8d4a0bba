#include "table/xml_part.h"

#include <expat.h>

#include <cstring>
#include <memory>
#include <string>

namespace acfee {

namespace {

constexpr char namespace_separator = '|';

// An attribute's local name: the part after the namespace separator, or the whole name when it
// has no namespace, as most have.
std::string_view local_name(const char* raw) {
  const char* const separator = std::strchr(raw, namespace_separator);
  return separator == nullptr ? std::string_view(raw) : std::string_view(separator + 1);
}

// Splits element names, keeping the namespace of the last one with what it is: nearly every
// element of a part is of one namespace, so a name is mostly split by comparing its start with
// that namespace once, rather than by scanning it for the separator and then comparing the
// namespace with the ones a handler knows.
class NameSplitter {
 public:
  XmlName split(const char* raw) {
    const std::size_t size = space_.size();
    if (size > 0 && std::strncmp(raw, space_.data(), size) == 0 &&
        raw[size] == namespace_separator) {
      return {space_, std::string_view(raw + size + 1), spreadsheet_};
    }
    const char* const separator = std::strchr(raw, namespace_separator);
    if (separator == nullptr) return {{}, std::string_view(raw)};
    space_.assign(raw, separator);
    spreadsheet_ = is_spreadsheet_namespace(space_);
    return {space_, std::string_view(separator + 1), spreadsheet_};
  }

 private:
  std::string space_;
  bool spreadsheet_ = false;
};

struct Reading {
  XML_Parser parser;
  XmlHandler& handler;
  bool doctype = false;
  NameSplitter names;
};

Reading& reading_of(void* data) {
  return *static_cast<Reading*>(data);
}

void stop_when_halted(Reading& reading) {
  if (reading.handler.halted()) XML_StopParser(reading.parser, XML_FALSE);
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
  Reading& reading = reading_of(data);
  reading.handler.start(reading.names.split(name), XmlAttributes(attributes));
  stop_when_halted(reading);
}

void XMLCALL on_end(void* data, const XML_Char* name) {
  Reading& reading = reading_of(data);
  reading.handler.end(reading.names.split(name));
  stop_when_halted(reading);
}

void XMLCALL on_text(void* data, const XML_Char* text, int length) {
  Reading& reading = reading_of(data);
  reading.handler.text(std::string_view(text, static_cast<std::size_t>(length)));
  stop_when_halted(reading);
}

void XMLCALL on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  Reading& reading = reading_of(data);
  reading.doctype = true;
  XML_StopParser(reading.parser, XML_FALSE);
}

// Never reached while every DOCTYPE stops the parser; kept so that no entity is ever declared.
void XMLCALL on_entity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
  Reading& reading = reading_of(data);
  reading.doctype = true;
  XML_StopParser(reading.parser, XML_FALSE);
}

struct ParserFree {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

bool is_spreadsheet_namespace(std::string_view uri) {
  return uri == "http://schemas.openxmlformats.org/spreadsheetml/2006/main" ||
         uri == "http://purl.oclc.org/ooxml/spreadsheetml/main";
}

std::optional<std::string_view> XmlAttributes::get(std::string_view local) const {
  for (const char** pair = pairs_; *pair != nullptr; pair += 2) {
    if (local_name(pair[0]) == local) return std::string_view(pair[1]);
  }
  return std::nullopt;
}

std::optional<TableError> read_xml_part(const ZipArchive& archive, std::string_view part,
                                        XmlHandler& handler, std::uint64_t limit) {
  const std::unique_ptr<XML_ParserStruct, ParserFree> parser(
      XML_ParserCreateNS(nullptr, namespace_separator));
  if (!parser) return TableError{"out of memory for the XML parser", "XML 解析器内存不足"};
  Reading reading{parser.get(), handler, false, {}};
  XML_SetUserData(parser.get(), &reading);
  XML_SetElementHandler(parser.get(), on_start, on_end);
  XML_SetCharacterDataHandler(parser.get(), on_text);
  XML_SetStartDoctypeDeclHandler(parser.get(), on_doctype);
  XML_SetEntityDeclHandler(parser.get(), on_entity);

  bool parsed = true;
  auto parse = [&](std::string_view piece, bool last) {
    parsed = XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()),
                       last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
    return parsed;
  };
  auto error = archive.read(
      part, [&](std::string_view piece) { return parse(piece, false); }, limit);
  if (!handler.error().english.empty()) return handler.error();
  const std::string name(part);
  if (reading.doctype) {
    return TableError{"the workbook's part " + name +
                          " declares a document type, which no workbook does; refused",
                      "工作簿的部件 " + name + " 声明了文档类型，而工作簿不会这样做；拒绝读取"};
  }
  if (handler.halted()) return std::nullopt;
  if (!parsed || (!error && !parse({}, true))) {
    if (!handler.error().english.empty()) return handler.error();
    const std::string line = std::to_string(XML_GetCurrentLineNumber(parser.get()));
    const std::string why = XML_ErrorString(XML_GetErrorCode(parser.get()));
    return TableError{
        "the workbook is damaged: its part " + name + " is not well-formed XML (line " + line +
            ": " + why + ")",
        "工作簿已损坏：其部件 " + name + " 不是格式正确的 XML（第 " + line + " 行：" + why + "）"};
  }
  return error;
}

}  // namespace acfee
