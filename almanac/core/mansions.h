#pragma once
// The twenty-eight lunar mansions of a moment: of its lunar year and month,
// of its day and of its two-hour period, and of the twelve periods of its day.
// Mansion numbers 1 = 角木蛟 .. 28 = 轸水蚓; 0 = none.
#include <array>
#include <optional>
#include <string>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"

namespace qv {

struct MansionNumbers {
    std::array<int, 4> numbers{};        // year, month, day, two-hour period
    std::array<int, 12> hour_numbers{};  // [0] = 子 .. [11] = 亥
};

struct MansionReading {
    std::array<std::string, 4> names;
    std::array<int, 4> numbers{};
    std::array<std::string, 12> hour_names;
    std::array<int, 12> hour_numbers{};
};

int year_mansion(int lunar_year);
int month_mansion(int year_mansion_number, int lunar_month);
// The day's mansion from its branch and weekday (1 = Sunday).
int day_mansion(Branch day, int weekday);
// The mansion of the 子 period of the day `day` falling on weekday; the
// other periods count on from it.
int zi_hour_mansion(GanZhi day, int weekday);

// From plain inputs: the lunar year and month, the day's pair and weekday,
// and the branch of the two-hour period; none where the calendar gives none.
MansionNumbers mansion_numbers(int lunar_year, int lunar_month, std::optional<GanZhi> day, int weekday,
                               std::optional<Branch> hour);

// The reading of a moment. lunar_as_date carries the lunar year and month in
// its year and month parts. From 23:00 the day and its periods are those of
// the next date, as for the day pillar.
MansionReading compute_mansions(DateTime lunar_as_date, DateTime moment);
// The same with the moment's pillars known already (none where the calendar
// gives none).
MansionReading compute_mansions(DateTime lunar_as_date, DateTime moment, const std::optional<FourPillars>& pillars);

}  // namespace qv
