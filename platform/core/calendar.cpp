// The calendar's tables are built once, at first use, from the solar term
// moments of 1880..2079 (rounded to the second, UTC+8) and the new moon days
// that calendar_source carries, computed from the astronomy in
// calendar_astro: every term and every lunar month from the 冬至 month of 1900
// to that of 2050. Conversions afterwards are table lookups.
//
// Lunar months follow the rules of the published calendar: a month begins on
// the UTC+8 day of its new moon; the month holding 冬至 is the eleventh; in a
// 冬至-to-冬至 span of thirteen months the first month without a principal
// term (中气) is the leap month and repeats the number before it.
#include "platform/core/calendar.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/calendar_source.h"
#include "platform/core/text.h"

namespace qv {
namespace {

constexpr int kLunarFirstYear = 1901;
constexpr int kLunarLastYear = 2049;

// Linear seconds since 1899-12-30 00:00 and back. DateTime itself is not
// linear before the epoch (the fraction counts forward from that day's
// midnight), so every moment goes through whole days and seconds of the day.
constexpr std::int64_t kSecondsPerDay = std::chrono::seconds{std::chrono::days{1}}.count();

std::int64_t to_seconds(DateTime d) {
    return day_number(d) * kSecondsPerDay + static_cast<std::int64_t>(seconds_of_day(d));
}

// The day number of a count of seconds, before the epoch too.
std::int64_t day_of_seconds(std::int64_t s) {
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds{s}).count();
}

DateTime from_seconds(std::int64_t s) {
    const std::int64_t day = day_of_seconds(s);
    const double frac = static_cast<double>(s - day * kSecondsPerDay) / static_cast<double>(kSecondsPerDay);
    return DateTime(day >= 0 ? static_cast<double>(day) + frac : static_cast<double>(day) - frac);
}

DateTime from_day(std::int64_t day) { return DateTime(static_cast<double>(day)); }

// A DateTime that the day and second helpers can take without overflow.
bool usable(DateTime d) { return std::isfinite(d.value) && d.value >= kMinDateTime && d.value < kMaxDateTime + 1.0; }

std::int64_t day_of_civil(int y, int m, int d) { return day_number(join(y, m, d)); }

struct LunarMonth {
    std::int64_t start;  // day number of day 1
    int year;
    int month;
    bool leap;
};

// The lunar months reckoned for Beijing local time (about 14 minutes ahead
// of China standard time) in the published calendars before 1929: these
// begin one day before the new moon's day in UTC+8.
struct EarlyStart {
    int year, month;
};
constexpr EarlyStart kEarlyStarts[] = {{1914, 10}, {1916, 1}, {1920, 10}};

struct Tables {
    // Term moments, China standard time seconds, [(year - 1880) * 24 + n - 1].
    std::vector<std::int64_t> terms;
    // Lunar months in order; the last entry only marks where the one before ends.
    std::vector<LunarMonth> months;
    // Index into months of the first month of each lunar year 1901..2049 (+1 past).
    std::vector<std::size_t> year_start;
    // (day, term number) of every term, by day.
    std::vector<std::pair<std::int64_t, int>> term_days;
    // Sectional terms in time order: moment and the month they open, counted
    // in months from the 寅 month of 1984 (甲子 year).
    std::vector<std::pair<std::int64_t, int>> sections;
    std::int64_t first_day = 0, last_day = 0;  // 1901-02-19, 2048-12-31
};

std::int64_t term_seconds(const Tables& t, int year, int n) {
    return t.terms[static_cast<std::size_t>((year - kTermFirstYear) * 24 + n - 1)];
}

void build_terms(Tables& t, const CalendarSource& source) {
    t.terms = source.term_seconds;
    t.terms.resize(static_cast<std::size_t>((kTermLastYear - kTermFirstYear + 1) * 24));
    for (int y = kTermFirstYear; y <= kTermLastYear; ++y)
        for (int n = 1; n <= 24; ++n) t.term_days.emplace_back(day_of_seconds(term_seconds(t, y, n)), n);
    std::sort(t.term_days.begin(), t.term_days.end());
    for (int y = kTermFirstYear; y <= kTermLastYear; ++y) {
        // 小寒 opens the 丑 month, the twelfth of the previous solar year.
        t.sections.emplace_back(term_seconds(t, y, 23), (y - 1 - 1984) * 12 + 11);
        for (int n = 1; n <= 21; n += 2) t.sections.emplace_back(term_seconds(t, y, n), (y - 1984) * 12 + (n - 1) / 2);
    }
    std::sort(t.sections.begin(), t.sections.end());
}

bool holds_principal_term(const Tables& t, std::int64_t from, std::int64_t to) {
    auto it = std::lower_bound(t.term_days.begin(), t.term_days.end(), std::make_pair(from, 0));
    for (; it != t.term_days.end() && it->first < to; ++it)
        if (it->second % 2 == 0) return true;
    return false;
}

void build_months(Tables& t, const CalendarSource& source) {
    // New moon days (UTC+8) from well before the 冬至 of 1900 to after that of 2050.
    const std::vector<std::int64_t>& moons = source.new_moon_days;
    // Index of the month holding each 冬至 (the eleventh month), 1900..2050.
    std::vector<std::size_t> eleventh;
    for (int y = 1900; y <= 2050; ++y) {
        const std::int64_t ws = day_of_seconds(term_seconds(t, y, 22));
        const auto it = std::upper_bound(moons.begin(), moons.end(), ws);
        eleventh.push_back(static_cast<std::size_t>(it - moons.begin()) - 1);
    }
    // Number the months sui by sui: 冬至 month = 11; in a sui of 13 months the
    // first month without a principal term repeats the number before it.
    int year = 1900;
    for (std::size_t s = 0; s + 1 < eleventh.size(); ++s) {
        const std::size_t a = eleventh[s], b = eleventh[s + 1];
        bool leap_open = (b - a == 13);
        int number = 10;
        for (std::size_t i = a; i < b; ++i) {
            bool leap = false;
            if (leap_open && i > a && !holds_principal_term(t, moons[i], moons[i + 1])) {
                leap = true;
                leap_open = false;
            } else {
                number = number % 12 + 1;
                if (number == 1) ++year;
            }
            t.months.push_back({moons[i], year, number, leap});
        }
    }
    t.months.push_back({moons[eleventh.back()], year + 1, 0, false});
    for (const EarlyStart& e : kEarlyStarts)
        for (LunarMonth& m : t.months)
            if (m.year == e.year && m.month == e.month && !m.leap) --m.start;
    for (int y = kLunarFirstYear; y <= kLunarLastYear + 1; ++y) {
        const auto it = std::find_if(t.months.begin(), t.months.end(),
                                     [y](const LunarMonth& m) { return m.year == y && m.month == 1 && !m.leap; });
        t.year_start.push_back(static_cast<std::size_t>(it - t.months.begin()));
    }
}

Tables make_tables(const CalendarSource& source) {
    Tables r;
    build_terms(r, source);
    build_months(r, source);
    r.first_day = day_of_civil(kCalendarFirstDay.year, kCalendarFirstDay.month, kCalendarFirstDay.day);
    r.last_day = day_of_civil(kCalendarLastDay.year, kCalendarLastDay.month, kCalendarLastDay.day);
    return r;
}

const Tables& tables() {
    static const Tables t = make_tables(stored_calendar_source());
    return t;
}

// The month entry of a lunar year's month, or nullptr.
const LunarMonth* find_month(int year, int month, bool leap) {
    if (year < kLunarFirstYear || year > kLunarLastYear || month < 1 || month > 12) return nullptr;
    const Tables& t = tables();
    const std::size_t from = t.year_start[static_cast<std::size_t>(year - kLunarFirstYear)];
    const std::size_t to = t.year_start[static_cast<std::size_t>(year - kLunarFirstYear + 1)];
    for (std::size_t i = from; i < to; ++i)
        if (t.months[i].month == month && t.months[i].leap == leap) return &t.months[i];
    return nullptr;
}

std::int64_t length_of(const LunarMonth* m) { return (m + 1)->start - m->start; }

}  // namespace

