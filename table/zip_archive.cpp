#include "table/zip_archive.h"

#include <unzip.h>

#include <algorithm>
#include <vector>

namespace acfee {

namespace {

// minizip's file functions over a std::istream: the archive is read through the stream the
// caller opened, and standard input's bytes never go to a temporary file.
std::istream& stream_of(voidpf stream) {
  return *static_cast<std::istream*>(stream);
}

voidpf ZCALLBACK open_stream(voidpf opaque, const void*, int mode) {
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  return opaque;
}

uLong ZCALLBACK read_stream(voidpf, voidpf stream, void* buffer, uLong size) {
  std::istream& in = stream_of(stream);
  in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
  const auto count = static_cast<uLong>(in.gcount());
  // A read past the end sets failbit, which would make every later seek fail too.
  if (!in.bad()) in.clear();
  return count;
}

uLong ZCALLBACK write_stream(voidpf, voidpf, const void*, uLong) {
  return 0;
}

ZPOS64_T ZCALLBACK tell_stream(voidpf, voidpf stream) {
  const auto at = stream_of(stream).tellg();
  return at < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(at);
}

long ZCALLBACK seek_stream(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  std::istream& in = stream_of(stream);
  if (in.bad()) return -1;
  in.clear();
  const auto off = static_cast<std::streamoff>(offset);
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      in.seekg(off, std::ios::beg);
      break;
    case ZLIB_FILEFUNC_SEEK_CUR:
      in.seekg(off, std::ios::cur);
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      in.seekg(off, std::ios::end);
      break;
    default:
      return -1;
  }
  return in.fail() ? -1 : 0;
}

int ZCALLBACK close_stream(voidpf, voidpf) {
  return 0;
}

int ZCALLBACK stream_error(voidpf, voidpf stream) {
  return stream_of(stream).bad() ? 1 : 0;
}

constexpr uLong encrypted_flag = 1;
constexpr uLong stored_method = 0;

// The workbook's part `name` damaged: `how` in English and Chinese.
TableError damaged(std::string_view name, const TableError& how) {
  const std::string part(name);
  return {"the workbook is damaged: its part " + part + " " + how.english,
          "工作簿已损坏：其部件 " + part + " " + how.chinese};
}

}  // namespace

struct ZipArchive::Handle {
  zlib_filefunc64_def functions{};
  unzFile file = nullptr;
  ~Handle() {
    if (file != nullptr) unzClose(file);
  }
};

ZipArchive::ZipArchive(std::unique_ptr<Handle> handle, InflationBound bound)
    : handle_(std::move(handle)), bound_(bound) {}

ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::open(std::istream& in, InflationBound bound) {
  auto handle = std::make_unique<Handle>();
  handle->functions = {open_stream, read_stream,  write_stream, tell_stream,
                       seek_stream, close_stream, stream_error, &in};
  handle->file = unzOpen2_64("", &handle->functions);
  if (handle->file == nullptr) return nullptr;
  // Finding a part walks the whole directory; a workbook has some dozens of entries.
  constexpr ZPOS64_T max_entries = 100000;
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(handle->file, &global) != UNZ_OK || global.number_entry > max_entries) {
    return nullptr;
  }
  return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(handle), bound));
}

bool ZipArchive::has(std::string_view name) const {
  constexpr int any_case = 2;
  return unzLocateFile(handle_->file, std::string(name).c_str(), any_case) == UNZ_OK;
}

std::optional<TableError> ZipArchive::read(std::string_view name, const Consumer& consume,
                                           std::uint64_t limit) const {
  unzFile file = handle_->file;
  const std::string part(name);
  if (!has(name)) return TableError{"the workbook has no part " + part, "工作簿缺少部件 " + part};
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return damaged(
        name, {"has no readable entry in the archive's directory", "在压缩包目录中没有可读的条目"});
  }
  if ((info.flag & encrypted_flag) != 0) {
    return TableError{"the workbook's part " + part + " is encrypted",
                      "工作簿的部件 " + part + " 已加密"};
  }
  if (info.compression_method != stored_method && info.compression_method != Z_DEFLATED) {
    const std::string method = std::to_string(info.compression_method);
    return TableError{"the workbook's part " + part +
                          " is compressed by a method other than deflate (" + method + ")",
                      "工作簿的部件 " + part + " 以 deflate 以外的方法压缩（" + method + "）"};
  }
  const std::uint64_t size = info.uncompressed_size;
  const bool beyond_ratio =
      size > bound_.min_bounded_size && size / bound_.max_inflation > info.compressed_size;
  if (size > std::min(limit, bound_.max_entry_size) || beyond_ratio) {
    const std::string from = std::to_string(info.compressed_size);
    const std::string to = std::to_string(size);
    return TableError{"the workbook's part " + part + " would inflate from " + from + " to " + to +
                          " bytes, more than a workbook's part may; refused as a ZIP bomb",
                      "工作簿的部件 " + part + " 解压后将从 " + from + " 字节变为 " + to +
                          " 字节，超出工作簿部件的上限；作为 ZIP 炸弹拒绝读取"};
  }
  if (unzOpenCurrentFile(file) != UNZ_OK) return damaged(name, {"cannot be opened", "无法打开"});
  // minizip never inflates past the size the directory gives, so that size is the bound
  // checked above; a stream that ends short of it fails the size check below.
  std::vector<char> buffer(64 * 1024);
  std::uint64_t total = 0;
  for (;;) {
    const int count = unzReadCurrentFile(file, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (count < 0) {
      unzCloseCurrentFile(file);
      const std::string code = std::to_string(count);
      return damaged(name, {"does not inflate (" + code + ")", "无法解压（" + code + "）"});
    }
    if (count == 0) break;
    total += static_cast<std::uint64_t>(count);
    if (!consume(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) {
      unzCloseCurrentFile(file);
      return std::nullopt;
    }
  }
  const int closed = unzCloseCurrentFile(file);
  if (total != size) {
    const std::string read = std::to_string(total);
    const std::string whole = std::to_string(size);
    return damaged(name, {"ends after " + read + " of its " + whole + " bytes",
                          "只有 " + read + " 字节，不足应有的 " + whole + " 字节"});
  }
  if (closed == UNZ_CRCERROR) return damaged(name, {"fails its CRC check", "未通过 CRC 校验"});
  if (closed != UNZ_OK) return damaged(name, {"cannot be read to its end", "无法读到末尾"});
  return std::nullopt;
}

std::optional<std::string> ZipArchive::read_small(std::string_view name, std::size_t limit) const {
  std::string text;
  bool too_large = false;
  const auto error = read(
      name,
      [&](std::string_view piece) {
        too_large = text.size() + piece.size() > limit;
        if (!too_large) text.append(piece);
        return !too_large;
      },
      limit);
  if (error || too_large) return std::nullopt;
  return text;
}

}  // namespace acfee
