#include "run/file_rules.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/file_paths.h"
#include "table/output_file.h"

namespace acfee {

namespace {

Problem file_problem(ProblemKind kind, const NamedFile& file, std::string reason = {}) {
  Problem problem{kind};
  problem.file = file.name;
  problem.role = file.role;
  problem.reason = std::move(reason);
  return problem;
}

// Why a file cannot be made at `file` (beside it when the output is renamed into place), or "".
std::string cannot_make(const std::string& file, OutputWay way) {
  const std::filesystem::path path = path_from_utf8(file);
  if (way == OutputWay::at_its_name) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) return {};
    errno = 0;
    std::FILE* made = open_file(path, "wb");
    if (made == nullptr) return std::strerror(errno);
    std::fclose(made);
    std::filesystem::remove(path, ignored);
    return {};
  }
  OutputFile probe(path);
  errno = 0;
  std::FILE* made = open_file(probe.temporary(), "wb");
  if (made == nullptr) return std::strerror(errno);
  std::fclose(made);
  return {};  // the probe's destructor removes it
}

std::optional<Problem> check_output(std::span<const NamedFile> inputs, const NamedFile& output,
                                    OutputWay way) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path_from_utf8(output.name), ignored)) {
    return file_problem(ProblemKind::output_is_folder, output);
  }
  for (const NamedFile& input : inputs) {
    if (input.name.empty() || input.name == "-" || !same_file(input.name, output.name)) continue;
    Problem problem = file_problem(ProblemKind::output_is_input, output);
    problem.other = input.name;
    problem.other_role = input.role;
    return problem;
  }
  if (std::string why = cannot_make(output.name, way); !why.empty()) {
    return file_problem(ProblemKind::output_cannot_be_made, output, std::move(why));
  }
  return std::nullopt;
}

}  // namespace

bool same_file(const std::string& first, const std::string& second) {
  namespace fs = std::filesystem;
  const fs::path a = path_from_utf8(first);
  const fs::path b = path_from_utf8(second);
  std::error_code error;
  if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
  // Made absolute first: of a relative name none of which exists, weakly_canonical keeps it
  // relative, so "x.csv" and "./x.csv" would differ.
  const fs::path left = fs::weakly_canonical(fs::absolute(a, error), error);
  if (error) return false;
  const fs::path right = fs::weakly_canonical(fs::absolute(b, error), error);
  return !error && left == right;
}

std::variant<std::ifstream, Problem> open_input(const NamedFile& input) {
  const std::filesystem::path path = path_from_utf8(input.name);
  std::error_code not_a_folder;
  if (std::filesystem::is_directory(path, not_a_folder)) {
    return file_problem(ProblemKind::input_unreadable, input, std::strerror(EISDIR));
  }
  errno = 0;
  std::ifstream stream(path, std::ios::binary);
  if (!stream.is_open()) {
    return file_problem(ProblemKind::input_unreadable, input,
                        errno != 0 ? std::strerror(errno) : "");
  }
  return stream;
}

std::optional<Problem> check_outputs(std::span<const NamedFile> inputs,
                                     std::span<const NamedFile> outputs, OutputWay way) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (outputs[j].name != outputs[i].name && !same_file(outputs[j].name, outputs[i].name)) {
        continue;
      }
      Problem problem = file_problem(ProblemKind::outputs_clash, outputs[j]);
      problem.other_role = outputs[i].role;
      return problem;
    }
  }
  for (const NamedFile& output : outputs) {
    if (auto problem = check_output(inputs, output, way)) return problem;
  }
  return std::nullopt;
}

std::optional<Problem> check_template_output(const NamedFile& output, bool force) {
  if (auto problem = check_outputs({}, std::span(&output, 1))) return problem;
  std::error_code error;
  if (force || !std::filesystem::exists(path_from_utf8(output.name), error)) return std::nullopt;
  Problem problem{ProblemKind::output_exists};
  problem.file = output.name;
  problem.role = output.role;
  return problem;
}

std::optional<Problem> open_elsewhere(const NamedFile& input) {
  if (input.name.empty() || input.name == "-") return std::nullopt;
  const std::filesystem::path path = path_from_utf8(input.name);
  const std::u8string name = path.filename().u8string();
  if (name.empty()) return std::nullopt;
  // Excel shortens a long name by its first two characters (not bytes: a Chinese character is
  // three); either form may be there.
  std::vector<std::u8string> locks{u8".~lock." + name + u8"#", u8"~$" + name};
  std::size_t second = 0;
  for (int characters = 0; characters < 2 && second < name.size(); ++characters) {
    do {
      ++second;
    } while (second < name.size() && (static_cast<unsigned char>(name[second]) & 0xC0) == 0x80);
  }
  // Only a name whose stem keeps a character is shortened so ("~$.csv" would stand for any).
  const std::size_t extension = name.rfind(u8'.');
  if (second < std::min(extension, name.size())) locks.push_back(u8"~$" + name.substr(second));
  for (const std::u8string& lock : locks) {
    std::error_code error;
    const std::filesystem::path beside = path.parent_path() / std::filesystem::path(lock);
    if (!std::filesystem::exists(beside, error)) continue;
    Problem note{ProblemKind::input_open_elsewhere};
    note.file = input.name;
    note.role = input.role;
    const std::u8string shown = beside.u8string();
    note.other = std::string(shown.begin(), shown.end());
    return note;
  }
  return std::nullopt;
}

}  // namespace acfee
