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

// The system's reason in Chinese, for the errors a clerk meets opening and making files; the
// system's own words for any other.
std::string chinese_system_reason(int error) {
  switch (error) {
    case ENOENT:
      return "文件或文件夹不存在";
    case EACCES:
    case EPERM:
      return "没有访问权限，或文件正被其他程序打开";
    case EISDIR:
      return "这是一个文件夹";
    case ENOTDIR:
      return "路径中的某一级不是文件夹";
    case EROFS:
      return "所在的磁盘只读";
    case ENOSPC:
      return "磁盘空间已满";
    case ENAMETOOLONG:
      return "文件名太长";
    case EBUSY:
      return "文件正被其他程序使用";
    default:
      return std::strerror(error);
  }
}

// A problem with `file`, for the system's error number `error` (0: none known).
Problem file_problem(ProblemKind kind, const NamedFile& file, int error = 0) {
  Problem problem{kind};
  problem.file = file.name;
  problem.role = file.role;
  if (error != 0) {
    problem.reason = std::strerror(error);
    problem.reason_chinese = chinese_system_reason(error);
  }
  return problem;
}

// Why a file cannot be made at `file` (beside it when the output is renamed into place): the
// system's error number, or 0.
int cannot_make(const std::string& file, OutputWay way) {
  const std::filesystem::path path = path_from_utf8(file);
  if (way == OutputWay::at_its_name) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) return 0;
    errno = 0;
    std::FILE* made = open_file(path, "wb");
    if (made == nullptr) return errno != 0 ? errno : EIO;
    std::fclose(made);
    std::filesystem::remove(path, ignored);
    return 0;
  }
  OutputFile probe(path);
  errno = 0;
  std::FILE* made = open_file(probe.temporary(), "wb");
  if (made == nullptr) return errno != 0 ? errno : EIO;
  std::fclose(made);
  return 0;  // the probe's destructor removes it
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
  if (const int error = cannot_make(output.name, way); error != 0) {
    return file_problem(ProblemKind::output_cannot_be_made, output, error);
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
    return file_problem(ProblemKind::input_unreadable, input, EISDIR);
  }
  errno = 0;
  std::ifstream stream(path, std::ios::binary);
  if (!stream.is_open()) {
    return file_problem(ProblemKind::input_unreadable, input, errno);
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
