#include <benchmark/benchmark.h>

#include <variant>

#include "bench/snprintf_baseline.h"
#include "model/unit_prices.h"

namespace acfee {
namespace {

CostInputs example_plant() {
  CostInputs in;
  in.cooling_pump_kw = 30;
  in.chilled_pump_kw = 37;
  in.cooling_tower_kw = 11;
  in.chiller_input_kw = 200;
  in.power_price = 0.8;
  in.staff_wages = 24000;
  in.work_days = 30;
  in.operating_profit = 5000;
  in.makeup_water = 300;
  in.water_price = 3;
  in.depreciation = 10000;
  in.maintenance_fund = 3000;
  in.management_profit = 2000;
  in.chiller_output_kw = 700;
  in.served_area = 10000;
  in.metered_percent = 70;
  return in;
}

void BM_compute_unit_prices(benchmark::State& state) {
  CostInputs in = example_plant();
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    auto prices = compute_unit_prices(in);
    benchmark::DoNotOptimize(prices);
  }
}
BENCHMARK(BM_compute_unit_prices);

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
