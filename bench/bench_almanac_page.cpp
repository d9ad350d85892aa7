// One full refresh of the almanac page's content: the day view, the month
// grid and both day filters, as a date change computes them.
#include <benchmark/benchmark.h>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/day_view.h"
#include "almanac/core/month_grid.h"
#include "almanac/core/nine_stars.h"
#include "platform/core/calendar.h"

#include <vector>

namespace {

void BM_AlmanacPageRefresh(benchmark::State& state) {
    const int year = 2025, month = 3, day = 15;
    qv::DayViewInput in;
    in.year = year;
    in.month = month;
    in.day = day;
    in.hour = 12;
    in.minute = 30;
    in.lunar = qv::solar_to_lunar(qv::join(year, month, day)).value_or(qv::LunarDate{});
    in.lunar_month_name = qv::lunar_month_name(in.lunar.month, in.lunar.leap);
    in.lunar_day_name = qv::lunar_day_name(in.lunar.day);
    const qv::DayAlmanac& table = qv::day_almanac();
    for (auto _ : state) {
        qv::DayView view = qv::compute_day_view(in, table);
        auto cells = qv::month_grid_days(year, month);
        auto stars = qv::compute_month_day_stars(qv::join(year, month, 1), qv::days_in_month(year, month));
        auto lucky = qv::lucky_star_days(stars);
        auto hits = qv::activity_days(year, month, "动土", table);
        benchmark::DoNotOptimize(view);
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(lucky);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_AlmanacPageRefresh);

// One day's content alone (pillars, sound elements, stars, mansions, hours,
// officer, gods and activities), for the days of one year in turn.
void BM_AlmanacDayContent(benchmark::State& state) {
    std::vector<qv::DayViewInput> days;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= qv::days_in_month(2025, m); ++d) {
            qv::DayViewInput in;
            in.year = 2025;
            in.month = m;
            in.day = d;
            in.hour = 12;
            in.minute = 30;
            in.lunar = qv::solar_to_lunar(qv::join(2025, m, d)).value_or(qv::LunarDate{});
            in.lunar_month_name = qv::lunar_month_name(in.lunar.month, in.lunar.leap);
            in.lunar_day_name = qv::lunar_day_name(in.lunar.day);
            days.push_back(in);
        }
    const qv::DayAlmanac& table = qv::day_almanac();
    std::size_t i = 0;
    for (auto _ : state) {
        qv::DayView view = qv::compute_day_view(days[i], table);
        benchmark::DoNotOptimize(view);
        i = (i + 1) % days.size();
    }
}
BENCHMARK(BM_AlmanacDayContent);

}  // namespace
