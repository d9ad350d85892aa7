// A second, coarser reckoning of the calendar's astronomy, written apart from
// it: the Sun from the abridged Earth series, new moons from the older
// mean-lunation formula counted from 1900, ΔT from decade values. Each term
// moment and each new moon of the range must agree with the calendar within
// what these methods can tell; where a new moon lies too near midnight for
// them to settle the day, the calendar's choice is pinned below with its
// reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/calendar.h"
#include "platform/core/calendar_astro.h"

namespace qv {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kEpochJd = 2415018.5;  // 1899-12-30 00:00

double jd_of(int y, int m, int d) {
    const int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365.0 * yy + yy / 4 - yy / 100 + yy / 400 - 32045 - 0.5;
}

double jd_of(DateTime t) { return kEpochJd + static_cast<double>(day_number(t)) + seconds_of_day(t) / 86400.0; }

std::string text_of_jd(double jd) {
    // Before 1899-12-30 a DateTime counts the time of day forward from a negative day.
    const double v = jd - kEpochJd, day = std::floor(v);
    const DateParts q = split(DateTime(day >= 0 ? v : day - (v - day)));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", q.year, q.month, q.day, q.hour, q.minute,
                  q.second);
    return buf;
}

// ΔT (seconds) at the start of each decade, 1880 .. 2080: measured values,
// then the usual long-range prediction.
double delta_t(double jd) {
    static const double kDecades[] = {-5.4, -5.9, -2.7, 10.4, 21.2, 24.0, 24.4, 29.1, 33.2, 40.2, 50.5,
                                      56.9, 63.8, 66.1, 69.4, 71.0, 78.0, 93.0, 114.0, 135.0, 157.0};
    const double year = 2000.0 + (jd - 2451545.0) / 365.25;
    const double x = std::fmin(std::fmax((year - 1880.0) / 10.0, 0.0), 19.999);
    const int i = static_cast<int>(x);
    return kDecades[i] + (kDecades[i + 1] - kDecades[i]) * (x - i);
}

// ---- the Sun ---------------------------------------------------------------

struct Term {
    double a, b, c;
};
// The larger terms of the Earth's longitude series (1e-8 rad).
const Term kL0[] = {{175347046, 0, 0},
                    {3341656, 4.6692568, 6283.0758500},
                    {34894, 4.62610, 12566.15170},
                    {3497, 2.7441, 5753.3849},
                    {3418, 2.8289, 3.5231},
                    {3136, 3.6277, 77713.7715},
                    {2676, 4.4181, 7860.4194},
                    {2343, 6.1352, 3930.2097},
                    {1324, 0.7425, 11506.7698},
                    {1273, 2.0371, 529.6910},
                    {1199, 1.1096, 1577.3435},
                    {990, 5.233, 5884.927},
                    {902, 2.045, 26.298},
                    {857, 3.508, 398.149},
                    {780, 1.179, 5223.694},
                    {753, 2.533, 5507.553},
                    {505, 4.583, 18849.228},
                    {492, 4.205, 775.523},
                    {357, 2.920, 0.067},
                    {317, 5.849, 11790.629},
                    {284, 1.899, 796.298},
                    {271, 0.315, 10977.079},
                    {243, 0.345, 5486.778},
                    {206, 4.806, 2544.314},
                    {205, 1.869, 5573.143},
                    {202, 2.458, 6069.777},
                    {156, 0.833, 213.299},
                    {132, 3.411, 2942.463},
                    {126, 1.083, 20.775},
                    {115, 0.645, 0.980},
                    {103, 0.636, 4694.003},
                    {102, 0.976, 15720.839},
                    {102, 4.267, 7.114},
                    {99, 6.21, 2146.17},
                    {98, 0.68, 155.42},
                    {86, 5.98, 161000.69},
                    {85, 1.30, 6275.96},
                    {85, 3.67, 71430.70},
                    {80, 1.81, 17260.15}};
