// Any argument vector for acfee-calc, run in process: the exit status is 0 to 3 and nothing
// crashes; whenever --json takes effect (the options parse), standard output holds exactly one
// JSON object on one line, "accepted" false exactly on a rejection, finite fees on success;
// without it, a run that gives no figures says why on standard error.
//
// The input is the arguments after the program name, separated by NUL bytes (no argument can
// hold one).
//
// acfee-calc has options that name files to read or write. A fuzzed argument must never reach
// a real file, so every run happens inside a scratch folder of its own, emptied after each run,
// and the arguments are rewritten so that no name can leave it: "/" and "\" become "_" (no
// absolute path, no "../x"), and a name that is "." or ".." (alone or after "--option=")
// becomes "_". Other arguments starting with "." stay as they are: ".5" is a number a user
// types, and a file ".x" is as harmless inside the folder as "x". Standard input is /dev/null,
// so an option reading "-" cannot wait for a terminal. The working folder is the scratch folder
// only while the program runs: libFuzzer's own relative paths (corpus, artifacts) keep meaning
// what they meant.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/acfee_calc.h"
#include "cli/request.h"
#include "fuzz/fuzz_input.h"

namespace {

using acfee::fuzz::require;
namespace fs = std::filesystem;

struct Scratch {
  fs::path folder;
  int home = -1;  // the working folder libFuzzer started in
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

void remove_scratch_folder() {
  std::error_code ignored;
  fs::remove_all(scratch().folder, ignored);
}

std::string confined(std::string argument) {
  for (char& c : argument) {
    if (c == '/' || c == '\\') c = '_';
  }
  const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
  const std::size_t name_start = equals == std::string::npos ? 0 : equals + 1;
  const std::string_view name = std::string_view(argument).substr(name_start);
  if (name == "." || name == "..") argument.replace(name_start, std::string::npos, "_");
  return argument;
}

struct Run {
  int status = -1;
  std::string out, err;
};

Run run_in_scratch(const std::vector<const char*>& argv) {
  require(chdir(scratch().folder.c_str()) == 0);
  std::ostringstream out, err;
  const int status =
      acfee::run_acfee_calc(static_cast<int>(argv.size()), argv.data(), std::cin, out, err);
  require(fchdir(scratch().home) == 0);
  for (const auto& entry : fs::directory_iterator(scratch().folder)) fs::remove_all(entry.path());
  return {status, out.str(), err.str()};
}

// Whether the options parse, and with --json in effect: the same parse the run itself makes,
// skipped when no argument can be that flag.
bool json_in_effect(const std::vector<const char*>& argv) {
  if (std::none_of(argv.begin() + 1, argv.end(),
                   [](std::string_view arg) { return arg.starts_with("--json"); })) {
    return false;
  }
  std::ostringstream out, err;
  const auto parsed =
      acfee::parse_command_line(static_cast<int>(argv.size()), argv.data(), out, err);
  return parsed.request && parsed.request->json;
}

bool is_one_json_object(const Run& run) {
  if (run.out.empty() || run.out.find('\n') != run.out.size() - 1) return false;
  const auto json = nlohmann::json::parse(run.out, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object() || !json.contains("accepted") || !json["accepted"].is_boolean()) {
    return false;
  }
  if (json["accepted"].get<bool>() != (run.status != acfee::exit_rejected)) return false;
  switch (run.status) {
    case acfee::exit_success:
      return json["usage_fee"].is_number() && json["base_fee"].is_number();
    case acfee::exit_rejected:
      return json["message"].is_string();
    case acfee::exit_no_result:
      return json["error"].is_string();
    default:
      return false;  // a usage error is reported on standard error only
  }
}

bool holds(const Run& run, bool json) {
  if (run.status < acfee::exit_success || run.status > acfee::exit_no_result) return false;
  if (json) return is_one_json_object(run);
  // A run that ends without the figures says why on standard error.
  return run.status == acfee::exit_success || !run.err.empty();
}

void report(const std::vector<std::string>& args, const Run& run) {
  std::cerr << "acfee-calc";
  for (const std::string& arg : args) std::cerr << " '" << arg << "'";
  std::cerr << "\nexit status " << run.status << "\nstdout: " << run.out << "\nstderr: " << run.err
            << '\n';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (fs::temp_directory_path() / "acfee-cli-fuzz.XXXXXX").string();
  require(mkdtemp(folder.data()) != nullptr);
  scratch().folder = folder;
  scratch().home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  require(scratch().home >= 0);
  std::atexit(remove_scratch_folder);
  require(std::freopen("/dev/null", "r", stdin) != nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size > 0) args = acfee::fuzz::split(acfee::fuzz::as_text(data, size), '\0');
  for (std::string& arg : args) arg = confined(std::move(arg));
  std::vector<const char*> argv{"acfee-calc"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());

  const Run run = run_in_scratch(argv);
  if (!holds(run, json_in_effect(argv))) {
    report(args, run);
    std::abort();
  }
  return 0;
}
