#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/calendar_astro.h"

namespace qv::astro {
namespace {

// Published worked examples and check values; each catches a mistyped
// coefficient in the series behind the calendar.
TEST(CalendarAstronomy, JuneSolsticeOf1962) {
    // Full VSOP87: 1962 June 21, 21h24m42s dynamical time on the series' own
    // equinox of date; on the IAU 2006 precession rate the longitude of date
    // is 0.11" larger here, so the Sun reaches 90° 2.8 s sooner.
    const double jde = ut_to_tt(solar_term_jd(1962, 10));
    const double expected = 2437836.5 + (21 * 3600 + 24 * 60 + 42 - 2.8) / 86400.0;  // June 21.0 + 21h24m39.2s
    EXPECT_NEAR((jde - expected) * 86400.0, 0.0, 2.0);
}

TEST(CalendarAstronomy, SunAtAMomentOf1992) {
    // 1992 October 13.0 TD: apparent longitude 199°54'21.5" with the full series.
    const double lon = sun_apparent_longitude(2448908.5);
    EXPECT_NEAR((lon - (199 + 54 / 60.0 + 21.5 / 3600.0)) * 3600.0, 0.0, 0.2);
}

TEST(CalendarAstronomy, NewMoonOfFebruary1977) {
    // Lunation k = -283: JDE 2443192.65118 (1977 February 18, 3h37m42s TD).
    EXPECT_NEAR((new_moon_jde(-283) - 2443192.65118) * 86400.0, 0.0, 1.0);
    const double ut = new_moon_on_or_after(2443180.5);
    EXPECT_NEAR((ut_to_tt(ut) - 2443192.65118) * 86400.0, 0.0, 1.0);
}

TEST(CalendarAstronomy, DeltaTAgreesWithMeasuredValues) {
    struct Case {
        double year, seconds, tolerance;
    };
    const std::vector<Case> cases = {
        {1880.0, -5.4, 1.0}, {1900.0, -2.8, 1.0}, {1920.0, 21.2, 1.0}, {1950.0, 29.1, 1.0}, {1975.0, 45.5, 1.0},
        {2000.0, 63.8, 0.5}, {2010.0, 66.1, 0.3}, {2020.0, 69.4, 0.3}, {2024.0, 69.2, 0.3},
    };
    for (const Case& c : cases) EXPECT_NEAR(delta_t_seconds(c.year), c.seconds, c.tolerance) << c.year;
    // No jump where one formula hands over to the next.
    for (double y : {1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2025.0, 2050.0})
        EXPECT_NEAR(delta_t_seconds(y - 1e-6), delta_t_seconds(y), 0.2) << y;
}

TEST(CalendarAstronomy, TermMomentsAgreeWithTheIau2006Reduction) {
    // Dynamical-time moments of terms computed with the IAU 2006/2000A
    // precession-nutation and a modern Earth ephemeris. Far from J2000 they
    // show whether the equinox of date moves at the right rate (the older
    // precession constant puts 1880 some 8 s late and 2079 some 6 s early).
    struct Case {
        int year, n;
        int month, day, hour, minute;
        double second;
    };
    const std::vector<Case> cases = {
        {1880, 1, 2, 4, 9, 30, 24.5},    {1880, 22, 12, 21, 10, 18, 10.2}, {1895, 10, 6, 21, 16, 44, 1.6},
        {1901, 4, 3, 21, 7, 23, 33.0},   {1929, 16, 9, 23, 12, 52, 38.8}, {1960, 22, 12, 21, 20, 26, 27.1},
        {2000, 22, 12, 21, 13, 38, 29.8}, {2035, 10, 6, 21, 12, 34, 17.8}, {2060, 4, 3, 19, 20, 40, 8.7},
        {2079, 1, 2, 3, 16, 45, 27.0},   {2079, 22, 12, 21, 17, 46, 18.5},
    };
    for (const Case& c : cases) {
        // Julian Day of the civil date at 0h (Gregorian).
        const int a = (14 - c.month) / 12, y = c.year + 4800 - a, m = c.month + 12 * a - 3;
        const double jdn = c.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
        const double expected = jdn - 0.5 + (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0;
        const double jde = ut_to_tt(solar_term_jd(c.year, c.n));
        EXPECT_NEAR((jde - expected) * 86400.0, 0.0, 3.0) << c.year << " term " << c.n;
    }
}

TEST(CalendarAstronomy, TermSolverReachesTheLongitude) {
    for (int n = 1; n <= 24; ++n) {
        const double jd = solar_term_jd(2031, n);
        const double target = std::fmod(315.0 + 15.0 * (n - 1), 360.0);
        const double lon = sun_apparent_longitude(ut_to_tt(jd));
        EXPECT_NEAR(std::remainder(lon - target, 360.0) * 3600.0, 0.0, 0.01) << n;
    }
}

}  // namespace
}  // namespace qv::astro
