#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/calendar_astro.h"
#include "platform/core/datetime.h"
#include "solartime/core/true_solar_time.h"

namespace qv {
namespace {

// Noon at 120°E is 04:00 UT; Julian Day of 1970-01-01 00:00 UT.
constexpr double kNoonAt120EastUt = 4.0 / 24.0;
constexpr double kUnixEpochJd = 2440587.5;

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
    struct Row { double in, out; };
    const std::vector<Row> rows = {
        {0.0, 0.0},   {0.49, 0.0},    {0.5, 1.0},   {-0.5, -1.0}, {7.5, 8.0},
        {-7.5, -8.0}, {2.4999, 2.0}, {-2.5, -3.0}, {59.5, 60.0}, {-0.4999999, 0.0},
    };
    for (const auto& r : rows) EXPECT_EQ(round_half_away(r.in), r.out) << r.in;
}

// Days of 1901..2048, one after another.
template <class F>
void for_each_day(F f) {
    for (std::int64_t z = days_from_civil(1901, 1, 1); z <= days_from_civil(2048, 12, 31); ++z) {
        const CivilDate c = civil_from_days(z);
        f(c.year, c.month, c.day, kUnixEpochJd + static_cast<double>(z) + kNoonAt120EastUt);
    }
}

// Published figures for the present years: the February low of about
// -14 min 14 s near 11 February, the November high of about +16 min 25 s
// near 3 November, and the equation changing sign near 15 April, 13 June,
// 1 September and 25 December. A year's own days may lie a day off and its
// extremes some seconds.
TEST(EquationOfTime, MatchesPublishedExtremesAndZeros) {
    for (int year : {1990, 2001, 2012, 2024}) {
        SCOPED_TRACE(year);
        int low = 0, low_day = 0, high = 0, high_day = 0;
        for (int d = 1; d <= 28; ++d) {
            const int e = equation_of_time_seconds(year, 2, d);
            if (e < low) { low = e; low_day = d; }
        }
        for (int d = 1; d <= 30; ++d) {
            const int e = equation_of_time_seconds(year, 11, d);
            if (e > high) { high = e; high_day = d; }
        }
        EXPECT_NEAR(low, -(14 * 60 + 14), 8);
        EXPECT_NEAR(low_day, 11, 1);
        EXPECT_NEAR(high, 16 * 60 + 25, 8);
        EXPECT_NEAR(high_day, 3, 1);
        // The day nearest the change of sign, looked for a week round the
        // published day.
        struct Zero { int month, day; };
        for (Zero z : {Zero{4, 15}, Zero{6, 13}, Zero{9, 1}, Zero{12, 25}}) {
            auto on = [](std::int64_t day_number) {
                const CivilDate c = civil_from_days(day_number);
                return equation_of_time_seconds(c.year, c.month, c.day);
            };
            const std::int64_t published = days_from_civil(year, z.month, z.day);
            std::int64_t found = 0;
            for (std::int64_t n = published - 3; n <= published + 3; ++n) {
                const int today = on(n), next = on(n + 1);
                if ((today <= 0) != (next <= 0)) found = std::abs(today) <= std::abs(next) ? n : n + 1;
            }
            EXPECT_LE(std::llabs(found - published), 1) << z.month << "/" << z.day;
        }
    }
}

// Days that a hand-made table once got wrong by up to four minutes, and days
// of the spans it had shifted, against an ephemeris's values for 2001.
TEST(EquationOfTime, DaysOnceMistypedFollowTheSun) {
    struct Row { int month, day, seconds; };
    const std::vector<Row> rows = {
        {2, 24, -794}, {3, 15, -539}, {5, 1, 174},  {6, 25, -154}, {7, 13, -342}, {8, 20, -206},
        {9, 7, 115},   {9, 8, 136},   {9, 17, 326}, {9, 18, 347},  {9, 19, 368},  {10, 4, 673},
        {10, 11, 792}, {10, 15, 850}, {10, 21, 919},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(equation_of_time_seconds(2001, r.month, r.day), r.seconds, 3) << r.month << "/" << r.day;
}

// An independent solar theory (the low-precision series for the equation of
// time in the Sun's mean longitude and anomaly) agrees within ten seconds on
// every day of the calendar's range, and no day steps by more than 31 s.
TEST(EquationOfTime, AgreesWithAnIndependentSeriesOnEveryDay) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    int worst = 0, previous = equation_of_time_seconds(1900, 12, 31), days = 0;
    for_each_day([&](int y, int m, int d, double jd) {
        const double T = (jd - 2451545.0) / 36525.0;
        const double L0 = (280.46646 + 36000.76983 * T + 0.0003032 * T * T) * kDeg;
        const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDeg;
        const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
        const double eps = (23.4392911 - 0.0130042 * T) * kDeg;
        const double u = std::tan(eps / 2) * std::tan(eps / 2);
        const double E = u * std::sin(2 * L0) - 2 * e * std::sin(M) + 4 * e * u * std::sin(M) * std::cos(2 * L0) -
                         0.5 * u * u * std::sin(4 * L0) - 1.25 * e * e * std::sin(2 * M);
        const int ours = equation_of_time_seconds(y, m, d);
        const int diff = static_cast<int>(std::lround(std::fabs(ours - E / kDeg * 240.0)));
        worst = std::max(worst, diff);
        EXPECT_LE(diff, 10) << y << "-" << m << "-" << d;
        EXPECT_LE(std::abs(ours - previous), 31) << y << "-" << m << "-" << d;
        previous = ours;
        ++days;
    });
    EXPECT_EQ(days, 54057);
    RecordProperty("worst_seconds", worst);
}

// The correction reads the calendar's own Sun: on every day the equation is
// the hour angle at 120°E, at 12:00 local mean time, of the Sun whose
// apparent longitude the calendar computes (right ascension by the mean
// obliquity, Greenwich sidereal time by its standard series).
TEST(EquationOfTime, IsTheHourAngleOfTheCalendarsSunAtMeanNoon) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    for_each_day([&](int y, int m, int d, double jd) {
        const double t = jd - 2451545.0;
        const double T = t / 36525.0;
        const double sidereal = 280.46061837 + 360.98564736629 * t + 0.000387933 * T * T - T * T * T / 38710000.0;
        const double lambda = astro::sun_apparent_longitude(astro::ut_to_tt(jd)) * kDeg;
        const double eps = (23.4392911 - 0.0130042 * T) * kDeg;
        const double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) / kDeg;
        const double hour_angle = std::remainder(sidereal + 120.0 - alpha, 360.0) * 240.0;
        EXPECT_NEAR(equation_of_time_seconds(y, m, d), hour_angle, 2.0) << y << "-" << m << "-" << d;
    });
}

