#pragma once
// One XML part of a workbook streamed through expat as it inflates. A part is data, so it may
// not declare a document type: any DOCTYPE stops the reading, and with it every entity a
// "billion laughs" file would expand. Names come split into their namespace and local name, and
// say whether that namespace is SpreadsheetML's, which a worksheet's reader asks of every
// element: the part's names are looked through once each, not again by every handler.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "table/table_error.h"
#include "table/zip_archive.h"

namespace acfee {

// Valid while the handler's call lasts.
struct XmlName {
  std::string_view space;  // the namespace's URI, "" for none
  std::string_view local;
  bool spreadsheet = false;  // `space` is SpreadsheetML's, transitional or strict
};

// True for the SpreadsheetML namespaces, transitional and strict.
bool is_spreadsheet_namespace(std::string_view uri);

// The attributes of one element, as expat hands them: name, value, name, value, ..., null.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
  // The value of the attribute with the local name `local`, whatever its namespace.
  [[nodiscard]] std::optional<std::string_view> get(std::string_view local) const;

 private:
  const char** pairs_;
};

class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void start(XmlName name, const XmlAttributes& attributes) = 0;
  virtual void end(XmlName name) = 0;
  virtual void text(std::string_view text) = 0;

  // Ends the reading: with an error that says why (in English and Chinese), or early without
  // one (`stop`).
  void fail(TableError why) { error_ = std::move(why); }
  void stop() { stopped_ = true; }
  [[nodiscard]] bool halted() const { return stopped_ || !error_.english.empty(); }
  [[nodiscard]] const TableError& error() const { return error_; }

 private:
  TableError error_;
  bool stopped_ = false;
};

// Streams the part `part` of `archive` through `handler`. Returns why the part cannot be read
// (damaged, not well-formed, a DOCTYPE, or the handler's own error), or nothing.
// `limit` bounds the part's inflated size (see ZipArchive::read).
std::optional<TableError> read_xml_part(const ZipArchive& archive, std::string_view part,
                                        XmlHandler& handler, std::uint64_t limit = UINT64_MAX);

}  // namespace acfee
