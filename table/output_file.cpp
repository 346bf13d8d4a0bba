/*
 * Reserves a randomly tagged name for the caller to write to, then either commit renames that file
 * or the destructor removes it.
 */
#include "table/output_file.h"

#include <random>
#include <system_error>

namespace acfee {

namespace {

std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  std::random_device random;
  const auto tag = std::uniform_int_distribution<unsigned long>(0, 0xFFFFFFFFUL)(random);
  std::filesystem::path name = target;
  name += ".part-" + std::to_string(tag);
  return name;
}

}  // namespace

// temporary_ is built from target_, so target_ must stay declared first.
OutputFile::OutputFile(std::filesystem::path target)
    : target_(std::move(target)), temporary_(temporary_beside(target_)) {}

OutputFile::~OutputFile() {
  if (committed_) return;
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

std::string OutputFile::commit() {
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) return "cannot write " + target_.string() + ": " + error.message();
  // Set only after a successful rename, so a failed one still gets cleaned up.
  committed_ = true;
  return {};
}

}  // namespace acfee
