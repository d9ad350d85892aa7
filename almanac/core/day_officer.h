#pragma once
// Three small readings of a day: its officer among the twelve 建除 officers,
// the pillars of its twelve two-hour periods, and the path spirits ruling them.
// Two-hour periods are indexed by branch: [0] = 子 (23:00-00:59) .. [11] = 亥.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"

namespace qv {

// 建 除 满 平 定 执 破 危 成 收 开 闭 from the month's and the day's branch.
std::string_view day_officer(Branch month, Branch day);
// The officer of a moment, through the calendar service; "" without pillars.
std::string compute_day_officer(DateTime moment);

// The pillars of the twelve periods of a day with this day stem.
std::array<GanZhi, 12> hour_pillars_of_day(Stem day);
// The periods of a moment: those of the day pillar the calendar gives it, so
// from 23:00 those of the next day, on the calendar's last evening as well;
// none outside the calendar.
std::optional<std::array<GanZhi, 12>> compute_hour_pillars(DateTime moment);

// Spirit numbers 1..12 (青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命
// 勾陈) of the twelve periods of a day with this day branch.
std::array<int, 12> compute_hour_spirits(Branch day);

}  // namespace qv
