#pragma once
#include <gtest/gtest.h>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"

namespace qv::test {

// Moments in tests: date and time to the second.
inline DateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return join(y, m, d, h, mi, s); }
inline DateTime second_before(DateTime t) { return add_to_date(t, DateUnit::second, -1); }

// Pillars by their table numbers (1 = 甲子 .. 60 = 癸亥), as the cases write them.
struct PillarNumbers {
    int year, month, day, hour;
};
inline FourPillars numbered(PillarNumbers n) {
    return FourPillars{GanZhi::from_index(n.year - 1), GanZhi::from_index(n.month - 1), GanZhi::from_index(n.day - 1),
                       GanZhi::from_index(n.hour - 1)};
}
// The pillars of a moment inside the calendar's range.
inline FourPillars pillars_at(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    EXPECT_TRUE(p) << to_text(moment);
    return p.value_or(FourPillars{});
}

}  // namespace qv::test
