#pragma once
// A ZIP archive read with Debian's minizip, from a seekable stream (a file, or the bytes of
// standard input held in memory), never from or to disk behind the stream's back. An entry is
// streamed in pieces as it inflates; it may not inflate past a bound (a ZIP bomb is refused
// before a byte of it inflates), and its CRC and size are checked at its end, so a damaged entry
// is an error, never a short text taken for the whole.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "table/table_error.h"

namespace acfee {

// How far an entry may inflate: never past max_entry_size, and past min_bounded_size only
// within max_inflation times its compressed size. Real workbooks inflate some 5 to 30 times;
// deflate itself cannot pass about 1032.
struct InflationBound {
  std::uint64_t max_entry_size = std::uint64_t{4} << 30;
  std::uint64_t min_bounded_size = std::uint64_t{16} << 20;
  std::uint64_t max_inflation = 200;
};

class ZipArchive {
 public:
  using Consumer = std::function<bool(std::string_view piece)>;

  // Opens the archive in `in`, which must stay alive and unread by others while the archive
  // is. Nothing when it holds no ZIP directory minizip can read (not a ZIP file, or one cut
  // short), or one of more entries than any workbook has (100,000).
  static std::unique_ptr<ZipArchive> open(std::istream& in, InflationBound bound = {});
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // True when the archive holds the entry `name` (ASCII letters in any case, as OOXML package
  // parts are named).
  [[nodiscard]] bool has(std::string_view name) const;
  // Hands the inflated bytes of entry `name` to `consume` in pieces; `consume` returns false to
  // stop early (then nothing is checked). Returns why the entry cannot be read (in English and
  // Chinese), or nothing. `limit` lowers the bound's max_entry_size for a part that is held in
  // memory.
  std::optional<TableError> read(std::string_view name, const Consumer& consume,
                                 std::uint64_t limit = UINT64_MAX) const;
  // The whole entry, at most `limit` bytes of it; nothing when it cannot be read or is larger.
  [[nodiscard]] std::optional<std::string> read_small(std::string_view name,
                                                      std::size_t limit) const;

 private:
  struct Handle;
  ZipArchive(std::unique_ptr<Handle> handle, InflationBound bound);

  std::unique_ptr<Handle> handle_;
  InflationBound bound_;
};

}  // namespace acfee
