#include "almanac/core/month_grid.h"

#include "almanac/core/day_view.h"
#include "almanac/core/display_tables.h"
#include "platform/core/calendar.h"

namespace qv {

std::vector<MonthGridDay> month_grid_days(int year, int month) {
    std::vector<MonthGridDay> days;
    if (month < 1 || month > 12 || !year_has_dates(year)) return days;
    const int n = days_in_month(year, month);
    const DateTime first = join(year, month, 1);
    int row = 1;
    for (int d = 1; d <= n; ++d) {
        DateTime date = add_to_date(first, DateUnit::day, d - 1);
        int col = weekday_of(date) - 1;
        days.push_back({d, row, col, date});
        if (col == 6) ++row;
    }
    return days;
}

std::vector<int> lucky_star_days(const std::vector<std::optional<NineStar>>& day_stars) {
    std::vector<int> days;
    for (std::size_t i = 0; i < day_stars.size(); ++i) {
        if (star_colour(day_stars[i]) == palette::red) days.push_back(static_cast<int>(i) + 1);
    }
    return days;
}

bool activity_suits(std::string_view suitable, std::string_view keyword) {
    // UTF-8 never matches from inside a character, so a byte search is a
    // character search.
    return !keyword.empty() && suitable.find(keyword) != std::string_view::npos;
}

std::vector<int> activity_days(int year, int month, std::string_view keyword, const DayAlmanac& day_almanac) {
    std::vector<int> days;
    for (const MonthGridDay& g : month_grid_days(year, month)) {
        const std::optional<FourPillars> p = four_pillars(g.date);
        if (!p) continue;
        if (activity_suits(day_almanac.at(p->month.branch(), p->day).suitable, keyword))
            days.push_back(g.day);
    }
    return days;
}

}  // namespace qv
