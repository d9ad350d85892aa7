#pragma once
// Casting a chart: the calendar basis of the birth, then the stages in the
// order cast_chart runs them. A cast builds a new Chart from nothing, so no
// star of an earlier cast can be left in it; options come in through the
// ChartInput and the ViewState, never from the window.
#include <array>
#include <optional>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "ziwei/core/chart.h"

namespace qv::zw {

// What the calendar says of the birth moment: the pillars of the moment, the
// lunar date of the star moment (the next day for a 23:xx birth unless the
// 子 hour is split) and the Gregorian fields.
struct CalendarBasis {
    std::array<GanZhi, 4> pillars{};  // year, month, day, hour
    LunarDate lunar;
    DateParts solar;
};
// None when the moment lies outside the calendar's days (kCalendarFirstDay
// 00:00 .. kCalendarLastDay 23:59) or
// the calendar cannot give its pillars or lunar date.
std::optional<CalendarBasis> calendar_basis(const ChartInput& in);

// Why cast_chart gives no chart for an input.
enum class CastRefusal {
    outside_calendar,
    // A birth from 23:00 on the calendar's last day, the 子 hour not split:
    // its stars stand on the next day, which the calendar does not have.
    star_day_past_calendar,
};
CastRefusal cast_refusal(const ChartInput& in);

// The whole cast; none when the calendar cannot place the birth moment.
std::optional<Chart> cast_chart(const ChartInput& in, const ViewState& view);
// The cast from an already known calendar basis: cast_chart is
// calendar_basis followed by this. The levels stop early: minimal after the
// major stars, simple after the common minor stars, common after the other
// minor stars; every level then annotates.
Chart cast_chart_from(const ChartInput& in, const CalendarBasis& basis, const ViewState& view);

// The stages, in order. Each writes its part of the chart being built.
// 1. Palace stems, 命宫 and the palace roles, 身宫, bureau, decades, 命主 and
//    身主, and the palace of the viewed decade.
void lay_out_palaces(const ChartInput& in, const CalendarBasis& basis, const ViewState& view, Chart& c);
// 2. 紫微 and 天府 series and the twelve auxiliary stars.
void place_major_stars(Chart& c);
// 3. From the simple level: 红鸾 .. 解神, 天空 and the 旬空 pair.
void place_common_minor_stars(Chart& c);
// 4. From the common level: 天官 .. 天寿 (天伤/天使 by input.tianshang_by_yinyang).
void place_other_minor_stars(Chart& c);
// 5. Full level only: the three twelve-god series, palace roles, flow months,
//    flow-year and decade stars.
void place_twelve_gods_and_flows(const ViewState& view, Chart& c);
// 6. Life stages, brightness and the four transformations.
void annotate_stars(const ViewState& view, Chart& c);

}  // namespace qv::zw
