// The one place where the chart asks the calendar about a birth.
#include <cmath>

#include "ziwei/core/cast.h"

namespace qv::zw {
std::optional<CalendarBasis> calendar_basis(const ChartInput& in) {
    const double v = in.moment.value;
    if (!std::isfinite(v) || v < kMinDateTime || v > kMaxDateTime + 1) return std::nullopt;
    CalendarBasis b;
    b.solar = split(in.moment);
    const DateParts& p = b.solar;
    // The calendar's range, its first day 00:00 to its last day 23:59.
    const CivilDate date{p.year, p.month, p.day};
    if (date < kCalendarFirstDay || date > kCalendarLastDay) return std::nullopt;
    const DateTime pillar_moment = join(p.year, p.month, p.day, p.hour, p.minute);
    // Without the early/late split the whole 子 hour from 23:00 takes the
    // lunar date of the next day.
    DateTime star_moment = pillar_moment;
    if (!in.split_zi_hour && p.hour == 23) star_moment = add_to_date(pillar_moment, DateUnit::day, 1);
    const std::optional<FourPillars> pillars = four_pillars(pillar_moment);
    if (!pillars) return std::nullopt;
    const std::optional<LunarDate> lunar = solar_to_lunar(star_moment);
    if (!lunar) return std::nullopt;
    // From 23:00 the calendar gives the next day's pillar. Split into an
    // early and a late 子 hour, the late half keeps the day of its date, as
    // its stars do.
    const GanZhi day = in.split_zi_hour && p.hour == 23 ? pillars->day.next(-1) : pillars->day;
    b.pillars = {pillars->year, pillars->month, day, pillars->hour};
    b.lunar = *lunar;
    if (b.lunar.month < 1 || b.lunar.month > 12 || b.lunar.day < 1 || b.lunar.day > 30) return std::nullopt;
    return b;
}

CastRefusal cast_refusal(const ChartInput& in) {
    const DateParts p = split(in.moment);
    const bool last_day = CivilDate{p.year, p.month, p.day} == kCalendarLastDay;
    return last_day && p.hour == 23 && !in.split_zi_hour ? CastRefusal::star_day_past_calendar
                                                          : CastRefusal::outside_calendar;
}

}  // namespace qv::zw
