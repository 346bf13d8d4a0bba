// carry_check [STRIDE] [THREADS]: the carry against glibc over the finite float32 values.
//
// For every STRIDE-th float32 bit pattern (all 2^32 with stride 1) that is finite, the value is
// taken as a double x and carried() must give the very double that glibc's correctly rounded
// strtod reads from snprintf("%.14e", x), and carrying that result again must change nothing.
// Doubles are compared bit for bit. The one exception is the sign of zero: number_text writes
// -0.0 as "0", so the carry of either zero is +0.0, while strtod keeps the "-" of
// "-0.00000000000000e+00"; the expected double of a zero is therefore +0.0.
//
// Prints the count checked, the first disagreements and the time taken; exits 1 on any
// disagreement, 2 on a bad argument.

#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/carry.h"

namespace {

constexpr std::uint64_t pattern_count = std::uint64_t{1} << 32;
constexpr std::uint64_t chunk_size = std::uint64_t{1} << 16;  // indices a thread takes at a time
constexpr std::size_t disagreements_kept = 10;

struct Disagreement {
  std::uint32_t pattern = 0;
  double x = 0;
  double expected = 0;
  double carried = 0;
  double carried_twice = 0;
};

// What glibc makes of x written with 15 significant digits, the sign of zero aside.
double expected_carry(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", x);
  const double read = std::strtod(text, nullptr);
  return read == 0 ? 0.0 : read;
}

bool same_double(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::optional<Disagreement> check_pattern(std::uint32_t pattern) {
  const double x = std::bit_cast<float>(pattern);
  const double expected = expected_carry(x);
  const double once = acfee::carried(x);
  if (same_double(once, expected)) {
    const double twice = acfee::carried(once);
    if (same_double(twice, once)) return std::nullopt;
    return Disagreement{pattern, x, expected, once, twice};
  }
  return Disagreement{pattern, x, expected, once, acfee::carried(once)};
}

class Run {
 public:
  explicit Run(std::uint64_t stride)
      : stride_(stride), index_count_((pattern_count - 1) / stride + 1) {}

  void work() {
    std::uint64_t checked = 0;
    for (;;) {
      const std::uint64_t begin = next_index_.fetch_add(chunk_size);
      if (begin >= index_count_) break;
      const std::uint64_t end = std::min(begin + chunk_size, index_count_);
      for (std::uint64_t i = begin; i < end; ++i) {
        const auto pattern = static_cast<std::uint32_t>(i * stride_);
        if (!std::isfinite(std::bit_cast<float>(pattern))) continue;
        ++checked;
        if (auto found = check_pattern(pattern)) record(*found);
      }
      done_indices_ += end - begin;
    }
    checked_ += checked;
  }

  // A line now and then while the threads work, so a long run shows it is alive.
  void report_progress_until_done() const {
    using namespace std::chrono_literals;
    auto last = std::chrono::steady_clock::now();
    while (done_indices_.load() < index_count_) {
      std::this_thread::sleep_for(50ms);
      if (std::chrono::steady_clock::now() - last < 10s) continue;
      last = std::chrono::steady_clock::now();
      std::fprintf(
          stderr, "carry-check: %.1f%% done\n",
          100.0 * static_cast<double>(done_indices_.load()) / static_cast<double>(index_count_));
    }
  }

  [[nodiscard]] std::uint64_t checked() const { return checked_.load(); }
  [[nodiscard]] std::uint64_t disagreement_count() const { return disagreement_count_.load(); }
  [[nodiscard]] const std::vector<Disagreement>& first_disagreements() const { return kept_; }

 private:
  void record(const Disagreement& found) {
    ++disagreement_count_;
    const std::lock_guard lock(mutex_);
    if (kept_.size() < disagreements_kept) kept_.push_back(found);
  }

  const std::uint64_t stride_;
  const std::uint64_t index_count_;  // bit patterns 0, stride, 2 * stride, ... below 2^32
  std::atomic<std::uint64_t> next_index_{0};
  std::atomic<std::uint64_t> done_indices_{0};
  std::atomic<std::uint64_t> checked_{0};
  std::atomic<std::uint64_t> disagreement_count_{0};
  std::mutex mutex_;
  std::vector<Disagreement> kept_;
};

std::optional<std::uint64_t> positive_argument(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const auto stride = positive_argument(argc > 1 ? argv[1] : "1");
  const auto threads = positive_argument(
      argc > 2 ? argv[2] : std::to_string(std::max(1u, std::thread::hardware_concurrency())));
  if (argc > 3 || !stride || !threads || *stride >= pattern_count) {
    std::fprintf(stderr, "usage: carry_check [STRIDE (1 to 2^32-1)] [THREADS]\n");
    return 2;
  }
  std::printf("carry-check: float32 bit patterns at stride %llu, %llu threads\n",
              static_cast<unsigned long long>(*stride), static_cast<unsigned long long>(*threads));
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  Run run(*stride);
  std::vector<std::jthread> workers;
  for (std::uint64_t t = 0; t < *threads; ++t) workers.emplace_back([&run] { run.work(); });
  run.report_progress_until_done();
  workers.clear();  // joins
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  for (const Disagreement& d : run.first_disagreements()) {
    std::printf("disagreement: pattern 0x%08x x %.17g expected %.17g carried %.17g again %.17g\n",
                d.pattern, d.x, d.expected, d.carried, d.carried_twice);
  }
  std::printf("checked %llu finite values, %llu disagreements, %.1f s\n",
              static_cast<unsigned long long>(run.checked()),
              static_cast<unsigned long long>(run.disagreement_count()), seconds.count());
  return run.disagreement_count() == 0 ? 0 : 1;
}
