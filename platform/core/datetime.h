#pragma once
// A moment as the count of days since 1899-12-30 00:00, the fraction being
// the time of day. Before the epoch the fraction still counts forward from
// midnight (-1.25 is 1899-12-29 06:00), so whole-day arithmetic on negative
// values must go through the helpers here, never through plain subtraction.
//
// Every helper is total. The supported range is 100-01-01 00:00:00 to
// 9999-12-31 23:59:59: a value beyond it (an infinity or any huge number)
// reads as the nearer end, a NaN reads as the zero moment 1899-12-30 00:00,
// and every DateTime a helper returns lies within the range.
#include <cstdint>
#include <string>

namespace qv {

struct DateTime {
    double value = 0.0;
    constexpr DateTime() = default;
    constexpr explicit DateTime(double v) : value(v) {}
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.value == b.value; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.value <=> b.value; }
};

inline constexpr double kMinDateTime = -657434.0;   // 100-01-01
inline constexpr double kMaxDateTime = 2958465.0;   // 9999-12-31
// The years of the supported range: a year outside them has no date here,
// so no birth, case or correction can be of it.
inline constexpr int kFirstDateYear = 100;
inline constexpr int kLastDateYear = 9999;
constexpr bool year_has_dates(long long year) { return year >= kFirstDateYear && year <= kLastDateYear; }

// A proleptic Gregorian date of any int year.
struct CivilDate {
    int year = 1970, month = 1, day = 1;
    // Year, then month, then day: the order of the days.
    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};
// Days since 1970-01-01 of a proleptic Gregorian date. A year beyond the
// int range is held at its ends; a month outside 1..12 carries into the
// year; a day counts on (or back) from the first of the month, so 30
// February is 1 or 2 March.
std::int64_t days_from_civil(std::int64_t y, int m, int d);
// The date of a day count; counts beyond +-730 000 000 000 days (about two
// billion years) are held there, so the year always fits an int.
CivilDate civil_from_days(std::int64_t z);
bool is_leap_year(int y);
// 28..31; 0 for a month outside 1..12.
int days_in_month(int y, int m);

// The broken-down form of a DateTime, rounded to the nearest second.
struct DateParts {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};
DateParts split(DateTime d);
// Exact conversion with no clamping of the parts: a month outside 1..12
// carries into the year, a day past the month's length counts on, a time
// past 24:00 carries into the next day. Parts that make a moment outside the
// supported range give its nearer end.
DateTime join(int y, int m, int d, int h = 0, int mi = 0, int s = 0);
// The start (00:00) of a date.
inline DateTime join(const CivilDate& d) { return join(d.year, d.month, d.day); }

// Each part clamped into its range, never carried (Feb 30 -> Feb 28/29).
DateTime make_date_time(int y, int m = 1, int d = 1, int h = 0, int mi = 0, int s = 0);

int year_of(DateTime d);
int month_of(DateTime d);
int day_of(DateTime d);
int hour_of(DateTime d);
int minute_of(DateTime d);
int second_of(DateTime d);
int weekday_of(DateTime d);  // 1 = Sunday .. 7 = Saturday

// The day number (the floor of the count, whatever the sign) and back.
std::int64_t day_number(DateTime d);
DateTime date_only(DateTime d);
double seconds_of_day(DateTime d);

enum class DateUnit { year = 1, quarter = 2, month = 3, week = 4, day = 5, hour = 6, minute = 7, second = 8 };
// n whole units for year, quarter and month (the day held to the new
// month's length), any n for the others. A NaN n adds nothing; a result
// beyond the supported range is held at its nearer end.
DateTime add_to_date(DateTime d, DateUnit unit, double n);
// d1 - d2 in whole units, truncated toward zero; always finite.
double date_difference(DateTime d1, DateTime d2, DateUnit unit);

DateTime now();

// The 1e-7 tolerance that comparisons of fractional numbers allow.
inline constexpr double kTolerance = 1e-7;
bool approx_equal(double a, double b);
bool approx_greater(double a, double b);
bool approx_less(double a, double b);

}  // namespace qv
