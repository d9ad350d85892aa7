#include "platform/core/datetime.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

namespace qv {
namespace {
namespace ch = std::chrono;

// The day DateTime counts from, and the first and last days it may name.
constexpr ch::sys_days kEpoch = ch::year{1899} / ch::December / 30;
constexpr ch::sys_days kFirstDate = ch::year{kFirstDateYear} / ch::January / 1;
constexpr ch::sys_days kLastDate = ch::year{kLastDateYear} / ch::December / 31;
static_assert((kFirstDate - kEpoch).count() == static_cast<long long>(kMinDateTime));
static_assert((kLastDate - kEpoch).count() == static_cast<long long>(kMaxDateTime));

// kEpoch as days since 1970-01-01, and the day numbers of the range's ends.
constexpr std::int64_t kEpochOffset = kEpoch.time_since_epoch().count();
constexpr std::int64_t kFirstDay = (kFirstDate - kEpoch).count();
constexpr std::int64_t kLastDay = (kLastDate - kEpoch).count();
constexpr std::int64_t kSecondsPerDay = ch::seconds{ch::days{1}}.count();
constexpr std::int64_t kLastSecond = kSecondsPerDay - 1;
constexpr double kDaySeconds = static_cast<double>(kSecondsPerDay);
// The Gregorian calendar repeats every 400 years, 146 097 days. chrono's
// years reach only +-32767, so a date beyond them is reckoned within its
// 400-year cycle and the whole cycles are counted in days.
constexpr std::int64_t kCycleYears = 400;
constexpr std::int64_t kCycleDays = (ch::sys_days{ch::year{2000 + kCycleYears} / 1 / 1} -
                                     ch::sys_days{ch::year{2000} / 1 / 1}).count();
static_assert(kCycleDays == 146097);
// Days from 1970 within which every year fits an int (about two billion years).
constexpr std::int64_t kCivilDayLimit = 365LL * 2'000'000'000LL;
// More months than the supported range spans, few enough to stay exact and
// to keep every year inside chrono's range.
constexpr double kMonthLimit = 12.0 * 20'000.0;

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// A year of the same place in the 400-year cycle, inside chrono's range:
// it has the same leap days and month lengths.
ch::year cycle_year(std::int64_t y) { return ch::year{static_cast<int>(y - floor_div(y, kCycleYears) * kCycleYears)}; }

// The date of a day number of the supported range.
ch::year_month_day date_of_day(std::int64_t day) { return ch::year_month_day{kEpoch + ch::days{day}}; }

// The length of a unit of fixed length (week .. second).
double seconds_per(DateUnit unit) {
    const auto in_seconds = [](auto d) { return static_cast<double>(ch::duration_cast<ch::seconds>(d).count()); };
    switch (unit) {
        case DateUnit::week: return in_seconds(ch::weeks{1});
        case DateUnit::day: return in_seconds(ch::days{1});
        case DateUnit::hour: return in_seconds(ch::hours{1});
        case DateUnit::minute: return in_seconds(ch::minutes{1});
        default: return 1.0;
    }
}

int clamp_int(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// A DateTime as whole days since the epoch and whole seconds into that day.
struct DaySeconds {
    std::int64_t day = 0;
    std::int64_t seconds = 0;
};

// Rounded to the second and held in the supported range; a NaN reads as the
// zero moment.
DaySeconds day_seconds(DateTime d) {
    const double v = d.value;
    if (std::isnan(v)) return {0, 0};
    // Before the epoch the fraction counts forward, so the first day spans
    // (kFirstDay - 1, kFirstDay] and the last [kLastDay, kLastDay + 1).
    if (v <= static_cast<double>(kFirstDay - 1)) return {kFirstDay, 0};
    if (v >= static_cast<double>(kLastDay + 1)) return {kLastDay, kLastSecond};
    const double whole = std::trunc(v);
    std::int64_t s = std::llround(std::fabs(v - whole) * kDaySeconds);
    std::int64_t w = static_cast<std::int64_t>(whole);
    if (s >= kSecondsPerDay) {  // rounding reached the next midnight
        s -= kSecondsPerDay;
        w += 1;
    }
    if (w > kLastDay) return {kLastDay, kLastSecond};
    return {w, s};
}

// Seconds since the epoch, counted straight through the days.
double linear_seconds(DaySeconds t) { return static_cast<double>(t.day) * kDaySeconds + static_cast<double>(t.seconds); }

// The moment of a day number and seconds into it; seconds beyond the day
// carry into the days around it, and a moment outside the supported range
// is held at its ends.
DateTime from_day_and_seconds(std::int64_t day, double secs) {
    if (!std::isfinite(secs)) secs = 0;
    const double carry = std::floor(secs / kDaySeconds);
    secs -= carry * kDaySeconds;
    const double whole = static_cast<double>(day) + carry;
    if (whole < static_cast<double>(kFirstDay)) return DateTime(static_cast<double>(kFirstDay));
    if (whole > static_cast<double>(kLastDay) || (whole == static_cast<double>(kLastDay) && secs > kLastSecond))
        return DateTime(static_cast<double>(kLastDay) + static_cast<double>(kLastSecond) / kDaySeconds);
    const double frac = secs / kDaySeconds;
    return DateTime(whole >= 0 ? whole + frac : whole - frac);
}
}  // namespace

std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    y = std::clamp<std::int64_t>(y, INT_MIN, INT_MAX);
    // Months outside 1..12 carry into the year.
    const std::int64_t months = y * 12 + (static_cast<std::int64_t>(m) - 1);
    const std::int64_t year = floor_div(months, 12);
    const auto month = static_cast<unsigned>(months - year * 12 + 1);
    const ch::sys_days first{cycle_year(year) / ch::month{month} / 1};
    const std::int64_t cycles = floor_div(year, kCycleYears);
    return cycles * kCycleDays + first.time_since_epoch().count() + (static_cast<std::int64_t>(d) - 1);
}

CivilDate civil_from_days(std::int64_t z) {
    z = std::clamp(z, -kCivilDayLimit, kCivilDayLimit);
    const std::int64_t cycles = floor_div(z, kCycleDays);
    const ch::year_month_day date{ch::sys_days{ch::days{z - cycles * kCycleDays}}};
    return CivilDate{static_cast<int>(static_cast<int>(date.year()) + cycles * kCycleYears),
                     static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day()))};
}