const Term kL1[] = {{628331966747, 0, 0}, {206059, 2.678235, 6283.07585}, {4303, 2.6351, 12566.1517},
                    {425, 1.590, 3.523},  {119, 5.796, 26.298},          {109, 2.966, 1577.344},
                    {93, 2.59, 18849.23}, {72, 1.14, 529.69},            {68, 1.87, 398.15},
                    {67, 4.41, 5507.55},  {59, 2.89, 5223.69},           {56, 2.17, 155.42},
                    {45, 0.40, 796.30},   {36, 0.47, 775.52},            {29, 2.65, 7.11},
                    {21, 5.34, 0.98},     {19, 1.85, 5486.78},           {19, 4.97, 213.30},
                    {17, 2.99, 6275.96},  {16, 0.03, 2544.31}};
const Term kL2[] = {{52919, 0, 0},       {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
                    {16, 5.19, 26.30},   {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
                    {7, 0.83, 775.52},   {5, 4.66, 1577.34}};
const Term kL3[] = {{289, 5.844, 6283.076}, {35, 0, 0}, {17, 5.49, 12566.15}, {3, 5.20, 155.42}};
const Term kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}};
const Term kL5[] = {{1, 3.14, 0}};

template <std::size_t N>
double sum(const Term (&terms)[N], double t) {
    double s = 0;
    for (const Term& x : terms) s += x.a * std::cos(x.b + x.c * t);
    return s;
}

// Apparent longitude of the Sun (degrees) at a dynamical-time Julian Day.
double sun_longitude(double jde) {
    const double t = (jde - 2451545.0) / 365250.0, T = 10.0 * t;
    const double l =
        (sum(kL0, t) + t * (sum(kL1, t) + t * (sum(kL2, t) + t * (sum(kL3, t) + t * (sum(kL4, t) + t * sum(kL5, t)))))) *
        1e-8;
    const double m = (357.52911 + 35999.05029 * T) * kRad;
    const double r = 1.000140 - 0.016708 * std::cos(m) - 0.000139 * std::cos(2 * m);
    const double node = (125.04452 - 1934.136261 * T) * kRad;
    const double sun = (280.4665 + 36000.7698 * T) * kRad, moon = (218.3165 + 481267.8813 * T) * kRad;
    const double nutation = -17.20 * std::sin(node) - 1.32 * std::sin(2 * sun) - 0.23 * std::sin(2 * moon) +
                            0.21 * std::sin(2 * node);
    // Frame tie, nutation, aberration and the IAU 2006 precession rate, in arcseconds.
    const double arcsec = -0.09033 + nutation - 20.4898 / r - 0.3004 * T;
    return std::fmod(l / kRad + 180.0 + arcsec / 3600.0 + 720.0, 360.0);
}

// Dynamical-time Julian Day of term n of a year.
double term_jde(int year, int n) {
    const double longitude = std::fmod(315.0 + 15.0 * (n - 1), 360.0);
    double jde = jd_of(year, n >= 23 ? 1 : (n + 1) / 2 + 1, n >= 23 ? 6 + 15 * (n - 23) : (n % 2 ? 5 : 20));
    for (int i = 0; i < 12; ++i) jde += std::remainder(longitude - sun_longitude(jde), 360.0) / 0.9856;
    return jde;
}

TEST(CalendarCrossCheck, EveryTermMomentWithinAMinuteAndAHalf) {
    double worst = 0;
    for (int y = 1880; y <= 2079; ++y)
        for (int n = 1; n <= 24; ++n) {
            const double mine = term_jde(y, n);
            const double ut = mine - delta_t(mine) / 86400.0;
            const std::optional<DateTime> moment = solar_term_moment(y, n);
            ASSERT_TRUE(moment) << y << " term " << n;
            const double theirs = jd_of(*moment) - 8.0 / 24.0;
            const double diff = (theirs - ut) * 86400.0;
            worst = std::fmax(worst, std::fabs(diff));
            ASSERT_LT(std::fabs(diff), 90.0) << y << " term " << n << ": calendar " << text_of_jd(theirs + 1.0 / 3)
                                             << ", cross-check " << text_of_jd(ut + 1.0 / 3);
        }
    RecordProperty("worst_seconds", std::to_string(worst));
}

