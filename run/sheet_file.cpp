#include "run/sheet_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "model/file_paths.h"

namespace acfee {

std::optional<std::string> write_text_file(const std::string& path, std::string_view text) {
  // stdio rather than a stream: errno tells the user why a write failed.
  const auto failure = [] { return std::optional<std::string>(std::strerror(errno)); };
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(open_file(path_from_utf8(path), "wb"),
                                                       &std::fclose);
  if (!file) return failure();
  // Nothing is removed after a failed write: the path may name a device or a link, not a file
  // of ours. The user is told instead.
  const auto cut_short = [&] { return *failure() + "; what was written is incomplete"; };
  if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) return cut_short();
  if (std::fflush(file.get()) != 0) return cut_short();
  if (std::fclose(file.release()) != 0) return cut_short();
  return std::nullopt;
}

}  // namespace acfee
