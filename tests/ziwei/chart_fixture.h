#pragma once
// Casting from a known lunar birth without asking the calendar: the stages
// after the calendar only need the lunar date and the hour branch.
#include "ziwei/core/stages.h"

namespace qv::zw::test {

struct LunarBirth {
    int year = 1984;
    int month = 1;
    int day = 1;
    int hour_branch = 1;  // 1 = 子
    int is_female = 0;
    int detail = kDetailFull;
    bool leap = false;
};

inline CalendarBasis basis_of(const LunarBirth& b) {
    CalendarBasis c;
    c.lunar = LunarDate{b.year, b.month, b.day, b.leap};
    // Only the branch of the hour pillar matters to the chart: pair h has branch h.
    c.pillars = FourPillars{GanZhi::from_index(0), GanZhi::from_index(2), GanZhi::from_index(0),
                            GanZhi::from_index(b.hour_branch - 1)};
    c.solar = DateParts{b.year, 3, 1, 0, 0, 0};
    return c;
}

inline ChartInput input_of(const LunarBirth& b) {
    ChartInput in;
    in.is_female = b.is_female;
    in.detail = b.detail;
    return in;
}

inline ChartState cast(const LunarBirth& b, ViewState view = {}) {
    ChartState s;
    compute_chart_from(input_of(b), basis_of(b), view, s);
    return s;
}

}  // namespace qv::zw::test
