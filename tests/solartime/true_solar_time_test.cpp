#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solartime/core/true_solar_time.h"

namespace qv {
namespace {

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
    struct Row { double in, out; };
    const std::vector<Row> rows = {
        {0.0, 0.0},   {0.49, 0.0},    {0.5, 1.0},   {-0.5, -1.0}, {7.5, 8.0},
        {-7.5, -8.0}, {2.4999, 2.0}, {-2.5, -3.0}, {59.5, 60.0}, {-0.4999999, 0.0},
    };
    for (const auto& r : rows) EXPECT_EQ(round_half_away(r.in), r.out) << r.in;
}

// Sums and ends of each month's row: a changed, lost or shifted value in the
// table shows up here.
TEST(EquationOfTime, EveryMonthRowIsAsTabulated) {
    struct Row { int month, days, sum, first, last; };
    const std::vector<Row> rows = {
        {1, 31, -16841, -189, -817}, {2, 29, -23666, -824, -728}, {3, 31, -14783, -716, -213},
        {4, 30, 591, -196, 184},     {5, 31, 5944, 70, 124},      {6, 30, -2026, 114, -251},
        {7, 31, -10993, -262, -368}, {8, 31, -6074, -363, 41},    {9, 30, 10035, 60, 640},
        {10, 31, 26158, 659, 982},   {11, 30, 26582, 984, 678},   {12, 31, 7787, 656, -183},
    };
    for (const auto& r : rows) {
        int sum = 0;
        for (int d = 1; d <= r.days; ++d) sum += equation_of_time_seconds(r.month, d);
        EXPECT_EQ(sum, r.sum) << "month " << r.month;
        EXPECT_EQ(equation_of_time_seconds(r.month, 1), r.first) << "month " << r.month;
        EXPECT_EQ(equation_of_time_seconds(r.month, r.days), r.last) << "month " << r.month;
        for (int d = r.days + 1; d <= 31; ++d)
            EXPECT_EQ(equation_of_time_seconds(r.month, d), 0) << r.month << "/" << d;
    }
}

TEST(EquationOfTime, IrregularEntriesAreKept) {
    struct Row { int month, day, seconds; };
    const std::vector<Row> rows = {
        {2, 23, -793}, {2, 24, -664}, {2, 25, -774}, {10, 20, 912}, {10, 21, 681}, {10, 22, 931},
        {9, 7, 183},   {9, 8, 183},   {9, 17, 254},  {5, 1, 70},    {7, 13, -372}, {10, 15, 899},
        {11, 3, 985},  {3, 1, -716},  {12, 31, -183},
    };
    for (const auto& r : rows)
        EXPECT_EQ(equation_of_time_seconds(r.month, r.day), r.seconds) << r.month << "/" << r.day;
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
    const std::vector<CorrectionCase> cases = {
        {"back over a leap day", {2000, 3, 1, 0, 5}, 120.0f, {2000, 2, 29, 23, 53}},
        {"1900 has no leap day", {1900, 3, 1, 0, 5}, 120.0f, {1900, 2, 28, 23, 53}},
        {"common year", {2001, 3, 1, 0, 5}, 120.0f, {2001, 2, 28, 23, 53}},
        {"1800 counts as leap", {1800, 3, 1, 0, 5}, 120.0f, {1800, 2, 29, 23, 53}},
        {"2100 counts as leap", {2100, 3, 1, 0, 5}, 120.0f, {2100, 2, 29, 23, 53}},
        {"forward into a new year", {2001, 12, 31, 23, 59}, 121.0f, {2002, 1, 1, 0, 0}},
        {"back into the old year", {2001, 1, 1, 0, 2}, 120.0f, {2000, 12, 31, 23, 59}},
        {"November 3: 985 s is 16 minutes", {2001, 11, 3, 10, 0}, 120.0f, {2001, 11, 3, 10, 16}},
        {"irregular 24 February", {2001, 2, 24, 12, 0}, 120.0f, {2001, 2, 24, 11, 49}},
        {"irregular 21 October", {2001, 10, 21, 12, 0}, 120.0f, {2001, 10, 21, 12, 11}},
        {"Beijing offset", {2001, 4, 14, 12, 0}, 116.4f, {2001, 4, 14, 11, 46}},
        {"minute carry forward", {2001, 11, 3, 10, 50}, 120.0f, {2001, 11, 3, 11, 6}},
        {"hour carry forward over a month end", {2001, 4, 30, 23, 58}, 120.0f, {2001, 5, 1, 0, 1}},
        {"a shift of -30 s is one minute back", {2001, 4, 13, 10, 0}, 119.879166f, {2001, 4, 13, 9, 59}},
        {"an empty longitude moves eight hours", {2001, 4, 13, 10, 0}, 0.0f, {2001, 4, 13, 2, 0}},
        {"far west crosses midnight", {2001, 4, 13, 3, 0}, 0.0f, {2001, 4, 12, 19, 0}},
        {"typed hour 24 goes to the next day", {2001, 4, 13, 24, 0}, 120.0f, {2001, 4, 14, 0, 0}},
        {"minute 60 with no shift", {2001, 4, 13, 10, 60}, 120.0f, {2001, 4, 13, 11, 0}},
        // 985 s of the day and 2614 s of longitude: T = 3599 s, H 0, M 60.
        {"shift of 60 minutes from minute 0", {2001, 11, 3, 10, 0}, 130.891667f, {2001, 11, 3, 11, 0}},
        {"minute 60 plus 60 carries only once", {2001, 11, 3, 10, 60}, 130.891667f, {2001, 11, 3, 11, 60}},
        {"day 31 of a 30-day month rolls on", {2001, 4, 31, 12, 0}, 120.0f, {2001, 5, 1, 12, 0}},
        {"31 December of a leap year rolls over", {2000, 12, 31, 23, 59}, 121.0f, {2001, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Moment m = c.in;
        apply_true_solar_time(m.year, m.month, m.day, m.hour, m.minute, c.longitude);
        EXPECT_EQ(m, c.out) << c.name;
    }
}

}  // namespace
}  // namespace qv
