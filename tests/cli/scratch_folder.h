#pragma once
// A test's own folder under the system's temporary one, removed at the end: the files a run reads
// and writes, named (as UTF-8 text, as a run is given them), written and read back whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "model/file_paths.h"

namespace acfee::testing {

class ScratchFolder : public ::testing::Test {
 protected:
  explicit ScratchFolder(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() / (prefix_ + std::to_string(random()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  [[nodiscard]] std::string path(const std::string& name) const {
    const std::u8string utf8 = (dir_ / path_from_utf8(name)).u8string();
    return {utf8.begin(), utf8.end()};
  }
  void write(const std::string& name, std::string_view text) const {
    std::ofstream(dir_ / path_from_utf8(name), std::ios::binary) << text;
  }
  [[nodiscard]] std::string read(const std::string& name) const {
    std::ifstream in(dir_ / path_from_utf8(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path dir_;

 private:
  std::string prefix_;
};

}  // namespace acfee::testing
