// One whole four-pillars report, from the panel's texts to the formatted runs.
#include <benchmark/benchmark.h>

#include "bazi/core/pillar_report.h"
#include "platform/core/settings.h"

namespace {

void BM_FourPillarsReport(benchmark::State& state) {
    qv::BaziBirthInput in;
    in.year = "1994", in.month = "12", in.day = "6", in.hour = "23", in.minute = "30";
    const qv::ReportNotice notice{qv::messaging_contact(), qv::site_address()};
    for (auto _ : state) {
        qv::BaziReport r = qv::build_pillar_report(in, qv::service_calendar(), notice);
        benchmark::DoNotOptimize(r.runs.data());
    }
}
BENCHMARK(BM_FourPillarsReport);

}  // namespace
