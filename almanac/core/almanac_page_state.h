#pragma once
// The almanac page's own program-wide state: the dates behind the month
// grid's cells, the month's day stars, the hour stars of the day shown and the
// days the filters picked out last.
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/rt_array.h"

namespace qv {

struct AlmanacPageState {
    RtArray<DateTime> month_grid_dates;  // [6 rows][7 columns]: column c + 1 for grid column c
    RtArray<int> month_day_stars;        // [days of the month], 0 = no star
    RtArray<int> hour_stars;             // [12], 子 first
    std::vector<int> lucky_days;         // days of the month the star filter marked
    std::vector<int> activity_days;      // days the activity filter marked
};

AlmanacPageState& almanac_page_state();
void init_almanac_page_state();
void release_almanac_page_state();

}  // namespace qv
