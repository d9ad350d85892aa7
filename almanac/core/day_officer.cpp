#include "almanac/core/day_officer.h"

#include "platform/core/calendar.h"

namespace qv {
namespace {

// In officer order from 建.
constexpr std::array<std::string_view, 12> kOfficerNames = {"建", "除", "满", "平", "定", "执",
                                                            "破", "危", "成", "收", "开", "闭"};

}  // namespace

std::string_view day_officer(Branch month, Branch day) {
    // 建 falls on the day whose branch is the month's own; the others follow in order.
    return kOfficerNames[static_cast<std::size_t>(month.steps_to(day))];
}

std::string compute_day_officer(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    if (!p) return "";
    return std::string(day_officer(p->month.branch(), p->day.branch()));
}

std::array<GanZhi, 12> hour_pillars_of_day(Stem day) {
    // 甲己还加甲，乙庚丙作初，丙辛从戊起，丁壬庚子居，戊癸何方发，壬子是真途。
    const GanZhi first = GanZhi::from_index(day.index() % 5 * 12);
    std::array<GanZhi, 12> h{};
    for (int i = 0; i < 12; ++i) h[static_cast<std::size_t>(i)] = first.next(i);
    return h;
}

std::optional<std::array<GanZhi, 12>> compute_hour_pillars(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    if (!p) return std::nullopt;
    return hour_pillars_of_day(p->day.stem());
}

std::array<int, 12> compute_hour_spirits(Branch day) {
    // 青龙 starts at 子 on 寅申 days, at 寅 on 卯酉, 辰 on 辰戌, 午 on 巳亥, 申 on 子午, 戌 on 丑未.
    const Branch start = Branch::from_index(2 * (day.index() - 2));
    std::array<int, 12> s{};
    for (int i = 0; i < 12; ++i) s[static_cast<std::size_t>(start.next(i).index())] = i + 1;
    return s;
}

}  // namespace qv
