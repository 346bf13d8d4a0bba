#include "table/table_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "table/gb18030_decoder.h"
#include "table/utf16_text.h"
#include "table/utf8_validator.h"

namespace acfee {

namespace {

constexpr std::size_t chunk_size = 64 * 1024;
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// The line ends in `bytes`, found with memchr: a plain count would take as long as the rest of
// the reading of the text.
std::size_t line_ends_in(std::string_view bytes) {
  std::size_t count = 0;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at != end) {
    const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    if (found == nullptr) break;
    ++count;
    at = static_cast<const char*>(found) + 1;
  }
  return count;
}

TableError bad_bytes_message(std::size_t line) {
  return {"line " + std::to_string(line) + ": bytes that are neither UTF-8 nor GB18030",
          "第 " + std::to_string(line) + " 行：有既不是 UTF-8 也不是 GB18030 的字节"};
}

TableError utf16_message() {
  return {"the table is UTF-16 text (what Excel saves as \"Unicode Text\"); save it as CSV UTF-8",
          "该表是 UTF-16 文本（Excel 存为“Unicode 文本”的格式）；请另存为“CSV UTF-8”"};
}

TableError unreadable() {
  return {"the table cannot be read", "该表无法读取"};
}

// A table that is not UTF-8 where the system's iconv has no GB18030 (wine has none) is refused:
// GBK in its place would turn some GB18030 text into other characters (0xA2E3, the euro sign,
// into a private-use one) and accept bytes GB18030 rejects (0x80).
std::optional<TableError> no_gb18030_converter(std::size_t not_utf8_line) {
  if (Gb18030Decoder().available()) return std::nullopt;
  const std::string line = std::to_string(not_utf8_line);
  return TableError{"line " + line +
                        ": not UTF-8, and this system has no GB18030 converter to read it "
                        "otherwise; save the table as UTF-8",
                    "第 " + line +
                        " 行：不是 UTF-8，而本系统没有 GB18030 转换器，无法按其他编码读取；"
                        "请将该表另存为 UTF-8"};
}

// Turns the table's bytes into UTF-8 piece by piece, drops a leading byte-order mark and keeps
// count of the lines, so a bad byte can be named by its line.
class TextDecoder {
 public:
  explicit TextDecoder(TableEncoding encoding) : encoding_(encoding) {}

  // The UTF-8 of `bytes` (a view into `bytes` itself or into a buffer of the decoder's), or
  // nothing when they hold a byte that is not of the encoding.
  std::optional<std::string_view> decode(std::string_view bytes) {
    const std::size_t bad =
        encoding_ == TableEncoding::utf8 ? utf8_.feed(bytes) : gb18030_.feed(bytes, converted_);
    if (bad != std::string_view::npos) {
      bad_line_ = lines_ + line_ends_in(bytes.substr(0, bad)) + 1;
      return std::nullopt;
    }
    lines_ += line_ends_in(bytes);
    std::string_view text = bytes;
    if (encoding_ == TableEncoding::gb18030) text = converted_;
    if (at_start_) text = drop_bom(text);
    return text;
  }

  // Call after the last piece (and after the caller used the last decoded text).
  [[nodiscard]] bool complete() {
    if (encoding_ == TableEncoding::utf8 ? utf8_.complete() : gb18030_.complete()) return true;
    bad_line_ = lines_ + 1;
    return false;
  }

  void clear_decoded() { converted_.clear(); }
  [[nodiscard]] std::size_t bad_line() const { return bad_line_; }

 private:
  // Pieces are read whole (64 KiB) but the last, so a mark is never cut in two.
  std::string_view drop_bom(std::string_view text) {
    if (text.empty()) return text;
    at_start_ = false;
    if (text.starts_with(utf8_bom)) text.remove_prefix(utf8_bom.size());
    return text;
  }

