/*
 * Times the model's number conversions beside C library versions of the same work. Each pair of
 * benchmarks sends the same six values or six texts through one conversion, by way of over_values
 * or over_texts, so the two rates can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/snprintf_baseline.h"
#include "model/numbers.h"

namespace acfee {
namespace {

// Values and texts of the kind the calculations carry and the pages hold.
const std::array<double, 6> kValues = {0.6523,  62.1182857142857, 326.15 * 0.3, 23482.800000000003,
                                       2.0 / 3, 1234567.891};
// The numbers of kValues at 15 significant digits, so 23482.800000000003 stands here as 23482.8.
// The fifth has leading spaces, so blanks before a number are part of the timed input.
const std::array<std::string, 6> kTexts = {"0.6523",  "62.1182857142857",    "97.845",
                                           "23482.8", "  0.666666666666667", "1234567.891"};

template <class F>
void over_values(benchmark::State& state, F f) {
  for (auto _ : state) {
    for (const double x : kValues) {
      auto result = f(x);
      // Keeps the optimizer from dropping a conversion whose result nobody reads.
      benchmark::DoNotOptimize(result);
    }
  }
  // Six conversions per iteration: 1000 iterations count as 6000 items, so the rate is per
  // conversion, not per pass.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues.size()));
}

template <class F>
void over_texts(benchmark::State& state, F f) {
  for (auto _ : state) {
    for (const auto& text : kTexts) {
      auto result = f(text);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kTexts.size()));
}

void BM_number_text(benchmark::State& state) {
  over_values(state, number_text);
}
BENCHMARK(BM_number_text);

void BM_number_text_snprintf_baseline(benchmark::State& state) {
  over_values(state, bench::snprintf_number_text);
}
BENCHMARK(BM_number_text_snprintf_baseline);

void BM_leading_number(benchmark::State& state) {
  over_texts(state, [](const std::string& t) { return leading_number(t); });
}
BENCHMARK(BM_leading_number);

void BM_leading_number_strtod_baseline(benchmark::State& state) {
  over_texts(state, bench::strtod_number);
}
BENCHMARK(BM_leading_number_strtod_baseline);

void BM_format_price(benchmark::State& state) {
  over_values(state, format_price);
}
BENCHMARK(BM_format_price);

void BM_format_price_snprintf_baseline(benchmark::State& state) {
  over_values(state, bench::snprintf_format_price);
}
BENCHMARK(BM_format_price_snprintf_baseline);

}  // namespace
}  // namespace acfee
