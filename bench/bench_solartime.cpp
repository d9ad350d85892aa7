#include <benchmark/benchmark.h>

#include <string>

#include "solartime/core/calibration.h"
#include "solartime/core/city_db.h"
#include "solartime/core/true_solar_time.h"

namespace {
// The city check opens the database, queries and closes it on every
// keystroke; this is what one keystroke costs with the shipped table.
void BM_CityCheckOneKeystroke(benchmark::State& state) {
    const std::string path = qv::CityDatabase::beside_program().path();
    const char* cities[] = {"北", "北京", "北京市", "乌鲁木齐", "注意"};
    int i = 0;
    for (auto _ : state) {
        qv::CityLookup l = qv::find_city(path, cities[i++ % 5]);
        benchmark::DoNotOptimize(l.status);
    }
}
BENCHMARK(BM_CityCheckOneKeystroke);

void BM_CorrectEveryDayOfAYear(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                int y = 2000, mo = m, dd = d, h = 0, mi = 5;
                qv::apply_true_solar_time(y, mo, dd, h, mi, 116.4f);
                sum += mi;
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CorrectEveryDayOfAYear);

void BM_GregorianCalibration(benchmark::State& state) {
    const std::string path = qv::CityDatabase::beside_program().path();
    const qv::PanelMoment panel{"2000", "3", "1", "0", "5", true, false};
    for (auto _ : state) benchmark::DoNotOptimize(qv::calibrate_panel(panel, "上海", path).corrected());
}
BENCHMARK(BM_GregorianCalibration);
}  // namespace
