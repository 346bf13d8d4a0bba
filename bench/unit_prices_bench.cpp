#include <benchmark/benchmark.h>

#include <variant>

#include "bench/snprintf_baseline.h"
#include "model/unit_prices.h"
#include "tests/model/example_plant.h"

namespace acfee {
namespace {

void BM_compute_unit_prices(benchmark::State& state) {
  CostInputs in = example_plant();
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    auto prices = compute_unit_prices(in);
    benchmark::DoNotOptimize(prices);
  }
}
BENCHMARK(BM_compute_unit_prices);

// The same calculation with every carry through number_text and leading_number: the ratio of
// BM_compute_unit_prices to this one, in the same run, is what the binary carry buys.
void BM_compute_unit_prices_text_carried(benchmark::State& state) {
  CostInputs in = example_plant();
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    auto prices = compute_unit_prices_text_carried(in);
    benchmark::DoNotOptimize(prices);
  }
}
BENCHMARK(BM_compute_unit_prices_text_carried);

void BM_unit_prices_snprintf_baseline(benchmark::State& state) {
  CostInputs in = example_plant();
  // A baseline that computed something else would compare nothing.
  const auto model = std::get<UnitPrices>(compute_unit_prices(in));
  const auto baseline = bench::snprintf_unit_prices(in);
  if (baseline.usage_fee != model.usage_fee || baseline.base_fee != model.base_fee) {
    state.SkipWithError("the baseline disagrees with compute_unit_prices");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    auto prices = bench::snprintf_unit_prices(in);
    benchmark::DoNotOptimize(prices);
  }
}
BENCHMARK(BM_unit_prices_snprintf_baseline);

}  // namespace
}  // namespace acfee
