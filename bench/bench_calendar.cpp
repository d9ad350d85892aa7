#include <benchmark/benchmark.h>

#include "platform/core/calendar.h"
#include "platform/core/calendar_astro.h"
#include "platform/core/calendar_source.h"

namespace {

void BM_SolarToLunarEveryDayOfTheRange(benchmark::State& state) {
    const double first = qv::join(1901, 2, 19).value;
    const double last = qv::join(2048, 12, 31).value;
    // The tables are built once, outside the loop.
    benchmark::DoNotOptimize(qv::solar_to_lunar(qv::DateTime(first)));
    for (auto _ : state) {
        long sum = 0;
        for (double d = first; d <= last; d += 1.0)
            sum += qv::solar_to_lunar(qv::DateTime(d + 0.5)).value_or(qv::LunarDate{}).day;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SolarToLunarEveryDayOfTheRange)->Unit(benchmark::kMillisecond);

// The astronomy behind the tables: all 24 term moments of one year.
void BM_TwentyFourTermMomentsComputed(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= 24; ++n) sum += qv::astro::solar_term_jd(2024, n);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TwentyFourTermMomentsComputed)->Unit(benchmark::kMicrosecond);

// What callers pay: the same 24 moments from the table.
void BM_TwentyFourTermMomentsLookedUp(benchmark::State& state) {
    benchmark::DoNotOptimize(qv::solar_term_moment(2024, 1));
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= 24; ++n) sum += qv::solar_term_moment(2024, n).value_or(qv::DateTime{}).value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TwentyFourTermMomentsLookedUp);

// The calendar's first use: its lookup tables built from the generated
// table of term moments and new moon days.
void BM_CalendarFirstUse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qv::build_calendar_tables(qv::stored_calendar_source()));
}
BENCHMARK(BM_CalendarFirstUse)->Unit(benchmark::kMillisecond);

// The same tables with every term moment and new moon computed from the
// astronomy, as the generator (and the check of its table) does.
void BM_CalendarTablesFromAstronomy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qv::build_calendar_tables(qv::computed_calendar_source()));
}
BENCHMARK(BM_CalendarTablesFromAstronomy)->Unit(benchmark::kMillisecond);

}  // namespace
