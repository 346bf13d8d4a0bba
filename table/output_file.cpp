#include "table/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "model/file_paths.h"

namespace acfee {

namespace {

std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  std::random_device random;
  const auto tag = std::uniform_int_distribution<unsigned long>(0, 0xFFFFFFFFUL)(random);
  char name[32];
  std::snprintf(name, sizeof name, ".acfee-%08lx.part", tag);
  return target.parent_path() / name;
}

std::string cannot_write(const std::filesystem::path& target, const std::string& reason) {
  return "cannot write " + utf8_of(target) + ": " + reason;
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

std::string OutputFile::create() {
  errno = 0;
  std::FILE* file = open_file(temporary_, "wb");
  if (file == nullptr) return cannot_write(target_, std::strerror(errno));
  if (std::fclose(file) != 0) return cannot_write(target_, std::strerror(errno));
  return {};
}

std::string OutputFile::commit() {
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) return cannot_write(target_, error.message());
  committed_ = true;
  return {};
}

}  // namespace acfee
