#pragma once
// The flying stars of a moment: year, month, day and hour star, the stars of
// the twelve two-hour periods of its day, and the day stars of a month.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"

namespace qv {

// One of the nine stars, numbered as the tables number them: 1 = 一白 二黑
// 三碧 四绿 五黄 六白 七赤 八白 9 = 九紫. A moment without one holds none
// (std::nullopt), never a star.
class NineStar : private CycleValue<9> {
public:
    using CycleValue::count;
    using CycleValue::index;
    using CycleValue::number;
    constexpr NineStar() = default;  // 一白
    // Any integer, wrapped: 9 is 一白 again.
    static constexpr NineStar from_index(int i) { return NineStar(i); }
    // 1..9 only.
    static constexpr std::optional<NineStar> from_number(int n) {
        if (n < 1 || n > count) return std::nullopt;
        return NineStar(n - 1);
    }
    // 一白 .. 九紫.
    constexpr std::string_view name() const {
        constexpr std::array<std::string_view, 9> kNames = {"一白", "二黑", "三碧", "四绿", "五黄",
                                                            "六白", "七赤", "八白", "九紫"};
        return kNames[static_cast<std::size_t>(index())];
    }
    friend constexpr bool operator==(NineStar a, NineStar b) { return a.index() == b.index(); }

private:
    constexpr explicit NineStar(int i) : CycleValue(i) {}
};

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
    std::optional<NineStar> year_star;
    std::optional<NineStar> month_star;
    std::optional<NineStar> day_star;
    std::optional<NineStar> hour_star;
    std::array<std::optional<NineStar>, 12> hour_stars{};  // [0] = 子 .. [11] = 亥
};

// Entry k (1-based) of a star table that starts at star number `start` and
// runs up (direction +1) or down (-1) through 1..9.
NineStar star_table_entry(int start, int direction, int k);
// The twenty-year period 1..9 of a star year, counted from 1864.
int nine_star_period(int star_year);

// The year star of a star year (from 立春) with this year pillar; the
// pillar's place in the sixty-year cycle counts.
NineStar year_star(int star_year, GanZhi year);
NineStar month_star(Branch year, Branch month);
// Start and direction of the day table in force at a moment.
struct StarTable {
    int start = 1;
    int direction = 1;
};
StarTable day_star_table(DateTime moment, const StarTerms& terms);
NineStar day_star(DateTime moment, const StarTerms& terms, GanZhi day);
// Stars of the twelve periods of a day with this day branch at a moment.
std::array<NineStar, 12> hour_stars(DateTime moment, const StarTerms& terms, Branch day);

// The reading from given pillars and the terms of the moment's calendar year;
// no star at all when the calendar gives no pillars.
NineStarReading nine_stars_from(DateTime moment, const std::optional<FourPillars>& pillars, const StarTerms& terms);
// The same through the calendar service.
NineStarReading compute_nine_stars(DateTime moment);

// Day stars of n days from first_day (day 1): days before `first_counted`
// (1-based) have no star; that day is the pair `day` and the days after it
// count on from it.
std::vector<std::optional<NineStar>> month_day_stars_from(DateTime first_day, int n, int first_counted, GanZhi day,
                                                          const StarTerms& terms);
// The same through the calendar service: the first day with pillars gives
// the count; a month with none has no star on any day.
std::vector<std::optional<NineStar>> compute_month_day_stars(DateTime first_day, int n);

// 一白 .. 九紫; "" for no star.
std::string nine_star_name(std::optional<NineStar> star);

}  // namespace qv
