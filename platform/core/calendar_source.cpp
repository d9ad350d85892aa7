#include "platform/core/calendar_source.h"

#include <cmath>
#include <iterator>

#include "platform/core/calendar_astro.h"
#include "platform/core/datetime.h"

namespace qv {
namespace {

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// China standard time (UTC+8) seconds of a Universal Time Julian Day.
std::int64_t cst_seconds_of_jd(double jd) {
    return std::llround((jd - astro::kDateTimeEpochJd) * 86400.0 + 8 * 3600.0);
}

#include "platform/core/calendar_source_data.inc"

}  // namespace

CalendarSource computed_calendar_source() {
    CalendarSource s;
    for (int y = kTermFirstYear; y <= kTermLastYear; ++y)
        for (int n = 1; n <= 24; ++n) s.term_seconds.push_back(cst_seconds_of_jd(astro::solar_term_jd(y, n)));
    // From well before the 冬至 of 1900 to after that of 2050.
    double jd = astro::kDateTimeEpochJd + static_cast<double>(day_number(join(1900, 10, 1)));
    const double end = astro::kDateTimeEpochJd + static_cast<double>(day_number(join(2051, 3, 1)));
    while (jd < end) {
        const double nm = astro::new_moon_on_or_after(jd);
        s.new_moon_days.push_back(floor_div(cst_seconds_of_jd(nm), 86400));
        jd = nm + 1.0;
    }
    return s;
}

CalendarSource stored_calendar_source() {
    return CalendarSource{std::vector<std::int64_t>(std::begin(kTermSeconds), std::end(kTermSeconds)),
                          std::vector<std::int64_t>(std::begin(kNewMoonDays), std::end(kNewMoonDays))};
}

}  // namespace qv
