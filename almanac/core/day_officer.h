#pragma once
// Three small readings of a day: its officer among the twelve 建除 officers,
// the pillars of its twelve two-hour periods, and the path spirits ruling them.
// Two-hour periods are numbered by branch: [0] = 子 (23:00-00:59) .. [11] = 亥.
#include <array>
#include <string>

#include "platform/core/datetime.h"

namespace qv {

// 建 除 满 平 定 执 破 危 成 收 开 闭 from the month and day pillars (1..60);
// "" when either lies outside 1..60.
std::string day_officer(int month_pillar, int day_pillar);
// The officer of a moment, through the calendar service.
std::string compute_day_officer(DateTime moment);

// Sexagenary numbers of the twelve periods of a day with this day pillar
// (甲子 on 甲 and 己 days ..); all 0 for a day number outside 1..60.
std::array<int, 12> hour_pillars_of_day(int day_pillar);
// The periods of a moment: those of the day pillar the calendar gives it, so
// from 23:00 those of the next day, on the calendar's last evening as well.
std::array<int, 12> compute_hour_pillars(DateTime moment);

// Spirit numbers 1..12 (青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命
// 勾陈) of the twelve periods of a day; all 0 for a day outside 1..60.
std::array<int, 12> compute_hour_spirits(int day_number);

}  // namespace qv
