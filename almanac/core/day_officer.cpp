#include "almanac/core/day_officer.h"

#include "platform/core/calendar.h"
#include "platform/core/text.h"

namespace qv {
namespace {

bool is_pillar(int n) { return n >= 1 && n <= 60; }

constexpr const char* kOfficerNames[12] = {"开", "闭", "建", "除", "满", "平", "定", "执", "破", "危", "成", "收"};
// The officer of a 子 day by month (寅 first): 建 falls on the month's own branch.
constexpr int kOfficerStart[12] = {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

}  // namespace

std::string day_officer(int month_pillar, int day_pillar) {
    if (!is_pillar(month_pillar) || !is_pillar(day_pillar)) return "";
    int q = cycle_index(cycle_index(month_pillar, 12) - 2, 12);  // 寅 = 1 .. 丑 = 12
    int b = cycle_index(day_pillar, 12);
    return kOfficerNames[floor_mod(kOfficerStart[q - 1] + b - 2, 12)];
}

std::string compute_day_officer(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    if (!p) return "";
    return day_officer(p->month.number(), p->day.number());
}

std::array<int, 12> hour_pillars_of_day(int day_pillar) {
    std::array<int, 12> h{};
    if (!is_pillar(day_pillar)) return h;
    // 甲己还加甲，乙庚丙作初，丙辛从戊起，丁壬庚子居，戊癸何方发，壬子是真途。
    int first = floor_mod(cycle_index(day_pillar, 10) - 1, 5) * 12 + 1;
    for (int i = 0; i < 12; ++i) h[static_cast<std::size_t>(i)] = first + i;
    return h;
}

std::array<int, 12> compute_hour_pillars(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    if (!p) return {};
    return hour_pillars_of_day(p->day.number());
}

std::array<int, 12> compute_hour_spirits(int day_number) {
    std::array<int, 12> s{};
    if (!is_pillar(day_number)) return s;
    // 青龙 starts at 子 on 寅申 days, at 寅 on 卯酉, 辰 on 辰戌, 午 on 巳亥, 申 on 子午, 戌 on 丑未.
    int b = cycle_index(day_number, 12);
    int start = cycle_index(2 * (b - 3) + 1, 12);
    for (int i = 1; i <= 12; ++i) s[static_cast<std::size_t>(cycle_index(start + i - 1, 12) - 1)] = i;
    return s;
}

}  // namespace qv