bool is_leap_year(int y) { return cycle_year(y).is_leap(); }

int days_in_month(int y, int m) {
    if (m < 1 || m > 12) return 0;
    return static_cast<int>(static_cast<unsigned>((cycle_year(y) / ch::month{static_cast<unsigned>(m)} / ch::last).day()));
}

DateParts split(DateTime d) {
    const DaySeconds t = day_seconds(d);
    const ch::year_month_day date = date_of_day(t.day);
    DateParts p;
    p.year = static_cast<int>(date.year());
    p.month = static_cast<int>(static_cast<unsigned>(date.month()));
    p.day = static_cast<int>(static_cast<unsigned>(date.day()));
    const ch::hh_mm_ss<ch::seconds> clock{ch::seconds{t.seconds}};
    p.hour = static_cast<int>(clock.hours().count());
    p.minute = static_cast<int>(clock.minutes().count());
    p.second = static_cast<int>(clock.seconds().count());
    return p;
}

DateTime join(int y, int m, int d, int h, int mi, int s) {
    const std::int64_t day = days_from_civil(y, m, d) - kEpochOffset;
    return from_day_and_seconds(day, h * 3600.0 + mi * 60.0 + s);
}

DateTime make_date_time(int y, int m, int d, int h, int mi, int s) {
    y = clamp_int(y, kFirstDateYear, kLastDateYear);
    m = clamp_int(m, 1, 12);
    d = clamp_int(d, 1, days_in_month(y, m));
    return join(y, m, d, clamp_int(h, 0, 23), clamp_int(mi, 0, 59), clamp_int(s, 0, 59));
}

