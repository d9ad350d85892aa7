#include "almanac/core/mansions.h"

#include "almanac/core/display_tables.h"
#include "platform/core/calendar.h"
#include "platform/core/text.h"

namespace qv {
namespace {

// Day mansions by weekday (Sunday first) for the four triads of day branches;
// each luminary (日月火水木金土) keeps its own weekday.
constexpr int kDayMansions[4][7] = {
    {11, 19, 27, 7, 15, 23, 3},   // 申子辰: 虚 毕 翼 箕 奎 鬼 氐
    {4, 12, 20, 28, 8, 16, 24},   // 巳酉丑: 房 危 觜 轸 斗 娄 柳
    {25, 5, 13, 21, 1, 9, 17},    // 寅午戌: 星 心 室 参 角 牛 胃
    {18, 26, 6, 14, 22, 2, 10},   // 亥卯未: 昴 张 尾 壁 井 亢 女
};
// 虚奎毕鬼翼氐箕: the day mansion of a 甲子 day picks the start of the 子 hours.
constexpr int kCycleStarts[7] = {11, 15, 19, 23, 27, 3, 7};
// 虚鬼箕毕氐奎翼: the 子 hour mansions of the seven weekdays, read from that start.
constexpr int kZiHourMansions[7] = {11, 23, 7, 19, 3, 15, 27};
// The first lunar month's mansion by the year mansion's number mod 7 (1..6, then 0).
constexpr int kMonthStarts[7] = {21, 5, 17, 1, 13, 25, 9};

// 申子辰 0, 巳酉丑 1, 寅午戌 2, 亥卯未 3: branches four apart share a triad.
int triad_of_branch(Branch b) { return b.index() % 4; }

// A mansion of the tables above, by its number.
Mansion numbered_mansion(int number) { return Mansion::from_index(number - 1); }

std::string name_of(std::optional<Mansion> mansion) { return mansion ? std::string(mansion->name()) : std::string(); }

}  // namespace

Mansion year_mansion(int lunar_year) { return Mansion::from_index(lunar_year - 1666); }

std::optional<Mansion> month_mansion(Mansion year, int lunar_month) {
    if (lunar_month < 1 || lunar_month > 12) return std::nullopt;
    int start = kMonthStarts[floor_mod(year.number(), 7)];
    return numbered_mansion(start + lunar_month - 1);
}

std::optional<Mansion> day_mansion(Branch day, int weekday) {
    if (weekday < 1 || weekday > 7) return std::nullopt;
    return numbered_mansion(kDayMansions[triad_of_branch(day)][weekday - 1]);
}

std::optional<Mansion> zi_hour_mansion(GanZhi day, int weekday) {
    if (weekday < 1 || weekday > 7) return std::nullopt;
    // The last 甲子 day at or before this day, and its weekday.
    int ref_weekday = floor_mod(weekday - 1 - day.index(), 7) + 1;
    int t = kDayMansions[0][ref_weekday - 1];
    int j = 1;
    while (kCycleStarts[j - 1] != t) ++j;  // every 子-day mansion is one of the seven
    return numbered_mansion(kZiHourMansions[(j + weekday - 2) % 7]);
}

Mansions mansions_of(int lunar_year, int lunar_month, std::optional<GanZhi> day, int weekday,
                     std::optional<Branch> hour) {
    Mansions m;
    // A lunar date the calendar could not give (month 0) has no year or month mansion.
    if (lunar_month >= 1 && lunar_month <= 12) {
        const Mansion year = year_mansion(lunar_year);
        m.mansions[0] = year;
        m.mansions[1] = month_mansion(year, lunar_month);
    }
    if (!day) return m;
    m.mansions[2] = day_mansion(day->branch(), weekday);
    if (const std::optional<Mansion> zi = zi_hour_mansion(*day, weekday)) {
        for (int i = 0; i < 12; ++i) m.hour_mansions[static_cast<std::size_t>(i)] = zi->next(i);
        if (hour) m.mansions[3] = m.hour_mansions[static_cast<std::size_t>(hour->index())];
    }
    return m;
}

MansionReading compute_mansions(DateTime lunar_as_date, DateTime moment) {
    return compute_mansions(lunar_as_date, moment, four_pillars(moment));
}

MansionReading compute_mansions(DateTime lunar_as_date, DateTime moment, const std::optional<FourPillars>& p) {
    // From 23:00 the day pillar is already the next day's; the weekday goes with it.
    DateTime day = hour_of(moment) == 23 ? add_to_date(moment, DateUnit::day, 1) : moment;
    // Neither where the calendar gives no pillars.
    const std::optional<GanZhi> day_pair = p ? std::optional(p->day) : std::nullopt;
    const std::optional<Branch> hour_branch = p ? std::optional(p->hour.branch()) : std::nullopt;
    const Mansions m =
        mansions_of(year_of(lunar_as_date), month_of(lunar_as_date), day_pair, weekday_of(day), hour_branch);
    MansionReading r;
    for (std::size_t k = 0; k < 4; ++k) {
        r.mansions[k] = m.mansions[k];
        r.names[k] = name_of(m.mansions[k]);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        r.hour_mansions[i] = m.hour_mansions[i];
        r.hour_names[i] = name_of(m.hour_mansions[i]);
    }
    return r;
}

}  // namespace qv