std::size_t build_calendar_tables(const CalendarSource& source) { return make_tables(source).months.size(); }

std::optional<DateTime> lunar_to_solar(const LunarDate& lunar) {
    if (lunar.year < kLunarFirstYear || lunar.year > kLunarLastYear) return std::nullopt;
    const bool leap = lunar.leap && leap_month_of(lunar.year) == lunar.month;
    const LunarMonth* m = find_month(lunar.year, lunar.month, leap);
    if (!m || lunar.day < 1 || lunar.day > length_of(m)) return std::nullopt;
    const std::int64_t day = m->start + lunar.day - 1;
    const Tables& t = tables();
    if (day < t.first_day || day > t.last_day) return std::nullopt;
    return from_day(day);
}

std::optional<LunarDate> solar_to_lunar(DateTime date) {
    if (!usable(date)) return std::nullopt;
    const Tables& t = tables();
    const std::int64_t day = day_number(date);
    if (day < t.first_day || day > t.last_day) return std::nullopt;
    const auto it = std::upper_bound(t.months.begin(), t.months.end(), day,
                                     [](std::int64_t d, const LunarMonth& m) { return d < m.start; });
    const LunarMonth& m = *(it - 1);
    return LunarDate{m.year, m.month, static_cast<int>(day - m.start) + 1, m.leap};
}

