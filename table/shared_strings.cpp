#include "table/shared_strings.h"

#include "table/xlsx_cell_text.h"

namespace acfee {

namespace {

// Held in memory whole; no table a spreadsheet program saves comes near.
constexpr std::uint64_t max_shared_strings_size = std::uint64_t{1} << 30;

class SharedStringsHandler final : public XmlHandler {
 public:
  void start(XmlName name, const XmlAttributes&) override {
    if (name.local == "si") {
      in_item_ = true;
      item_.begin();
    } else if (in_item_) {
      item_.start(name);
    }
  }
  void end(XmlName name) override {
    if (!in_item_) return;
    if (name.local != "si") return item_.end(name);
    in_item_ = false;
    decoded_.clear();
    item_.finish(decoded_);
    strings.add(decoded_);
  }
  void text(std::string_view text) override {
    if (in_item_) item_.text(text);
  }

  SharedStrings strings;

 private:
  RichTextCollector item_;
  std::string decoded_;
  bool in_item_ = false;
};

}  // namespace

void RichTextCollector::finish(std::string& out) const {
  append_unescaped(raw_, out);
}

std::variant<SharedStrings, TableError> read_shared_strings(const ZipArchive& archive,
                                                            std::string_view part) {
  SharedStringsHandler handler;
  if (auto error = read_xml_part(archive, part, handler, max_shared_strings_size)) return *error;
  return std::move(handler.strings);
}

}  // namespace acfee
