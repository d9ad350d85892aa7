#pragma once
// The Chinese lunisolar calendar: the one header the rest of the program uses.
// Valid for solar 1901-02-19 .. 2048-12-31 (lunar years 1901..2049); solar
// term moments for 1880..2079. Outside its range an operation answers
// nothing (an empty optional) rather than a made-up value.
#include <optional>
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"

namespace qv {

struct LunarDate {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..30
    bool leap = false;
    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The pairs of a moment's year, month, day and hour.
struct FourPillars {
    GanZhi year, month, day, hour;
    friend constexpr bool operator==(const FourPillars&, const FourPillars&) = default;
};

inline constexpr int kCalendarFirstYear = 1901;
inline constexpr int kCalendarLastYear = 2048;
// The first and last days the calendar serves.
inline constexpr CivilDate kCalendarFirstDay{kCalendarFirstYear, 2, 19};
inline constexpr CivilDate kCalendarLastDay{kCalendarLastYear, 12, 31};
// The range as messages name it: 1901年2月19日至2048年12月31日.
std::string calendar_range_text();

// The solar date (00:00:00) of a lunar day. The leap flag counts only when the
// month is that year's leap month. None when the day does not exist or lies
// outside the range.
std::optional<DateTime> lunar_to_solar(const LunarDate& lunar);
// The lunar date of a solar date's day (time of day plays no part).
std::optional<LunarDate> solar_to_lunar(DateTime date);
// Year at the moment of 立春, month at the twelve sectional terms, day
// changing at 23:00. None for a moment before 1901-02-19 00:00 or after
// 2048-12-31 23:59:59 (and for a value no moment has): every caller treats a
// moment outside the tables as one without pillars.
std::optional<FourPillars> four_pillars(DateTime moment);
// Term n (1 立春 .. 22 冬至, 23 小寒, 24 大寒, the last two in January of the
// same year) to the second, China standard time. None outside the years
// 1880..2079 or the numbers 1..24.
std::optional<DateTime> solar_term_moment(int year, int n);
// Number of the solar term (1 立春 .. 24 大寒, named by solar_term_name) that
// falls on a lunar day; none when no term falls on it or the day does not
// exist.
std::optional<int> solar_term_on_lunar_date(const LunarDate& lunar);

// A lunar year's leap month (1..12), 0 when it has none; none outside the
// range.
std::optional<int> leap_month_of(int lunar_year);
// Days in a lunar month (29 or 30); none when the month does not exist.
std::optional<int> lunar_month_days(int lunar_year, int month, bool leap);

// Names shown by the lunar date box.
std::string lunar_month_name(int month, bool leap);  // 正月 .. 冬月 腊月, 闰 in front
std::string lunar_day_name(int day);                  // 初一 .. 二十 廿一 .. 三十

}  // namespace qv