// Each birth day has its own value, whatever the year; a day a month lacks
// goes on into the next month; a year far outside the calendar's dates still
// gets a value within the equation's range.
TEST(EquationOfTime, DependsOnTheDateItself) {
    EXPECT_NE(equation_of_time_seconds(2001, 3, 1), equation_of_time_seconds(1901, 3, 1));
    EXPECT_EQ(equation_of_time_seconds(2001, 4, 31), equation_of_time_seconds(2001, 5, 1));
    EXPECT_EQ(equation_of_time_seconds(2001, 2, 30), equation_of_time_seconds(2001, 3, 2));
    for (int year : {-1'000'000, 0, 99, 10'000, 1'000'000}) {
        for (int month = 1; month <= 12; ++month)
            EXPECT_LE(std::abs(equation_of_time_seconds(year, month, 15)), 17 * 60) << year << "/" << month;
    }
}

TEST(LongitudeOffset, RoundsHalfAwayFromZero) {
    struct Row { float longitude; double seconds; };
    const std::vector<Row> rows = {
        {120.0f, 0},     {120.002f, 0},  {119.998f, 0},  {116.4f, -864},       {121.5f, 360},
        {120.03125f, 8}, {119.96875f, -8}, {121.0f, 240}, {0.0f, -28800},      {-10.0f, -31200},
        {180.0f, 14400},
    };
    for (const auto& r : rows) EXPECT_EQ(longitude_offset_seconds(r.longitude), r.seconds) << r.longitude;
}

TEST(CorrectionMonthLength, OnlyNineteenHundredLosesItsLeapDay) {
    struct Row { int year, month, days; };
    const std::vector<Row> rows = {
        {1900, 2, 28}, {2000, 2, 29}, {1800, 2, 29}, {2100, 2, 29}, {2001, 2, 28},
        {2004, 2, 29}, {2001, 4, 30}, {2001, 12, 31}, {1900, 1, 31}, {-4, 2, 29},
    };
    for (const auto& r : rows)
        EXPECT_EQ(correction_month_length(r.year, r.month), r.days) << r.year << "/" << r.month;
}

struct Moment {
    int year, month, day, hour, minute;
    friend bool operator==(const Moment&, const Moment&) = default;
};
void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute;
}

struct CorrectionCase {
    std::string name;
    Moment in;
    float longitude;
    Moment out;
};

