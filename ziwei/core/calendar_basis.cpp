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
    // The calendar's range, 1901-02-19 00:00 .. 2048-12-31 23:59.
    const long long ymd = p.year * 10000LL + p.month * 100 + p.day;
    if (ymd < 19010219 || ymd > 20481231) return std::nullopt;
    const DateTime pillar_moment = join(p.year, p.month, p.day, p.hour, p.minute);
    // Without the early/late split the whole 子 hour from 23:00 takes the
    // lunar date of the next day.
    DateTime star_moment = pillar_moment;
    if (!in.split_zi_hour && p.hour == 23) star_moment = add_to_date(pillar_moment, DateUnit::day, 1);
    const std::optional<FourPillars> pillars = four_pillars(pillar_moment);
    if (!pillars) return std::nullopt;
    const std::optional<LunarDate> lunar = solar_to_lunar(star_moment);
    if (!lunar) return std::nullopt;
    b.pillars = {pillars->year, pillars->month, pillars->day, pillars->hour};
    b.lunar = *lunar;
    if (b.lunar.month < 1 || b.lunar.month > 12 || b.lunar.day < 1 || b.lunar.day > 30) return std::nullopt;
    return b;
}

}  // namespace qv::zw
