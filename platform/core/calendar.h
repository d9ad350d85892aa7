#pragma once
// The Chinese lunisolar calendar: the one header the rest of the program uses.
// Valid for solar 1901-02-19 .. 2048-12-31 (lunar years 1901..2049); solar
// term moments for 1880..2079. Outside its range an operation answers false
// and leaves its outputs unchanged unless said otherwise below.
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace qv {

struct LunarDate {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..30
    bool leap = false;
};

// Sexagenary numbers 1..60 (1 = 甲子) of a moment's year, month, day, hour.
struct FourPillars {
    int year = 0, month = 0, day = 0, hour = 0;
};
struct FourPillarNames {
    std::string year, month, day, hour;
};

inline constexpr int kCalendarFirstYear = 1901;
inline constexpr int kCalendarLastYear = 2048;

// The solar date (00:00:00) of a lunar day. The leap flag counts only when the
// month is that year's leap month. False when the day does not exist or lies
// outside the range.
bool lunar_to_solar(const LunarDate& lunar, DateTime& out);
// The lunar date of a solar date's day (time of day plays no part).
bool solar_to_lunar(DateTime date, LunarDate& out);
// Year at the moment of 立春, month at the twelve sectional terms, day
// changing at 23:00. False for years up to 1900 (out untouched); true with all
// four 0 for 1901-01-01..1901-02-18 and for years after 2048.
bool four_pillar_numbers(DateTime moment, FourPillars& out);
bool four_pillar_names(DateTime moment, FourPillarNames& out);
// 1 -> "甲子" .. 60 -> "癸亥"; "" outside 1..60.
std::string sexagenary_name(int n);
// Sound element of a two-character pair name; "" for any other text.
std::string nayin_name(std::string_view pair);
// Sound element of pair n (1 = 甲子 .. 60 = 癸亥); "" outside 1..60.
std::string nayin_of(int n);
// Term n (1 立春 .. 22 冬至, 23 小寒, 24 大寒, the last two in January of the
// same year) to the second, China standard time. Years 1880..2079; otherwise
// 100-01-01 00:00:00.
DateTime solar_term_moment(int year, int n);
// Name of the solar term that falls on a lunar day ("" if none); *n gets its
// number, 0 if none.
std::string solar_term_on_lunar_date(const LunarDate& lunar, int* n = nullptr);

// Lunar year's leap month (1..12) or 0; -1 outside the range.
int leap_month_of(int lunar_year);
// Days in a lunar month (29 or 30), 0 when it does not exist.
int lunar_month_days(int lunar_year, int month, bool leap);

// Names shown by the lunar date box.
std::string lunar_month_name(int month, bool leap);  // 正月 .. 冬月 腊月, 闰 in front
std::string lunar_day_name(int day);                  // 初一 .. 二十 廿一 .. 三十

}  // namespace qv