  TableEncoding encoding_;
  Utf8Validator utf8_;
  Gb18030Decoder gb18030_;
  std::string converted_;
  std::size_t lines_ = 0;
  std::size_t bad_line_ = 0;
  bool at_start_ = true;
};

// The line where `encoding` stops reading `sample`, or 0 when it reads it all; a character cut
// off at the end is no fault when the sample is `cut` from a longer stream.
std::size_t bad_line_in(std::string_view sample, TableEncoding encoding, bool cut) {
  TextDecoder decoder(encoding);
  if (!decoder.decode(sample)) return decoder.bad_line();
  return cut || decoder.complete() ? 0 : decoder.bad_line();
}

// Reads the next piece; empty at the end of the stream.
std::string_view read_piece(std::istream& in, std::vector<char>& buffer) {
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  return {buffer.data(), static_cast<std::size_t>(in.gcount())};
}

// Decides a whole rewindable stream: UTF-8 if every byte is, else GB18030 if every byte is.
std::optional<TableError> decide_whole(std::istream& in, TableEncoding& encoding) {
  std::vector<char> buffer(chunk_size);
  // The line a decoder stops at, or 0 when it reads the whole stream.
  auto first_bad_line = [&](TableEncoding tried) -> std::size_t {
    in.clear();
    in.seekg(0);
    TextDecoder decoder(tried);
    for (std::string_view piece; !(piece = read_piece(in, buffer)).empty();) {
      if (!decoder.decode(piece)) return decoder.bad_line();
      decoder.clear_decoded();
    }
    return decoder.complete() ? 0 : decoder.bad_line();
  };
  const std::size_t utf8_bad_line = first_bad_line(TableEncoding::utf8);
  if (utf8_bad_line == 0) {
    encoding = TableEncoding::utf8;
  } else {
    encoding = TableEncoding::gb18030;
    if (auto error = no_gb18030_converter(utf8_bad_line)) return error;
    // Bytes that are neither: the line named is where the more likely encoding, the one that
    // read further, stops.
    if (const std::size_t gb_bad_line = first_bad_line(encoding); gb_bad_line != 0) {
      return bad_bytes_message(std::max(utf8_bad_line, gb_bad_line));
    }
  }
  if (in.bad()) return unreadable();
  in.clear();
  in.seekg(0);
  return std::nullopt;
}

// A file already read whole and found to be UTF-8: only its byte-order mark to drop.
std::optional<TableError> pass_through(std::istream& in,
                                       const std::function<bool(std::string_view)>& consume) {
  std::vector<char> buffer(chunk_size);
  bool first = true;
  for (std::string_view piece; !(piece = read_piece(in, buffer)).empty();) {
    if (first && piece.starts_with(utf8_bom)) piece.remove_prefix(utf8_bom.size());
    first = false;
    if (!piece.empty() && !consume(piece)) return std::nullopt;
  }
  if (in.bad()) return unreadable();
  return std::nullopt;
}

}  // namespace

std::optional<TableError> read_table_text(std::istream& in, bool rewindable,
                                          const std::function<bool(std::string_view)>& consume) {
  std::vector<char> buffer(chunk_size);
  std::string sample;
  TableEncoding encoding = TableEncoding::utf8;
  if (rewindable) {
    std::string head(utf16_sample_size, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (looks_like_utf16(head)) return utf16_message();
    if (auto error = decide_whole(in, encoding)) return error;
  } else {
    // Valid UTF-8 in the sample, a character cut off at its end aside, decides UTF-8. Bytes that
    // are neither are named, as in a file, by the line where the encoding that read further
    // stops.
    sample.resize(encoding_sample_size);
    in.read(sample.data(), static_cast<std::streamsize>(sample.size()));
    sample.resize(static_cast<std::size_t>(in.gcount()));
    if (looks_like_utf16(sample)) return utf16_message();
    const bool cut = sample.size() == encoding_sample_size;
    const std::size_t utf8_bad_line = bad_line_in(sample, TableEncoding::utf8, cut);
    if (utf8_bad_line == 0) {
      encoding = TableEncoding::utf8;
    } else {
      encoding = TableEncoding::gb18030;
      if (auto error = no_gb18030_converter(utf8_bad_line)) return error;
      if (const std::size_t gb_bad_line = bad_line_in(sample, encoding, cut); gb_bad_line != 0) {
        return bad_bytes_message(std::max(utf8_bad_line, gb_bad_line));
      }
    }
  }

  if (rewindable && encoding == TableEncoding::utf8) return pass_through(in, consume);

  TextDecoder decoder(encoding);
  bool go_on = true;
  // False when the piece holds bad bytes; go_on turns false when the consumer has had enough.
  auto pass_on = [&](std::string_view piece) {
    const auto text = decoder.decode(piece);
    if (!text) return false;
    if (!text->empty()) go_on = consume(*text);
    decoder.clear_decoded();
    return true;
  };
  if (!sample.empty() && !pass_on(sample)) return bad_bytes_message(decoder.bad_line());
  for (std::string_view piece; go_on && !(piece = read_piece(in, buffer)).empty();) {
    if (!pass_on(piece)) return bad_bytes_message(decoder.bad_line());
  }
  if (!go_on) return std::nullopt;
  if (in.bad()) return unreadable();
  if (!decoder.complete()) return bad_bytes_message(decoder.bad_line());
  return std::nullopt;
}

}  // namespace acfee
