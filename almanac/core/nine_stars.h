#pragma once
// The flying stars of a moment: year, month, day and hour star, the stars of
// the twelve two-hour periods of its day, and the day stars of a month.
// Star numbers 1..9: 一白 二黑 三碧 四绿 五黄 六白 七赤 八白 九紫; 0 = no star.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"

namespace qv {

// The seven terms of a calendar year that decide the star tables.
struct StarTerms {
    DateTime t1;   // 立春
    DateTime t2;   // 雨水
    DateTime t6;   // 谷雨
    DateTime t10;  // 夏至
    DateTime t14;  // 处暑
    DateTime t18;  // 霜降
    DateTime t22;  // 冬至
};
StarTerms star_terms_of_year(int year);

struct NineStarReading {
    int year_star = 0;
    int month_star = 0;
    int day_star = 0;
    int hour_star = 0;
    std::array<int, 12> hour_stars{};  // [0] = 子 .. [11] = 亥
};

// Entry k (1-based) of a star table that starts at `start` and runs up
// (direction +1) or down (-1) through 1..9.
int star_table_entry(int start, int direction, int k);
// The twenty-year period 1..9 of a star year, counted from 1864.
int nine_star_period(int star_year);

// The year star of a star year (from 立春) with this year pillar; the
// pillar's place in the sixty-year cycle counts.
int year_star(int star_year, GanZhi year);
int month_star(Branch year, Branch month);
// Start and direction of the day table in force at a moment.
struct StarTable {
    int start = 1;
    int direction = 1;
};
StarTable day_star_table(DateTime moment, const StarTerms& terms);
int day_star(DateTime moment, const StarTerms& terms, GanZhi day);
// Stars of the twelve periods of a day with this day branch at a moment.
std::array<int, 12> hour_stars(DateTime moment, const StarTerms& terms, Branch day);

// The reading from given pillars and the terms of the moment's calendar year;
// every field 0 when the calendar gives no pillars.
NineStarReading nine_stars_from(DateTime moment, const std::optional<FourPillars>& pillars, const StarTerms& terms);
// The same through the calendar service.
NineStarReading compute_nine_stars(DateTime moment);

// Day stars of n days from first_day (day 1): days before `first_counted`
// (1-based) have no star; that day is the pair `day` and the days after it
// count on from it.
std::vector<int> month_day_stars_from(DateTime first_day, int n, int first_counted, GanZhi day,
                                      const StarTerms& terms);
// The same through the calendar service: the first day with pillars gives
// the count; a month with none gives all zeros.
std::vector<int> compute_month_day_stars(DateTime first_day, int n);

// 一白 .. 九紫 by star number; "" for any other number.
std::string nine_star_name(int star);

}  // namespace qv
