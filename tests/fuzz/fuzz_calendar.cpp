// The calendar service and the date helpers at any moment: any double as a
// DateTime (NaN, infinities and values far outside the range included), any
// lunar date, any year and term.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

// libFuzzer calls this once before the first input, so fuzz::warm_up_calendar runs a single time
// rather than once per input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::warm_up_calendar();
    return 0;
}

// The provider hands out bytes in the order of these calls, so reordering or adding a Consume call
// changes what every saved corpus input decodes to.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Half the inputs stay near the calendar's range, where the tables are.
    const double v = in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(-1000.0, 60000.0)
                                      : in.ConsumeFloatingPoint<double>();
    const DateTime d(v);
    const double n = in.ConsumeFloatingPoint<double>();
    // Only the integers 1 to 8 are cast to DateUnit, so the unit is drawn from that range alone.
    const auto unit = static_cast<DateUnit>(in.ConsumeIntegralInRange<int>(1, 8));
    // The C++ remainder keeps the sign of the dividend, so the year stays strictly between -3000
    // and 3000; for example, -7001 % 3000 gives -1001. Month and day reach two values past each
    // end of their usual ranges, so bad lunar dates are asked too.
    const LunarDate asked{in.ConsumeIntegral<int>() % 3000, in.ConsumeIntegralInRange<int>(-2, 14),
                          in.ConsumeIntegralInRange<int>(-2, 33), in.ConsumeBool()};
    const int year = in.ConsumeIntegral<int>();
    const int term = in.ConsumeIntegral<int>();
    const std::string pair = in.ConsumeRemainingBytesAsString();

    // The helpers answer inside the supported range.
    const DateParts p = split(d);
    // The check holds for every double, including NaN, infinities and values far out of range, so
    // split must always answer with a moment in years 100 to 9999.
    fuzz::check(p.year >= 100 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
                    p.day <= days_in_month(p.year, p.month) && p.hour >= 0 && p.hour <= 23 && p.minute >= 0 &&
                    p.minute <= 59 && p.second >= 0 && p.second <= 59,
                "split out of range");
    fuzz::check(weekday_of(d) >= 1 && weekday_of(d) <= 7, "weekday out of range");
    const DateTime added = add_to_date(d, unit, n);
    fuzz::check(std::isfinite(added.value), "add_to_date not finite");
    fuzz::check(std::isfinite(date_difference(d, added, unit)), "date_difference not finite");
    (void)to_text(d);
    (void)date_only(d);
    (void)seconds_of_day(d);

    // A solar day the calendar knows goes there and back.
    if (const std::optional<LunarDate> lunar = solar_to_lunar(d)) {
        const std::optional<DateTime> back = lunar_to_solar(*lunar);
        fuzz::check(back.has_value(), "a lunar date the calendar gave has no solar day");
        // The lunar date carries no time of day, so the way back is compared with the start of the
        // day rather than with d itself.
        fuzz::check(back == date_only(d), "solar to lunar and back moves the day");
        if (const std::optional<int> day_term = solar_term_on_lunar_date(*lunar))
            fuzz::check(!solar_term_name(*day_term).empty(), "a term number without a name");
        (void)lunar_month_name(lunar->month, lunar->leap);
        (void)lunar_day_name(lunar->day);
    }
    // Pillars exactly on the days the calendar knows.
    const std::optional<FourPillars> pillars = four_pillars(d);
    if (pillars) {
        // Pillars are accepted only on days that the lunar conversion also knows.
        fuzz::check(solar_to_lunar(d).has_value(), "pillars for a day the calendar does not know");
        // Each pillar name must be six bytes long, which is two characters of three bytes each in
        // UTF-8.
        for (const GanZhi g : {pillars->year, pillars->month, pillars->day, pillars->hour})
            fuzz::check(g.name().size() == 6, "a pair without a two-character name");
    }

    // The asked date may name a month or day that does not exist. Only a date that lunar_to_solar
    // accepts must come back with the same year, month and day.
    if (const std::optional<DateTime> solar = lunar_to_solar(asked)) {
        const std::optional<LunarDate> round = solar_to_lunar(*solar);
        fuzz::check(round.has_value(), "a solar day the calendar gave has no lunar date");
        fuzz::check(round && round->year == asked.year && round->month == asked.month && round->day == asked.day,
                    "lunar to solar and back changes the date");
    }
    (void)leap_month_of(asked.year);
    (void)lunar_month_days(asked.year, asked.month, asked.leap);
    (void)solar_term_on_lunar_date(asked);
    (void)lunar_month_name(asked.month, asked.leap);
    (void)lunar_day_name(asked.day);
    (void)solar_term_moment(year, term);
    (void)solar_term_name(term);
    // The leftover bytes are tried as a pair name, and nayin is reached only when from_name
    // accepts them.
    if (const std::optional<GanZhi> g = GanZhi::from_name(pair)) (void)g->nayin();
    return 0;
}
