#include "almanac/core/nine_stars.h"

#include <algorithm>

#include "platform/core/text.h"

namespace qv {
namespace {

// Branch triads: 子午卯酉 0, 辰戌丑未 1, 寅申巳亥 2.
int triad_of(Branch b) { return b.index() % 3; }

// 上元一白，中元四绿，下元七赤: the year star runs backwards from the era's start.
constexpr int kYearStarts[3] = {1, 4, 7};
// 子午卯酉八白宫，辰戌丑未五黄中，寅申巳亥二黑求: the 寅 month's star, running backwards.
constexpr int kMonthStarts[3] = {8, 5, 2};
// 阳遁 (冬至 to 夏至) counts up, 阴遁 (夏至 to 冬至) counts down, by the 子 hour.
constexpr int kYangHourStarts[3] = {1, 4, 7};
constexpr int kYinHourStarts[3] = {9, 6, 3};

}  // namespace

StarTerms star_terms_of_year(int year) {
    // A year the calendar has no terms for reads every term as the earliest
    // moment, as it always has.
    const auto term = [year](int n) { return solar_term_moment(year, n).value_or(DateTime(kMinDateTime)); };
    return StarTerms{term(1), term(2), term(6), term(10), term(14), term(18), term(22)};
}

NineStar star_table_entry(int start, int direction, int k) {
    return NineStar::from_index(start - 1 + direction * (k - 1));
}

int nine_star_period(int star_year) { return cycle_index((star_year - 1864) / 20 + 1, 9); }

NineStar year_star(int star_year, GanZhi year) {
    int era = (nine_star_period(star_year) - 1) / 3;
    return star_table_entry(kYearStarts[era], -1, year.number());
}

NineStar month_star(Branch year, Branch month) {
    // Month number in the year: 寅 = 1 .. 丑 = 12.
    const int q = Branch::from_index(2).steps_to(month) + 1;
    return star_table_entry(kMonthStarts[triad_of(year)], -1, q);
}

StarTable day_star_table(DateTime moment, const StarTerms& t) {
    // 冬至一七四 (upwards from 冬至, 雨水, 谷雨), 夏至九三六 (downwards from 夏至, 处暑, 霜降).
    if (moment < t.t2 || moment >= t.t22) return {1, 1};
    if (moment < t.t6) return {7, 1};
    if (moment < t.t10) return {4, 1};
    if (moment < t.t14) return {9, -1};
    if (moment < t.t18) return {3, -1};
    return {6, -1};
}

NineStar day_star(DateTime moment, const StarTerms& terms, GanZhi day) {
    StarTable table = day_star_table(moment, terms);
    return star_table_entry(table.start, table.direction, day.number());
}

std::array<NineStar, 12> hour_stars(DateTime moment, const StarTerms& terms, Branch day) {
    std::array<NineStar, 12> stars{};
    bool yin = moment >= terms.t10 && moment < terms.t22;
    int triad = triad_of(day);
    int start = yin ? kYinHourStarts[triad] : kYangHourStarts[triad];
    for (int i = 1; i <= 12; ++i) stars[static_cast<std::size_t>(i - 1)] = star_table_entry(start, yin ? -1 : 1, i);
    return stars;
}

NineStarReading nine_stars_from(DateTime moment, const std::optional<FourPillars>& pillars, const StarTerms& terms) {
    NineStarReading r;
    if (!pillars) return r;
    int y = year_of(moment);
    int star_year = moment < terms.t1 ? y - 1 : y;
    r.year_star = year_star(star_year, pillars->year);
    r.month_star = month_star(pillars->year.branch(), pillars->month.branch());
    r.day_star = day_star(moment, terms, pillars->day);
    const std::array<NineStar, 12> hours = hour_stars(moment, terms, pillars->day.branch());
    std::copy(hours.begin(), hours.end(), r.hour_stars.begin());
    r.hour_star = hours[static_cast<std::size_t>(pillars->hour.branch().index())];
    return r;
}

NineStarReading compute_nine_stars(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    if (!p) return {};
    return nine_stars_from(moment, p, star_terms_of_year(year_of(moment)));
}

std::vector<std::optional<NineStar>> month_day_stars_from(DateTime first_day, int n, int first_counted, GanZhi day,
                                                          const StarTerms& terms) {
    std::vector<std::optional<NineStar>> stars(static_cast<std::size_t>(n > 0 ? n : 0));
    if (first_counted < 1) return stars;
    GanZhi d = day;
    for (int i = first_counted; i <= n; ++i) {
        DateTime date = add_to_date(first_day, DateUnit::day, i - 1);
        stars[static_cast<std::size_t>(i - 1)] = day_star(date, terms, d);
        d = d.next();
    }
    return stars;
}

std::vector<std::optional<NineStar>> compute_month_day_stars(DateTime first_day, int n) {
    // Ask for the first day the calendar gives pillars for: only a month that
    // begins before the calendar's first day (February 1901) needs more than one.
    for (int i = 1; i <= n; ++i) {
        if (const std::optional<FourPillars> p = four_pillars(add_to_date(first_day, DateUnit::day, i - 1)))
            return month_day_stars_from(first_day, n, i, p->day, star_terms_of_year(year_of(first_day)));
    }
    return std::vector<std::optional<NineStar>>(static_cast<std::size_t>(n > 0 ? n : 0));
}

std::string nine_star_name(std::optional<NineStar> star) { return star ? std::string(star->name()) : std::string(); }

}  // namespace qv
