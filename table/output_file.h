#pragma once
// An output file written beside its final name and renamed onto it only when complete, so a
// failed or interrupted run never leaves a partial table under that name.

#include <filesystem>
#include <string>

namespace acfee {

class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Where to write: a new name in the target's directory, in ASCII letters whatever the
  // target's name, so a library that opens files by a narrow name can open it too.
  [[nodiscard]] const std::filesystem::path& temporary() const { return temporary_; }
  // Makes the temporary file, empty, so a folder that is not there or cannot be written shows
  // before any work is done. Returns why it failed, or "" on success.
  std::string create();
  // Renames the temporary file onto the target. Returns why it failed, or "" on success.
  std::string commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  bool committed_ = false;
};

}  // namespace acfee