TEST(ApplyTrueSolarTime, CorrectsAndCarriesOnce) {
    // The day's equation of time in the comments, for 2001 unless named.
    const std::vector<CorrectionCase> cases = {
        {"back over a leap day (-740 s)", {2000, 3, 1, 0, 5}, 120.0f, {2000, 2, 29, 23, 53}},
        {"1900 has no leap day (-759 s)", {1900, 3, 1, 0, 5}, 120.0f, {1900, 2, 28, 23, 52}},
        {"common year (-743 s)", {2001, 3, 1, 0, 5}, 120.0f, {2001, 2, 28, 23, 53}},
        {"1800 counts as leap (-764 s)", {1800, 3, 1, 0, 5}, 120.0f, {1800, 2, 29, 23, 52}},
        {"2100 counts as leap (-734 s)", {2100, 3, 1, 0, 5}, 120.0f, {2100, 2, 29, 23, 53}},
        {"forward into a new year (-174 s)", {2001, 12, 31, 23, 59}, 121.0f, {2002, 1, 1, 0, 0}},
        {"back into the old year (-210 s)", {2001, 1, 1, 0, 3}, 119.9f, {2000, 12, 31, 23, 59}},
        {"3 November: 986 s is 16 minutes", {2001, 11, 3, 10, 0}, 120.0f, {2001, 11, 3, 10, 16}},
        {"24 February (-794 s)", {2001, 2, 24, 12, 0}, 120.0f, {2001, 2, 24, 11, 47}},
        {"21 October (919 s)", {2001, 10, 21, 12, 0}, 120.0f, {2001, 10, 21, 12, 15}},
        {"Beijing offset (-19 s)", {2001, 4, 14, 12, 0}, 116.4f, {2001, 4, 14, 11, 45}},
        {"minute carry forward", {2001, 11, 3, 10, 50}, 120.0f, {2001, 11, 3, 11, 6}},
        {"hour carry forward over a month end (167 s)", {2001, 4, 30, 23, 58}, 120.0f, {2001, 5, 1, 0, 1}},
        {"an empty longitude moves eight hours (-4 s)", {2001, 4, 15, 10, 0}, 0.0f, {2001, 4, 15, 2, 0}},
        {"far west crosses midnight", {2001, 4, 15, 3, 0}, 0.0f, {2001, 4, 14, 19, 0}},
        {"typed hour 24 goes to the next day", {2001, 4, 15, 24, 0}, 120.0f, {2001, 4, 16, 0, 0}},
        {"minute 60 with no shift", {2001, 4, 15, 10, 60}, 120.0f, {2001, 4, 15, 11, 0}},
        {"day 31 of a 30-day month rolls on with 1 May's 174 s", {2001, 4, 31, 12, 0}, 120.0f, {2001, 5, 1, 12, 3}},
        {"31 December of a leap year rolls over (-181 s)", {2000, 12, 31, 23, 59}, 121.0f, {2001, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Moment m = c.in;
        apply_true_solar_time(m.year, m.month, m.day, m.hour, m.minute, c.longitude);
        EXPECT_EQ(m, c.out) << c.name;
    }
}

// The split of a given total shift into hours and minutes: the longitude is
// chosen so that, with the day's own equation of time, the shift comes to
// exactly `total` seconds.
TEST(ApplyTrueSolarTime, TotalShiftIsRoundedToWholeMinutesOnce) {
    struct SplitCase {
        std::string name;
        Moment in;
        int total;
        Moment out;
    };
    const std::vector<SplitCase> cases = {
        {"-30 s is one minute back", {2001, 4, 13, 10, 0}, -30, {2001, 4, 13, 9, 59}},
        {"-29 s is no change", {2001, 4, 13, 10, 0}, -29, {2001, 4, 13, 10, 0}},
        {"+30 s is one minute on", {2001, 7, 26, 10, 0}, 30, {2001, 7, 26, 10, 1}},
        {"1830 s is 31 minutes", {2001, 9, 30, 10, 0}, 1830, {2001, 9, 30, 10, 31}},
        {"3599 s is 0 hours and 60 minutes", {2001, 11, 3, 10, 0}, 3599, {2001, 11, 3, 11, 0}},
        {"minute 60 plus 60 carries only once", {2001, 11, 3, 10, 60}, 3599, {2001, 11, 3, 11, 60}},
        {"-3599 s is 0 hours and -60 minutes", {2001, 2, 11, 10, 0}, -3599, {2001, 2, 11, 9, 0}},
        {"3600 s is one hour", {2001, 2, 11, 23, 30}, 3600, {2001, 2, 12, 0, 30}},
    };
    for (const auto& c : cases) {
        const int e = equation_of_time_seconds(c.in.year, c.in.month, c.in.day);
        const float longitude = static_cast<float>(120.0 + (c.total - e) / 240.0);
        ASSERT_EQ(e + longitude_offset_seconds(longitude), c.total) << c.name;
        Moment m = c.in;
        apply_true_solar_time(m.year, m.month, m.day, m.hour, m.minute, longitude);
        EXPECT_EQ(m, c.out) << c.name;
    }
}

}  // namespace
}  // namespace qv
