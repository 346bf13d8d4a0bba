#include "table/table_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "table/gb18030_decoder.h"
#include "table/utf8_validator.h"

namespace acfee {

namespace {

constexpr std::size_t chunk_size = 64 * 1024;
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

std::string bad_bytes_message(std::size_t line) {
  return "line " + std::to_string(line) + ": bytes that are neither UTF-8 nor GB18030";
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
      bad_line_ = lines_ +
                  static_cast<std::size_t>(std::count(
                      bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bad), '\n')) +
                  1;
      return std::nullopt;
    }
    lines_ += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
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

// Reads the next piece; empty at the end of the stream.
std::string_view read_piece(std::istream& in, std::vector<char>& buffer) {
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  return {buffer.data(), static_cast<std::size_t>(in.gcount())};
}

// Decides a whole rewindable stream: UTF-8 if every byte is, else GB18030 if every byte is.
std::optional<std::string> decide_whole(std::istream& in, TableEncoding& encoding) {
  std::vector<char> buffer(chunk_size);
  Utf8Validator utf8;
  bool is_utf8 = true;
  for (std::string_view piece; !(piece = read_piece(in, buffer)).empty();) {
    if (utf8.feed(piece) != std::string_view::npos) {
      is_utf8 = false;
      break;
    }
  }
  if (is_utf8 && utf8.complete() && !in.bad()) {
    encoding = TableEncoding::utf8;
  } else {
    in.clear();
    in.seekg(0);
    encoding = TableEncoding::gb18030;
    TextDecoder decoder(encoding);
    for (std::string_view piece; !(piece = read_piece(in, buffer)).empty();) {
      if (!decoder.decode(piece)) return bad_bytes_message(decoder.bad_line());
      decoder.clear_decoded();
    }
    if (!decoder.complete()) return bad_bytes_message(decoder.bad_line());
  }
  if (in.bad()) return std::string("the table cannot be read");
  in.clear();
  in.seekg(0);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_table_text(std::istream& in, bool rewindable,
                                           const std::function<bool(std::string_view)>& consume) {
  std::vector<char> buffer(chunk_size);
  std::string sample;
  TableEncoding encoding = TableEncoding::utf8;
  if (rewindable) {
    if (auto error = decide_whole(in, encoding)) return error;
  } else {
    // Valid UTF-8 in the sample, a character cut off at its end aside, decides UTF-8.
    sample.resize(encoding_sample_size);
    in.read(sample.data(), static_cast<std::streamsize>(sample.size()));
    sample.resize(static_cast<std::size_t>(in.gcount()));
    Utf8Validator utf8;
    const bool cut = sample.size() == encoding_sample_size;
    encoding = utf8.feed(sample) == std::string_view::npos && (cut || utf8.complete())
                   ? TableEncoding::utf8
                   : TableEncoding::gb18030;
  }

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
  if (in.bad()) return std::string("the table cannot be read");
  if (!decoder.complete()) return bad_bytes_message(decoder.bad_line());
  return std::nullopt;
}

}  // namespace acfee
