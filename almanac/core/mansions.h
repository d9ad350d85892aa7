#pragma once
// The twenty-eight lunar mansions of a moment: of its lunar year and month,
// of its day and of its two-hour period, and of the twelve periods of its day.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/core/display_tables.h"
#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"

namespace qv {

// One of the twenty-eight mansions, numbered as the tables number them:
// 1 = 角木蛟 .. 28 = 轸水蚓. A moment without one holds none (std::nullopt),
// never a mansion.
class Mansion : private CycleValue<28> {
public:
    using CycleValue::count;
    using CycleValue::index;
    using CycleValue::number;
    constexpr Mansion() = default;  // 角木蛟
    // Any integer, wrapped: 28 is 角木蛟 again.
    static constexpr Mansion from_index(int i) { return Mansion(i); }
    // 1..28 only.
    static constexpr std::optional<Mansion> from_number(int n) {
        if (n < 1 || n > count) return std::nullopt;
        return Mansion(n - 1);
    }
    constexpr Mansion next(int steps = 1) const { return Mansion(index() + steps); }
    constexpr std::string_view name() const { return kMansionNames[static_cast<std::size_t>(index())]; }
    friend constexpr bool operator==(Mansion a, Mansion b) { return a.index() == b.index(); }

private:
    constexpr explicit Mansion(int i) : CycleValue(i) {}
};

struct Mansions {
    std::array<std::optional<Mansion>, 4> mansions{};        // year, month, day, two-hour period
    std::array<std::optional<Mansion>, 12> hour_mansions{};  // [0] = 子 .. [11] = 亥
};

struct MansionReading {
    std::array<std::string, 4> names;
    std::array<std::optional<Mansion>, 4> mansions{};
    std::array<std::string, 12> hour_names;
    std::array<std::optional<Mansion>, 12> hour_mansions{};
};

Mansion year_mansion(int lunar_year);
// None for a month outside 1..12.
std::optional<Mansion> month_mansion(Mansion year, int lunar_month);
// The day's mansion from its branch and weekday (1 = Sunday); none for a
// weekday outside 1..7.
std::optional<Mansion> day_mansion(Branch day, int weekday);
// The mansion of the 子 period of the day `day` falling on weekday; the
// other periods count on from it. None for a weekday outside 1..7.
std::optional<Mansion> zi_hour_mansion(GanZhi day, int weekday);

// From plain inputs: the lunar year and month, the day's pair and weekday,
// and the branch of the two-hour period; none where the calendar gives none.
Mansions mansions_of(int lunar_year, int lunar_month, std::optional<GanZhi> day, int weekday,
                     std::optional<Branch> hour);

// The reading of a moment. lunar_as_date carries the lunar year and month in
// its year and month parts. From 23:00 the day and its periods are those of
// the next date, as for the day pillar.
MansionReading compute_mansions(DateTime lunar_as_date, DateTime moment);
// The same with the moment's pillars known already (none where the calendar
// gives none).
MansionReading compute_mansions(DateTime lunar_as_date, DateTime moment, const std::optional<FourPillars>& pillars);

}  // namespace qv