// The month that holds each principal term decides the leap months; none of
// them lies near enough to a month's first midnight for the reckonings to
// place it in different months.
TEST(CalendarCrossCheck, PrincipalTermsFallInTheSameMonths) {
    for (int y = 1901; y <= 2048; ++y)
        for (int n = 2; n <= 24; n += 2) {
            const double mine = term_jde(y, n);
            const double cst = mine - delta_t(mine) / 86400.0 - kEpochJd + 8.0 / 24.0;
            const DateTime day(std::floor(cst));
            const std::optional<LunarDate> by_mine = solar_to_lunar(day);
            if (!by_mine) continue;
            const std::optional<LunarDate> by_calendar = solar_to_lunar(solar_term_moment(y, n).value_or(DateTime{}));
            ASSERT_TRUE(by_calendar);
            EXPECT_TRUE(by_mine->year == by_calendar->year && by_mine->month == by_calendar->month &&
                        by_mine->leap == by_calendar->leap)
                << y << " term " << n << " at " << text_of_jd(cst + kEpochJd);
        }
}

// ---- new moons ----------------------------------------------------------------

// Dynamical-time Julian Day of mean lunation k counted from the new moon of
// January 1900, with the main periodic terms.
double new_moon_jde(int k) {
    const double T = k / 1236.85, T2 = T * T, T3 = T2 * T;
    const double jde = 2415020.75933 + 29.53058868 * k + 0.0001178 * T2 - 0.000000155 * T3 +
                       0.00033 * std::sin((166.56 + 132.87 * T - 0.009173 * T2) * kRad);
    const double M = (359.2242 + 29.10535608 * k - 0.0000333 * T2 - 0.00000347 * T3) * kRad;
    const double Mp = (306.0253 + 385.81691806 * k + 0.0107306 * T2 + 0.00001236 * T3) * kRad;
    const double F = (21.2964 + 390.67050646 * k - 0.0016528 * T2 - 0.00000239 * T3) * kRad;
    return jde + (0.1734 - 0.000393 * T) * std::sin(M) + 0.0021 * std::sin(2 * M) - 0.4068 * std::sin(Mp) +
           0.0161 * std::sin(2 * Mp) - 0.0004 * std::sin(3 * Mp) + 0.0104 * std::sin(2 * F) -
           0.0051 * std::sin(M + Mp) - 0.0074 * std::sin(M - Mp) + 0.0004 * std::sin(2 * F + M) -
           0.0004 * std::sin(2 * F - M) - 0.0006 * std::sin(2 * F + Mp) + 0.0010 * std::sin(2 * F - Mp) +
           0.0005 * std::sin(M + 2 * Mp);
}

// Months whose new moon lies too near midnight (China standard time, or
// Beijing local time before 1929, about 14.5 minutes behind it) for the coarse
// reckoning to tell the day: the first day the calendar gives, and why (the
// times are the calendar's own, to the minute).
struct CloseCall {
    const char* first_day;
    const char* reason;
};
const std::vector<CloseCall> kCloseCalls = {
    {"1906-04-24", "new moon 00:06 UTC+8; the Qing almanac opens 四月 on the 24th"},
    {"1914-11-17", "new moon 00:01 UTC+8 is 23:47 Beijing time: 十月 opens a day early"},
    {"1916-02-03", "new moon 00:05 UTC+8 is 23:50 Beijing time: new year on 02-03"},
    {"1920-11-10", "new moon 00:04 UTC+8 is 23:50 Beijing time: 十月 opens a day early"},
    {"1924-03-05", "new moon 23:57 UTC+8, 23:43 Beijing time: 二月初一"},
    {"1928-10-13", "new moon 23:56 UTC+8, 23:41 Beijing time: 九月初一"},
    {"1933-07-23", "new moon 00:03 UTC+8; from 1929 the calendar is reckoned at UTC+8: 六月初一"},
    {"1954-02-03", "new moon 23:55: new year on 02-03"},
    {"1955-02-22", "new moon 23:54: 二月初一"},
    {"1988-02-17", "new moon 23:54: new year on 02-17"},
    {"1989-08-02", "new moon 00:05: 七月初一"},
    {"2006-06-26", "new moon 00:05: 六月初一"},
    {"2013-06-08", "new moon 23:56: 五月初一 (端午 on 06-12)"},
    {"2018-11-08", "new moon 00:02: 十月初一"},
    {"2019-03-07", "new moon 00:03: 二月初一"},
    {"2023-05-19", "new moon 23:53: 四月初一"},
    {"2027-02-06", "new moon 23:56: new year on 02-06"},
};

