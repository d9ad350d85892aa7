#pragma once
// Everything the almanac page shows of one day, as texts and colours: the
// pillar table, the hour table, the officer and the four almanac captions.
// The page writes it into its controls; nothing here touches a control.
#include <array>
#include <optional>
#include <string>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/display_tables.h"
#include "almanac/core/mansions.h"
#include "almanac/core/nine_stars.h"
#include "platform/core/calendar.h"
#include "platform/core/colour.h"

namespace qv {

struct DayViewInput {
    int year = 0, month = 0, day = 0;       // the chosen date
    int hour = 0, minute = 0, second = 0;   // the clock
    LunarDate lunar;                        // the chosen date's lunar date
    std::string lunar_month_name;           // 正月 .. 腊月, 闰 in front
    std::string lunar_day_name;             // 初一 .. 三十
};

struct DayView {
    DateTime moment;
    std::optional<FourPillars> pillars;  // none outside the calendar's range
    NineStarReading stars;
    MansionReading mansions;
    // Pillar table rows 1..6 (公历 农历 干支 五行 九星 星宿), columns 1..4.
    std::array<std::array<std::string, 4>, 6> pillar_cells;
    std::array<Colour, 4> star_colours{};     // row 九星
    std::array<Colour, 4> mansion_colours{};  // row 星宿
    // Hour table rows 1..12, columns 1..5 (pillar, nayin, star, mansion, spirit).
    std::array<std::array<std::string, 5>, 12> hour_cells;
    std::array<Colour, 12> hour_star_colours{};
    std::array<Colour, 12> hour_mansion_colours{};
    std::array<Colour, 12> hour_spirit_colours{};
    std::string officer_caption;     // 标签7
    std::string good_gods_caption;   // 标签8
    std::string evil_gods_caption;   // 标签9
    std::string suitable_caption;    // 标签10
    std::string unsuitable_caption;  // 标签11
};

inline constexpr std::array<const char*, 6> kHourTableHeads = {"时  辰", "时干支", "时纳音", "时九星", "时星宿", "时黄道"};
inline constexpr std::array<const char*, 12> kHourRanges = {"23-01", "01-03", "03-05", "05-07", "07-09", "09-11",
                                                            "11-13", "13-15", "15-17", "17-19", "19-21", "21-23"};

DayView compute_day_view(const DayViewInput& in, const DayAlmanac& day_almanac);

// The colour a star or mansion is shown in: red for a lucky one, black for
// the others and where there is none.
Colour star_colour(std::optional<NineStar> star);
Colour mansion_colour(std::optional<Mansion> mansion);

}  // namespace qv
