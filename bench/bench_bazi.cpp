// One whole four-pillars report, from the panel's texts to the formatted runs.
#include <benchmark/benchmark.h>

#include "bazi/core/pillar_report.h"
#include "platform/core/name_tables.h"

namespace {

void BM_FourPillarsReport(benchmark::State& state) {
    qv::create_name_tables();
    qv::assign_name_tables();
    qv::BaziBirthInput in;
    in.year = "1994", in.month = "12", in.day = "6", in.hour = "23", in.minute = "30";
    qv::TextBuilder builder;
    for (auto _ : state) {
        qv::BaziReport r = qv::build_pillar_report(in, qv::name_tables(), qv::service_calendar(), builder);
        benchmark::DoNotOptimize(r.runs.data());
    }
    qv::release_name_tables();
}
BENCHMARK(BM_FourPillarsReport);

}  // namespace
