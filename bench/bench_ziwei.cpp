#include <benchmark/benchmark.h>

#include "ziwei/core/stages.h"

namespace {

using namespace qv;
using namespace qv::zw;

// A full chart from a known lunar birth: every stage, no calendar.
CalendarBasis full_chart_basis() {
    CalendarBasis b;
    b.lunar = LunarDate{1984, 5, 16, false};
    // 甲子 庚午 癸未 甲子.
    b.pillars = FourPillars{GanZhi::from_index(0), GanZhi::from_index(6), GanZhi::from_index(19), GanZhi::from_index(0)};
    b.solar = DateParts{1984, 6, 15, 0, 30, 0};
    return b;
}

ChartInput full_chart_input() {
    ChartInput in;
    in.detail = kDetailFull;
    in.moment = join(1984, 6, 15, 0, 30);
    return in;
}

// Casting a full (level 3) chart, as 排盘 does it: on a scratch copy of the
// previous chart so that a refusal would change nothing.
void BM_CastFullChart(benchmark::State& state) {
    const CalendarBasis basis = full_chart_basis();
    const ChartInput in = full_chart_input();
    ChartState live;
    for (auto _ : state) {
        ChartState next = live;
        ViewState view;
        compute_chart_from(in, basis, view, next);
        live = std::move(next);
        benchmark::DoNotOptimize(live.palace_cells(2, 4).data());
    }
}
BENCHMARK(BM_CastFullChart);

// The same with the calendar conversion of the birth moment included.
void BM_CastFullChartFromMoment(benchmark::State& state) {
    const ChartInput in = full_chart_input();
    ChartState live;
    {
        ViewState probe;
        ChartState scratch;
        if (!compute_chart(in, probe, scratch)) {
            state.SkipWithError("the calendar cannot place the birth moment");
            return;
        }
    }
    for (auto _ : state) {
        ChartState next = live;
        ViewState view;
        benchmark::DoNotOptimize(compute_chart(in, view, next));
        live = std::move(next);
    }
}
BENCHMARK(BM_CastFullChartFromMoment);

// A full recast with a flow year and its decade in view, as the flow entry does.
void BM_RecastWithFlowYear(benchmark::State& state) {
    const CalendarBasis basis = full_chart_basis();
    const ChartInput in = full_chart_input();
    ChartState live;
    ViewState plain;
    compute_chart_from(in, basis, plain, live);
    ViewState flow;
    flow.flow_year_palace = 5 + 1;  // 辰
    flow.flow_year_stem = 1;        // 甲辰
    flow.flow_decade = 4;
    for (auto _ : state) {
        ChartState next = live;
        ViewState view = flow;
        compute_chart_from(in, basis, view, next);
        live = std::move(next);
        benchmark::DoNotOptimize(view.decade_palace);
    }
}
BENCHMARK(BM_RecastWithFlowYear);

}  // namespace
