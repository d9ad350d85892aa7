#pragma once
// The month grid's layout (one row per week, Sunday first) and the two day
// filters of the almanac page: days with a lucky star, and days that suit a
// chosen activity. Pure code over the calendar service and the tables given.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/nine_stars.h"
#include "platform/core/datetime.h"

namespace qv {

struct MonthGridDay {
    int day = 0;    // 1..31
    int row = 0;    // 1..6
    int col = 0;    // 0 = Sunday .. 6 = Saturday
    DateTime date;  // 00:00:00
};
// The days of a month at their cells; empty for a month outside 1..12.
std::vector<MonthGridDay> month_grid_days(int year, int month);

inline constexpr std::array<const char*, 7> kWeekdayHeads = {"星期日", "星期一", "星期二", "星期三",
                                                             "星期四", "星期五", "星期六"};
inline constexpr std::array<const char*, 14> kActivities = {"动土", "破土", "安葬", "订婚", "嫁娶", "入学", "祭祀",
                                                            "祈福", "移徙", "出行", "赴任", "开市", "交易", "启攒"};

// Days (1-based) whose star has the lucky colour, red; a day without a star
// is not one of them.
std::vector<int> lucky_star_days(const std::vector<std::optional<NineStar>>& day_stars);
// A plain substring test; an empty keyword suits nothing.
bool activity_suits(std::string_view suitable, std::string_view keyword);
// Days of the month (1-based) whose suitable activities, judged by the day's
// pillars at 00:00:00, hold the keyword. Days without pillars are skipped.
std::vector<int> activity_days(int year, int month, std::string_view keyword, const DayAlmanac& day_almanac);

}  // namespace qv