std::optional<FourPillars> four_pillars(DateTime moment) {
    if (!usable(moment)) return std::nullopt;
    const DateParts p = split(moment);
    const Tables& t = tables();
    const std::int64_t day = day_number(moment);
    if (p.year > kCalendarLastYear || day < t.first_day) return std::nullopt;
    const std::int64_t s = to_seconds(moment);
    // Year: from the moment of 立春.
    const int solar_year = s >= term_seconds(t, p.year, 1) ? p.year : p.year - 1;
    // Month: the last sectional term reached, a moment equal to it counting.
    const auto it = std::upper_bound(t.sections.begin(), t.sections.end(), std::make_pair(s, 1 << 30));
    const int months_from_1984 = (it - 1)->second;
    // Day: 1901-01-01 is 己卯 (index 15); from 23:00 the next day's pillar.
    std::int64_t days = day - day_of_civil(1901, 1, 1);
    if (p.hour >= 23) ++days;
    FourPillars out;
    out.year = civil_year_pillar(solar_year);
    // 甲己之年丙作首: the 寅 month of a 甲 year is 丙寅 (index 2).
    out.month = GanZhi::from_index(months_from_1984 + 2);
    out.day = GanZhi::from_index(static_cast<int>((days + 15) % 60));
    // 子 from 23:00 to 00:59, each later branch two hours on.
    const Branch hour_branch = Branch::from_index((p.hour + 1) / 2);
    // 甲己还加甲: the 子 hour of a 甲 or 己 day is 甲子, of an 乙 or 庚 day 丙子, ...
    out.hour = GanZhi::from_index(out.day.stem().index() % 5 * 12 + hour_branch.index());
    return out;
}

std::optional<DateTime> solar_term_moment(int year, int n) {
    if (year < kTermFirstYear || year > kTermLastYear || n < 1 || n > 24) return std::nullopt;
    return from_seconds(term_seconds(tables(), year, n));
}

std::optional<int> solar_term_on_lunar_date(const LunarDate& lunar) {
    const std::optional<DateTime> d = lunar_to_solar(lunar);
    if (!d) return std::nullopt;
    const Tables& t = tables();
    const std::int64_t day = day_number(*d);
    const auto it = std::lower_bound(t.term_days.begin(), t.term_days.end(), std::make_pair(day, 0));
    if (it == t.term_days.end() || it->first != day) return std::nullopt;
    return it->second;
}

std::optional<int> leap_month_of(int lunar_year) {
    if (lunar_year < kLunarFirstYear || lunar_year > kLunarLastYear) return std::nullopt;
    const Tables& t = tables();
    const std::size_t from = t.year_start[static_cast<std::size_t>(lunar_year - kLunarFirstYear)];
    const std::size_t to = t.year_start[static_cast<std::size_t>(lunar_year - kLunarFirstYear + 1)];
    for (std::size_t i = from; i < to; ++i)
        if (t.months[i].leap) return t.months[i].month;
    return 0;
}

std::optional<int> lunar_month_days(int lunar_year, int month, bool leap) {
    const LunarMonth* m = find_month(lunar_year, month, leap);
    if (!m) return std::nullopt;
    return static_cast<int>(length_of(m));
}

std::string calendar_range_text() { return to_text(join(kCalendarFirstDay)) + "至" + to_text(join(kCalendarLastDay)); }

std::string lunar_month_name(int month, bool leap) {
    static constexpr std::array<const char*, 12> kNames = {"正月", "二月", "三月", "四月", "五月", "六月",
                                                           "七月", "八月", "九月", "十月", "冬月", "腊月"};
    if (month < 1 || month > 12) return "";
    return std::string(leap ? "闰" : "") + kNames[static_cast<std::size_t>(month - 1)];
}

std::string lunar_day_name(int day) {
    static constexpr std::array<const char*, 4> kTens = {"初", "十", "廿", "三"};
    static constexpr std::array<const char*, 10> kUnits = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (day < 1 || day > 30) return "";
    // Days 20 and 30 are 二十 and 三十: 廿 already means twenty and only
    // stands before a unit (廿一 .. 廿九).
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    return std::string(kTens[static_cast<std::size_t>((day - 1) / 10)]) + kUnits[static_cast<std::size_t>((day - 1) % 10)];
}

}  // namespace qv
