#include "platform/core/datetime.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

namespace qv {
namespace {
// 1899-12-30 as days since 1970-01-01.
constexpr std::int64_t kEpochOffset = -25569;
// The day numbers of 100-01-01 and 9999-12-31, and the last second of a day.
constexpr std::int64_t kFirstDay = static_cast<std::int64_t>(kMinDateTime);
constexpr std::int64_t kLastDay = static_cast<std::int64_t>(kMaxDateTime);
constexpr std::int64_t kLastSecond = 86399;
// Days from 1970 within which every year fits an int (about two billion years).
constexpr std::int64_t kCivilDayLimit = 365LL * 2'000'000'000LL;
// More months than the supported range spans, few enough to stay exact.
constexpr double kMonthLimit = 12.0 * 20'000.0;

int clamp_int(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Whole days and seconds into the day of a DateTime, rounded to the second
// and held in the supported range; a NaN reads as the zero moment.
void to_day_and_seconds(DateTime d, std::int64_t& day, std::int64_t& secs) {
    const double v = d.value;
    if (std::isnan(v)) {
        day = 0;
        secs = 0;
        return;
    }
    // Before the epoch the fraction counts forward, so the first day spans
    // (kFirstDay - 1, kFirstDay] and the last [kLastDay, kLastDay + 1).
    if (v <= static_cast<double>(kFirstDay - 1)) {
        day = kFirstDay;
        secs = 0;
        return;
    }
    if (v >= static_cast<double>(kLastDay + 1)) {
        day = kLastDay;
        secs = kLastSecond;
        return;
    }
    const double whole = std::trunc(v);
    std::int64_t s = std::llround(std::fabs(v - whole) * 86400.0);
    std::int64_t w = static_cast<std::int64_t>(whole);
    if (s >= 86400) {  // rounding reached the next midnight
        s -= 86400;
        w += 1;
    }
    if (w > kLastDay) {
        w = kLastDay;
        s = kLastSecond;
    }
    day = w;
    secs = s;
}

// The moment of a day number and seconds into it; seconds beyond the day
// carry into the days around it, and a moment outside the supported range
// is held at its ends.
DateTime from_day_and_seconds(std::int64_t day, double secs) {
    if (!std::isfinite(secs)) secs = 0;
    const double carry = std::floor(secs / 86400.0);
    secs -= carry * 86400.0;
    const double whole = static_cast<double>(day) + carry;
    if (whole < static_cast<double>(kFirstDay)) return DateTime(static_cast<double>(kFirstDay));
    if (whole > static_cast<double>(kLastDay) || (whole == static_cast<double>(kLastDay) && secs > kLastSecond))
        return DateTime(static_cast<double>(kLastDay) + static_cast<double>(kLastSecond) / 86400.0);
    const double frac = secs / 86400.0;
    return DateTime(whole >= 0 ? whole + frac : whole - frac);
}
}  // namespace

std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    y = std::clamp<std::int64_t>(y, INT_MIN, INT_MAX);
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
    z = std::clamp(z, -kCivilDayLimit, kCivilDayLimit);
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool is_leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    static constexpr int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return (m == 2 && is_leap_year(y)) ? 29 : len[m - 1];
}

DateParts split(DateTime d) {
    std::int64_t day, secs;
    to_day_and_seconds(d, day, secs);
    DateParts p;
    civil_from_days(day + kEpochOffset, p.year, p.month, p.day);
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>(secs / 60 % 60);
    p.second = static_cast<int>(secs % 60);
    return p;
}

DateTime join(int y, int m, int d, int h, int mi, int s) {
    const std::int64_t day = days_from_civil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - kEpochOffset;
    return from_day_and_seconds(day, h * 3600.0 + mi * 60.0 + s);
}

DateTime make_date_time(int y, int m, int d, int h, int mi, int s) {
    y = clamp_int(y, 100, 9999);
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

std::int64_t day_number(DateTime d) {
    std::int64_t day, secs;
    to_day_and_seconds(d, day, secs);
    return day;
}

int weekday_of(DateTime d) {
    // 1899-12-30 was a Saturday (7).
    std::int64_t n = day_number(d);
    std::int64_t r = ((n % 7) + 7) % 7;  // 0 -> Saturday
    return static_cast<int>((r + 6) % 7) + 1;
}

DateTime date_only(DateTime d) { return from_day_and_seconds(day_number(d), 0); }

double seconds_of_day(DateTime d) {
    std::int64_t day, secs;
    to_day_and_seconds(d, day, secs);
    return static_cast<double>(secs);
}

DateTime add_to_date(DateTime d, DateUnit unit, double n) {
    std::int64_t day, secs;
    to_day_and_seconds(d, day, secs);
    const DateTime from = from_day_and_seconds(day, static_cast<double>(secs));
    if (std::isnan(n)) return from;
    switch (unit) {
        case DateUnit::year:
        case DateUnit::quarter:
        case DateUnit::month: {
            const double per = unit == DateUnit::year ? 12 : unit == DateUnit::quarter ? 3 : 1;
            // Beyond the months the range spans every count ends at one of its ends.
            const auto months = static_cast<std::int64_t>(std::clamp(std::trunc(n) * per, -kMonthLimit, kMonthLimit));
            DateParts p = split(from);
            std::int64_t idx = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
            int y = static_cast<int>(idx >= 0 ? idx / 12 : (idx - 11) / 12);
            int m = static_cast<int>(idx - static_cast<std::int64_t>(y) * 12) + 1;
            int dd = std::min(p.day, days_in_month(y, m));
            return join(y, m, dd, p.hour, p.minute, p.second);
        }
        default: break;
    }
    double secs_per = unit == DateUnit::week ? 7 * 86400.0
                    : unit == DateUnit::day  ? 86400.0
                    : unit == DateUnit::hour ? 3600.0
                    : unit == DateUnit::minute ? 60.0 : 1.0;
    double total = static_cast<double>(day) * 86400.0 + static_cast<double>(secs) + n * secs_per;
    // Held a day beyond each end of the range, so a sum past it lands on
    // the nearer end and no count overflows.
    total = std::clamp(total, static_cast<double>(kFirstDay - 1) * 86400.0, static_cast<double>(kLastDay + 2) * 86400.0);
    const double nd = std::floor(total / 86400.0);
    return from_day_and_seconds(static_cast<std::int64_t>(nd), std::round(total - nd * 86400.0));
}

double date_difference(DateTime d1, DateTime d2, DateUnit unit) {
    auto linear = [](DateTime d) {
        std::int64_t day, secs;
        to_day_and_seconds(d, day, secs);
        return static_cast<double>(day) * 86400.0 + static_cast<double>(secs);
    };
    double diff = linear(d1) - linear(d2);
    switch (unit) {
        case DateUnit::second: return diff;
        case DateUnit::minute: return std::trunc(diff / 60.0);
        case DateUnit::hour: return std::trunc(diff / 3600.0);
        case DateUnit::day: return std::trunc(diff / 86400.0);
        case DateUnit::week: return std::trunc(diff / (7 * 86400.0));
        default: {
            DateParts a = split(d1), b = split(d2);
            double months = (a.year - b.year) * 12.0 + (a.month - b.month);
            if (unit == DateUnit::month) return months;
            if (unit == DateUnit::quarter) return std::trunc(months / 3.0);
            return a.year - b.year;
        }
    }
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
