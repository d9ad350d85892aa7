// The one place where the chart asks the calendar about a birth.
#include <cmath>

#include "ziwei/core/cast.h"

namespace qv::zw {
namespace {

// The calendar numbers pairs 1..60; a number outside wraps round the cycle.
GanZhi pillar(int number) { return GanZhi::from_index(number - 1); }

}  // namespace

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
    FourPillars numbers;
    if (!four_pillar_numbers(pillar_moment, numbers)) return std::nullopt;
    if (numbers.year < 1 || numbers.hour < 1) return std::nullopt;  // the calendar's "no pillars" answer
    b.pillars = {pillar(numbers.year), pillar(numbers.month), pillar(numbers.day), pillar(numbers.hour)};
    if (!solar_to_lunar(star_moment, b.lunar)) return std::nullopt;
    if (b.lunar.month < 1 || b.lunar.month > 12 || b.lunar.day < 1 || b.lunar.day > 30) return std::nullopt;
    return b;
}

}  // namespace qv::zw
