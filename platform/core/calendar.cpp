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
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/calendar_source.h"

namespace qv {
namespace {

constexpr int kLunarFirstYear = 1901;
constexpr int kLunarLastYear = 2049;

// Linear seconds since 1899-12-30 00:00 and back. DateTime itself is not
// linear before the epoch (the fraction counts forward from that day's
// midnight), so every moment goes through whole days and seconds of the day.
std::int64_t to_seconds(DateTime d) { return day_number(d) * 86400 + static_cast<std::int64_t>(seconds_of_day(d)); }

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

DateTime from_seconds(std::int64_t s) {
    const std::int64_t day = floor_div(s, 86400);
    const double frac = static_cast<double>(s - day * 86400) / 86400.0;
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
        for (int n = 1; n <= 24; ++n) t.term_days.emplace_back(floor_div(term_seconds(t, y, n), 86400), n);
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
        const std::int64_t ws = floor_div(term_seconds(t, y, 22), 86400);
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
    r.first_day = day_of_civil(1901, 2, 19);
    r.last_day = day_of_civil(2048, 12, 31);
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

constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
// 六十甲子纳音: one sound for each pair of the cycle, in the traditional
// spelling; the whole program (almanac, report and the chart's bureau) takes
// its sound-element names from here.
constexpr std::array<const char*, 30> kNayin = {
    "海中金", "炉中火", "大林木", "路傍土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};
constexpr std::array<const char*, 24> kTermNames = {"立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满",
                                                    "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
                                                    "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

int cycle(std::int64_t n) { return static_cast<int>(((n % 60) + 60) % 60) + 1; }

}  // namespace

std::size_t build_calendar_tables(const CalendarSource& source) { return make_tables(source).months.size(); }

bool lunar_to_solar(const LunarDate& lunar, DateTime& out) {
    if (lunar.year < kLunarFirstYear || lunar.year > kLunarLastYear) return false;
    const bool leap = lunar.leap && leap_month_of(lunar.year) == lunar.month;
    const LunarMonth* m = find_month(lunar.year, lunar.month, leap);
    if (!m || lunar.day < 1 || lunar.day > length_of(m)) return false;
    const std::int64_t day = m->start + lunar.day - 1;
    const Tables& t = tables();
    if (day < t.first_day || day > t.last_day) return false;
    out = from_day(day);
    return true;
}

bool solar_to_lunar(DateTime date, LunarDate& out) {
    if (!usable(date)) return false;
    const Tables& t = tables();
    const std::int64_t day = day_number(date);
    if (day < t.first_day || day > t.last_day) return false;
    const auto it = std::upper_bound(t.months.begin(), t.months.end(), day,
                                     [](std::int64_t d, const LunarMonth& m) { return d < m.start; });
    const LunarMonth& m = *(it - 1);
    out = LunarDate{m.year, m.month, static_cast<int>(day - m.start) + 1, m.leap};
    return true;
}

bool four_pillar_numbers(DateTime moment, FourPillars& out) {
    if (!usable(moment)) return false;
    const DateParts p = split(moment);
    if (p.year <= 1900) return false;
    const Tables& t = tables();
    const std::int64_t day = day_number(moment);
    if (p.year > kCalendarLastYear || day < t.first_day) {
        out = FourPillars{};
        return true;
    }
    const std::int64_t s = to_seconds(moment);
    // Year: from the moment of 立春.
    const int solar_year = s >= term_seconds(t, p.year, 1) ? p.year : p.year - 1;
    // Month: the last sectional term reached, a moment equal to it counting.
    const auto it = std::upper_bound(t.sections.begin(), t.sections.end(), std::make_pair(s, 1 << 30));
    const int months_from_1984 = (it - 1)->second;
    // Day: 1901-01-01 is 己卯 (16); from 23:00 the next day's pillar.
    std::int64_t days = day - day_of_civil(1901, 1, 1);
    if (p.hour >= 23) ++days;
    const int day_pillar = cycle(days + 15);
    const int branch = (p.hour == 23 || p.hour == 0) ? 1 : (p.hour - 1) / 2 + 2;
    const int day_stem = (day_pillar - 1) % 10;  // 0 = 甲
    out.year = cycle(solar_year - 1984);
    // 甲己之年丙作首: the 寅 month of a 甲 year is 丙寅 (3).
    out.month = cycle(static_cast<std::int64_t>(months_from_1984) + 2);
    out.day = day_pillar;
    // 甲己还加甲: the 子 hour of a 甲 or 己 day is 甲子.
    out.hour = cycle(static_cast<std::int64_t>(day_stem % 5) * 12 + branch - 1);
    return true;
}

bool four_pillar_names(DateTime moment, FourPillarNames& out) {
    FourPillars n;
    if (!four_pillar_numbers(moment, n)) return false;
    out = FourPillarNames{sexagenary_name(n.year), sexagenary_name(n.month), sexagenary_name(n.day),
                          sexagenary_name(n.hour)};
    return true;
}

std::string sexagenary_name(int n) {
    // Made once: an almanac day names some twenty pairs.
    static const std::array<std::string, 60> kNames = [] {
        std::array<std::string, 60> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(kStems[i % 10]) + kBranches[i % 12];
        return names;
    }();
    if (n < 1 || n > 60) return "";
    return kNames[static_cast<std::size_t>(n - 1)];
}

std::string nayin_of(int n) {
    if (n < 1 || n > 60) return "";
    return kNayin[static_cast<std::size_t>((n - 1) / 2)];
}

std::string nayin_name(std::string_view pair) {
    // The pair read as a stem followed by a branch, then looked up by number.
    for (std::size_t s = 0; s < kStems.size(); ++s) {
        const std::string_view stem = kStems[s];
        if (!pair.starts_with(stem)) continue;
        for (std::size_t b = 0; b < kBranches.size(); ++b) {
            if (pair.substr(stem.size()) != kBranches[b]) continue;
            // The pair of the cycle with this stem and branch, if there is one.
            for (std::size_t n = s; n < 60; n += 10)
                if (n % 12 == b) return nayin_of(static_cast<int>(n) + 1);
            return "";
        }
        return "";
    }
    return "";
}

DateTime solar_term_moment(int year, int n) {
    if (year < kTermFirstYear || year > kTermLastYear || n < 1 || n > 24) return make_date_time(100, 1, 1);
    return from_seconds(term_seconds(tables(), year, n));
}

std::string solar_term_on_lunar_date(const LunarDate& lunar, int* n) {
    if (n) *n = 0;
    DateTime d;
    if (!lunar_to_solar(lunar, d)) return "";
    const Tables& t = tables();
    const std::int64_t day = day_number(d);
    const auto it = std::lower_bound(t.term_days.begin(), t.term_days.end(), std::make_pair(day, 0));
    if (it == t.term_days.end() || it->first != day) return "";
    if (n) *n = it->second;
    return kTermNames[static_cast<std::size_t>(it->second - 1)];
}

int leap_month_of(int lunar_year) {
    if (lunar_year < kLunarFirstYear || lunar_year > kLunarLastYear) return -1;
    const Tables& t = tables();
    const std::size_t from = t.year_start[static_cast<std::size_t>(lunar_year - kLunarFirstYear)];
    const std::size_t to = t.year_start[static_cast<std::size_t>(lunar_year - kLunarFirstYear + 1)];
    for (std::size_t i = from; i < to; ++i)
        if (t.months[i].leap) return t.months[i].month;
    return 0;
}

int lunar_month_days(int lunar_year, int month, bool leap) {
    const LunarMonth* m = find_month(lunar_year, month, leap);
    return m ? static_cast<int>(length_of(m)) : 0;
}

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
