#include <benchmark/benchmark.h>

#include "platform/core/datetime.h"
#include "platform/core/text.h"

namespace {
void BM_SplitEveryDayOfTheRange(benchmark::State& state) {
    const double first = qv::make_date_time(1901, 2, 19).value;
    const double last = qv::make_date_time(2048, 12, 31).value;
    for (auto _ : state) {
        int sum = 0;
        for (double d = first; d <= last; d += 1.0) sum += qv::split(qv::DateTime(d + 0.5)).day;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SplitEveryDayOfTheRange);

void BM_TextMiddleMixed(benchmark::State& state) {
    const std::string t = "紫微庙  禄天机旺    权abc太阳陷";
    for (auto _ : state) benchmark::DoNotOptimize(qv::text_middle(t, 5, 8));
}
BENCHMARK(BM_TextMiddleMixed);
}  // namespace
