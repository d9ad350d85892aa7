#include "solartime/core/true_solar_time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/calendar_astro.h"
#include "platform/core/datetime.h"

namespace qv {
namespace {

// Noon at 120°E is 04:00 UT; Julian Day of 1970-01-01 00:00 UT.
constexpr double kNoonAt120EastUt = 4.0 / 24.0;
constexpr double kUnixEpochJd = 2440587.5;

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The correction counts its days by a rule of its own: every fourth year is
// a leap year except 1900 alone, so 2100 is one. Within the years anyone is
// born in it agrees with the Gregorian rule.
bool correction_leap_year(int year) { return year % 4 == 0 && year != 1900; }

}  // namespace

double round_half_away(double x) {
    double magnitude = std::fabs(x) + 1e-12;
    double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5) whole += 1.0;
    return x < 0 ? -whole : whole;
}

int equation_of_time_seconds(int year, int month, int day) {
    // The solar theory is only meaningful over historical dates; a year
    // beyond the program's dates takes the value of the nearest one, which
    // keeps the shift within its quarter hour.
    const int y = std::clamp(year, kFirstDateYear, kLastDateYear);
    const int m = std::clamp(month, 1, 12);
    // A day past the month's end (30 February) counts on into the next month.
    const int d = std::clamp(day, 1, 31);
    const double jd = kUnixEpochJd + static_cast<double>(days_from_civil(y, static_cast<unsigned>(m),
                                                                        static_cast<unsigned>(d))) +
                      kNoonAt120EastUt;
    return static_cast<int>(round_half_away(astro::equation_of_time_seconds(jd)));
}

double longitude_offset_seconds(float longitude) {
    double lon = static_cast<double>(longitude);
    if (lon - 120.0 >= -0.0000001) return round_half_away((lon - 120.0) * 240.0);
    return -round_half_away((120.0 - lon) * 240.0);
}

int correction_month_length(int year, int month) {
    if (month == 2 && correction_leap_year(year)) return 29;
    return kMonthLengths[month - 1];
}

void apply_true_solar_time(int& year, int& month, int& day, int& hour, int& minute,
                           float longitude) {
    const int entry_year = year;
    // The entry day's value, even when the shift lands on another day.
    const long long total = equation_of_time_seconds(year, month, day) +
                            static_cast<long long>(longitude_offset_seconds(longitude));
    const long long hours = total / 3600;  // truncates toward zero
    const long long minutes =
        static_cast<long long>(round_half_away(static_cast<double>(total - 3600 * hours) / 60.0));

    long long h = static_cast<long long>(hour) + hours;
    long long mi = static_cast<long long>(minute) + minutes;
    long long d = day;

    // One test per carry: out-of-range entries may stay out of range.
    if (mi >= 60) { mi -= 60; h += 1; }
    if (mi < 0) { mi += 60; h -= 1; }
    if (h >= 24) { h -= 24; d += 1; }
    if (h < 0) { h += 24; d -= 1; }
    if (d > correction_month_length(entry_year, month)) {
        d = 1;
        month += 1;
        if (month > 12) { month = 1; year += 1; }
    }
    if (d < 1) {
        month -= 1;
        if (month < 1) { month = 12; year -= 1; }
        d = correction_month_length(entry_year, month);
    }
    day = static_cast<int>(d);
    hour = static_cast<int>(h);
    minute = static_cast<int>(mi);
}

}  // namespace qv
