#include <benchmark/benchmark.h>

#include "ziwei/core/cast.h"

namespace {

using namespace qv;
using namespace qv::zw;

// A full chart from a known lunar birth: every stage, no calendar.
CalendarBasis full_chart_basis() {
    CalendarBasis b;
    b.lunar = LunarDate{1984, 5, 16, false};
    b.pillars = {GanZhi::from_index(0), GanZhi::from_index(6), GanZhi::from_index(19), GanZhi::from_index(0)};
    b.solar = DateParts{1984, 6, 15, 0, 30, 0};
    return b;
}

ChartInput full_chart_input() {
    ChartInput in;
    in.detail = ChartDetail::full;
    in.moment = join(1984, 6, 15, 0, 30);
    return in;
}

// Casting a full (level 3) chart, as 排盘 does it, over the chart on screen.
void BM_CastFullChart(benchmark::State& state) {
    const CalendarBasis basis = full_chart_basis();
    const ChartInput in = full_chart_input();
    Chart live;
    for (auto _ : state) {
        live = cast_chart_from(in, basis, ViewState{});
        benchmark::DoNotOptimize(live.stars[0]);
    }
}
BENCHMARK(BM_CastFullChart);

// The same with the calendar conversion of the birth moment included.
void BM_CastFullChartFromMoment(benchmark::State& state) {
    const ChartInput in = full_chart_input();
    if (!cast_chart(in, ViewState{})) {
        state.SkipWithError("the calendar cannot place the birth moment");
        return;
    }
    Chart live;
    for (auto _ : state) {
        std::optional<Chart> next = cast_chart(in, ViewState{});
        benchmark::DoNotOptimize(next.has_value());
        live = *next;
    }
}
BENCHMARK(BM_CastFullChartFromMoment);

// A full recast with a flow year and its decade in view, as the flow entry does.
void BM_RecastWithFlowYear(benchmark::State& state) {
    const CalendarBasis basis = full_chart_basis();
    const ChartInput in = full_chart_input();
    ViewState flow;
    flow.flow_year_palace = Branch::from_index(4);  // 辰
    flow.flow_year_stem = Stem::from_index(0);      // 甲辰
    flow.flow_figure = true;
    flow.flow_decade = 4;
    Chart live = cast_chart_from(in, basis, ViewState{});
    for (auto _ : state) {
        live = cast_chart_from(in, basis, flow);
        benchmark::DoNotOptimize(live.decade_palace);
    }
}
BENCHMARK(BM_RecastWithFlowYear);

}  // namespace
