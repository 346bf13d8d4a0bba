// startup_bench [REPETITIONS]: starts the wizard (up to the notice page's first paint) and the
// reference program (one window of that size, one line of Chinese text in the same font) in
// turns, REPETITIONS times each (default 31), and prints for each the median time from process
// start to first paint and the median resident memory then, and the wizard's ratios to the
// reference. Both programs are timed the same way: from just before posix_spawn to the line each
// prints from its first paint (see first_paint.h). Without a display it runs them offscreen.
//
// startup_bench REPETITIONS LAUNCHER WIZARD REFERENCE: the same with other builds of the two
// programs, each started as LAUNCHER PROGRAM; the Windows builds under wine, for example:
//   startup_bench 1 windows/run-under-wine build/windows/bench/startup/startup_wizard.exe
//     build/windows/bench/startup/startup_reference.exe   (one line)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
  double milliseconds = 0;
  long resident_kib = 0;
};

// Runs `program` (through `launcher` unless it is empty) and waits for its "painted KIB" line;
// nullopt when it ends without one.
std::optional<Start> start_once(const std::string& launcher, const std::string& program) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  // The platform's chatter on standard error would bury the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);

  std::vector<char*> argv;
  if (!launcher.empty()) argv.push_back(const_cast<char*>(launcher.c_str()));
  argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    return std::nullopt;
  }

  std::string line;
  char c = 0;
  while (read(pipe_ends[0], &c, 1) == 1 && c != '\n') line += c;
  const auto end = std::chrono::steady_clock::now();
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);

  long kib = 0;
  if (std::sscanf(line.c_str(), "painted %ld", &kib) != 1) return std::nullopt;
  return Start{std::chrono::duration<double, std::milli>(end - begin).count(), kib};
}

template <class T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 31;
  if (repetitions < 1 || (argc != 1 && argc != 2 && argc != 5)) {
    std::fprintf(stderr,
                 "usage: startup_bench [REPETITIONS [LAUNCHER WIZARD REFERENCE]]   (REPETITIONS a "
                 "whole number, at least 1)\n");
    return 1;
  }
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

  const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string launcher = argc == 5 ? argv[2] : "";
  const std::array<std::string, 2> programs =
      argc == 5 ? std::array<std::string, 2>{argv[3], argv[4]}
                : std::array<std::string, 2>{(here / "startup_wizard").string(),
                                             (here / "startup_reference").string()};
  std::array<std::vector<double>, 2> times;
  std::array<std::vector<long>, 2> memory;
  for (int i = 0; i < repetitions; ++i) {
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t which = (k + static_cast<std::size_t>(i)) % 2;  // alternate who goes first
      const std::optional<Start> start = start_once(launcher, programs[which]);
      if (!start) {
        std::fprintf(stderr, "startup_bench: %s did not report its first paint\n",
                     programs[which].c_str());
        return 1;
      }
      times[which].push_back(start->milliseconds);
      memory[which].push_back(start->resident_kib);
    }
  }

  const double wizard_ms = median(times[0]), reference_ms = median(times[1]);
  const long wizard_kib = median(memory[0]), reference_kib = median(memory[1]);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  std::printf("platform %s%s, %d starts each, medians\n",
              platform ? platform : "default, DISPLAY=", platform ? "" : (display ? display : ""),
              repetitions);
  std::printf("%-10s %9s %12s\n", "", "ms", "RSS KiB");
  std::printf("%-10s %9.1f %12ld\n", "wizard", wizard_ms, wizard_kib);
  std::printf("%-10s %9.1f %12ld\n", "reference", reference_ms, reference_kib);
  std::printf("%-10s %9.2f %12.2f\n", "ratio", wizard_ms / reference_ms,
              static_cast<double>(wizard_kib) / static_cast<double>(reference_kib));
  return 0;
}