bool is_first_day(std::int64_t day) {
    const std::optional<LunarDate> l = solar_to_lunar(DateTime(static_cast<double>(day)));
    return l && l->day == 1;
}

TEST(CalendarCrossCheck, EveryNewMoonAndMonthStart) {
    const std::int64_t first = day_number(join(1901, 2, 19)), last = day_number(join(2048, 12, 31));
    std::vector<std::string> unexplained;
    int lunations = 0;
    for (int k = 12; k <= 1845; ++k) {
        const double jde = new_moon_jde(k);
        const double ut = jde - delta_t(jde) / 86400.0;
        // The calendar's own new moon, to within five minutes.
        const double theirs = astro::new_moon_on_or_after(ut - 0.5);
        ASSERT_LT(std::fabs(theirs - ut) * 1440.0, 5.0) << "lunation " << k << " at " << text_of_jd(ut + 1.0 / 3);
        const double cst = ut - kEpochJd + 8.0 / 24.0;
        const auto day = static_cast<std::int64_t>(std::floor(cst));
        if (day < first || day > last) continue;
        ++lunations;
        const double minutes = (cst - static_cast<double>(day)) * 1440.0;
        const bool beijing_time = day < day_number(join(1929, 1, 1));
        // The coarse new moons stray by up to three minutes.
        const bool close = minutes < 6.0 || minutes > 1434.0 || (beijing_time && minutes < 18.0);
        if (!close) {
            EXPECT_TRUE(is_first_day(day)) << "new moon " << text_of_jd(ut + 1.0 / 3) << " opens no month";
            continue;
        }
        bool explained = false;
        for (const CloseCall& c : kCloseCalls) {
            int y, m, d;
            ASSERT_EQ(std::sscanf(c.first_day, "%d-%d-%d", &y, &m, &d), 3);
            const std::int64_t pinned = day_number(join(y, m, d));
            if (pinned < day - 1 || pinned > day + 1) continue;
            explained = true;
            EXPECT_TRUE(is_first_day(pinned)) << c.first_day << ": " << c.reason;
            EXPECT_FALSE(is_first_day(pinned == day ? day - 1 : day)) << c.first_day;
        }
        if (!explained) unexplained.push_back(text_of_jd(ut + 1.0 / 3));
    }
    for (const std::string& s : unexplained) ADD_FAILURE() << "new moon near midnight without a pinned month start: " << s;
    // And no month starts that no new moon accounts for.
    int starts = 0;
    for (std::int64_t d = first; d <= last; ++d) starts += is_first_day(d) ? 1 : 0;
    EXPECT_EQ(starts, lunations);
}

// ---- published facts -----------------------------------------------------------

TEST(CalendarCrossCheck, LeapMonthOfEveryYear) {
    // The years with a leap month and the month it repeats, 1901..2048, as the
    // published calendars give them (2033: 闰十一月).
    const std::vector<std::pair<int, int>> leaps = {
        {1903, 5},  {1906, 4}, {1909, 2}, {1911, 6},  {1914, 5}, {1917, 2}, {1919, 7}, {1922, 5}, {1925, 4},
        {1928, 2},  {1930, 6}, {1933, 5}, {1936, 3},  {1938, 7}, {1941, 6}, {1944, 4}, {1947, 2}, {1949, 7},
        {1952, 5},  {1955, 3}, {1957, 8}, {1960, 6},  {1963, 4}, {1966, 3}, {1968, 7}, {1971, 5}, {1974, 4},
        {1976, 8},  {1979, 6}, {1982, 4}, {1984, 10}, {1987, 6}, {1990, 5}, {1993, 3}, {1995, 8}, {1998, 5},
        {2001, 4},  {2004, 2}, {2006, 7}, {2009, 5},  {2012, 4}, {2014, 9}, {2017, 6}, {2020, 4}, {2023, 2},
        {2025, 6},  {2028, 5}, {2031, 3}, {2033, 11}, {2036, 6}, {2039, 5}, {2042, 2}, {2044, 7}, {2047, 5},
    };
    std::size_t next = 0;
    for (int y = 1901; y <= 2048; ++y) {
        const int expected = next < leaps.size() && leaps[next].first == y ? leaps[next++].second : 0;
        EXPECT_EQ(leap_month_of(y), expected) << y;
    }
}

}  // namespace
}  // namespace qv
