#pragma once
// The stages of one cast, in the order compute_chart runs them. Each stage
// reads what the earlier ones wrote into the ChartState; options come in
// through the ChartInput, never from the window.
#include "platform/core/calendar.h"
#include "ziwei/core/chart_state.h"

namespace qv::zw {

// Runs the stages below in order. False when the calendar cannot place the
// birth moment: then neither the chart nor the view has been touched.
// The levels stop early: 0 after the major stars, 1 after the common minor
// stars, 2 after the other minor stars; every level then annotates and
// distributes.
bool compute_chart(const ChartInput& in, ViewState& view, ChartState& s);

// What the calendar says of the birth moment: the pillars of the moment, the
// lunar date of the star moment (the next day for a 23:xx birth unless the
// 子 hour is split) and the Gregorian fields.
struct CalendarBasis {
    FourPillars pillars;
    LunarDate lunar;
    DateParts solar;
};
// False when the moment lies outside 1901-02-19 00:00 .. 2048-12-31 23:59 or
// the calendar cannot give its pillars or lunar date.
bool calendar_basis(const ChartInput& in, CalendarBasis& out);
// The whole cast from an already known calendar basis (pillars.hour gives
// the hour branch, lunar the year, month and day). compute_chart is
// calendar_basis followed by this.
void compute_chart_from(const ChartInput& in, const CalendarBasis& basis, ViewState& view, ChartState& s);

// 1. Moments and calendar, reset of the chart tables, palace stems, 命宫 and
//    palace names, 身宫, bureau, decades, 命主 and 身主, and decade_palace
//    derived from view.flow_decade. False (nothing written) when refused;
//    lay_out_palaces is the part after the calendar.
bool cast_basis(const ChartInput& in, ViewState& view, ChartState& s);
void lay_out_palaces(const ChartInput& in, const CalendarBasis& basis, ViewState& view, ChartState& s);
// 2. 紫微 and 天府 series and the twelve auxiliary stars (StarIds 1..26).
void place_major_stars(const ChartInput& in, const ViewState& view, ChartState& s);
// 3. Level 1 and up: StarIds 27..31 and 63..65.
void place_common_minor_stars(const ChartInput& in, const ViewState& view, ChartState& s);
// 4. Level 2 and up: StarIds 32..62 (天伤/天使 by in.tianshang_by_yinyang).
void place_other_minor_stars(const ChartInput& in, const ViewState& view, ChartState& s);
// 5. Level 3 only: the three twelve-god series, palace roles, flow months,
//    flow-year and decade stars (may set view.decade_palace).
void place_twelve_gods_and_flows(const ChartInput& in, ViewState& view, ChartState& s);
// 6. Life stages, brightness and the four transformations.
void annotate_stars(const ChartInput& in, const ViewState& view, ChartState& s);
// 7. Star texts into the palace cells (and palace_overflow when crowded).
void distribute_stars(const ChartInput& in, const ViewState& view, ChartState& s);

}  // namespace qv::zw