int year_of(DateTime d) { return split(d).year; }
int month_of(DateTime d) { return split(d).month; }
int day_of(DateTime d) { return split(d).day; }
int hour_of(DateTime d) { return split(d).hour; }
int minute_of(DateTime d) { return split(d).minute; }
int second_of(DateTime d) { return split(d).second; }

std::int64_t day_number(DateTime d) { return day_seconds(d).day; }

int weekday_of(DateTime d) {
    return static_cast<int>(ch::weekday{kEpoch + ch::days{day_number(d)}}.c_encoding()) + 1;
}

DateTime date_only(DateTime d) { return from_day_and_seconds(day_number(d), 0); }

double seconds_of_day(DateTime d) { return static_cast<double>(day_seconds(d).seconds); }

DateTime add_to_date(DateTime d, DateUnit unit, double n) {
    const DaySeconds t = day_seconds(d);
    const DateTime from = from_day_and_seconds(t.day, static_cast<double>(t.seconds));
    if (std::isnan(n)) return from;
    switch (unit) {
        case DateUnit::year:
        case DateUnit::quarter:
        case DateUnit::month: {
            const double per = unit == DateUnit::year ? 12 : unit == DateUnit::quarter ? 3 : 1;
            // Beyond the months the range spans every count ends at one of its ends.
            const auto months = static_cast<std::int64_t>(std::clamp(std::trunc(n) * per, -kMonthLimit, kMonthLimit));
            const DateParts p = split(from);
            const ch::year_month to = ch::year{p.year} / ch::month{static_cast<unsigned>(p.month)} + ch::months{months};
            const int y = static_cast<int>(to.year());
            const int m = static_cast<int>(static_cast<unsigned>(to.month()));
            return join(y, m, std::min(p.day, days_in_month(y, m)), p.hour, p.minute, p.second);
        }
        default: break;
    }
    double total = linear_seconds(t) + n * seconds_per(unit);
    // Held a day beyond each end of the range, so a sum past it lands on
    // the nearer end and no count overflows.
    total = std::clamp(total, static_cast<double>(kFirstDay - 1) * kDaySeconds,
                       static_cast<double>(kLastDay + 2) * kDaySeconds);
    const double nd = std::floor(total / kDaySeconds);
    return from_day_and_seconds(static_cast<std::int64_t>(nd), std::round(total - nd * kDaySeconds));
}

double date_difference(DateTime d1, DateTime d2, DateUnit unit) {
    switch (unit) {
        case DateUnit::year:
        case DateUnit::quarter:
        case DateUnit::month: {
            // Calendar months and years between the two dates, whatever their days.
            const DateParts a = split(d1), b = split(d2);
            const ch::year_month from = ch::year{b.year} / ch::month{static_cast<unsigned>(b.month)};
            const ch::year_month to = ch::year{a.year} / ch::month{static_cast<unsigned>(a.month)};
            if (unit == DateUnit::year) return static_cast<double>((to.year() - from.year()).count());
            const double months = static_cast<double>((to - from).count());
            return unit == DateUnit::month ? months : std::trunc(months / 3.0);
        }
        default: break;
    }
    const double diff = linear_seconds(day_seconds(d1)) - linear_seconds(day_seconds(d2));
    return unit == DateUnit::second ? diff : std::trunc(diff / seconds_per(unit));
}

DateTime now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return join(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59));
}

bool approx_equal(double a, double b) { return std::fabs(a - b) <= kTolerance; }
bool approx_greater(double a, double b) { return a - b > kTolerance; }
bool approx_less(double a, double b) { return a - b < -kTolerance; }

}  // namespace qv
