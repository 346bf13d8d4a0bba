#pragma once
// The shared strings of a workbook: every text a worksheet cell of type "s" refers to by its
// index, with rich text runs joined (phonetic runs left out) and _xHHHH_ escapes decoded. Kept
// as one block of text with the end of each string, so a million short strings cost little
// more than their characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "table/xml_part.h"
#include "table/zip_archive.h"

namespace acfee {

class SharedStrings {
 public:
  [[nodiscard]] std::size_t size() const { return ends_.size(); }
  [[nodiscard]] std::string_view operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(begin, ends_[index] - begin);
  }
  void add(std::string_view text) {
    text_.append(text);
    ends_.push_back(text_.size());
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

// Gathers the text of one string item (<si> of the shared strings, <is> of an inline string
// cell) from its runs: the <t> elements, but not those of phonetic runs (<rPh>).
class RichTextCollector {
 public:
  void begin() {
    raw_.clear();
    in_text_ = false;
    phonetic_depth_ = 0;
  }
  void start(XmlName name) {
    if (name.local == "rPh") ++phonetic_depth_;
    if (name.local == "t" && phonetic_depth_ == 0) in_text_ = true;
  }
  void end(XmlName name) {
    if (name.local == "rPh" && phonetic_depth_ > 0) --phonetic_depth_;
    if (name.local == "t") in_text_ = false;
  }
  void text(std::string_view text) {
    if (in_text_) raw_.append(text);
  }
  // The item's text, escapes decoded, appended to `out`.
  void finish(std::string& out) const;

 private:
  std::string raw_;
  bool in_text_ = false;
  int phonetic_depth_ = 0;
};

// The shared strings part `part` of `archive`, or why it cannot be read.
std::variant<SharedStrings, TableError> read_shared_strings(const ZipArchive& archive,
                                                            std::string_view part);

}  // namespace acfee
