#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/ziwei/chart_fixture.h"

namespace qv::zw {
namespace {

// A cast the calendar cannot place writes nothing: neither the chart nor
// the view state of the caller.
TEST(ChartRefusal, MomentsOutsideTheCalendarChangeNothing) {
    ChartState s = test::cast({1984, 1, 5, 1, 0});
    const ChartState before = s;
    struct Row { const char* name; double moment; };
    const std::vector<Row> rows = {
        {"day_before_range", join(1901, 2, 18, 23, 59).value},
        {"day_after_range", join(2049, 1, 1).value},
        {"year_9999", join(9999, 12, 31).value},
        {"year_100", join(100, 1, 1).value},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"beyond_every_date", 1e300},
    };
    for (const Row& r : rows) {
        ChartInput in;
        in.moment = DateTime(r.moment);
        ViewState view{4, 6, 2, 3, 8};
        EXPECT_FALSE(compute_chart(in, view, s)) << r.name;
        EXPECT_EQ(view, (ViewState{4, 6, 2, 3, 8})) << r.name;
        EXPECT_EQ(s.palace_cells, before.palace_cells) << r.name;
        EXPECT_EQ(s.star_table, before.star_table) << r.name;
        EXPECT_EQ(s.decade_table, before.decade_table) << r.name;
        EXPECT_EQ(s.bureau_name, before.bureau_name) << r.name;
    }
}

TEST(ChartRefusal, LastDayLateZiHourNeedsTheSplitOption) {
    if (!solar_to_lunar(join(2048, 12, 31))) GTEST_SKIP() << "the lunar calendar is not available yet";
    ChartInput in;
    in.moment = join(2048, 12, 31, 23, 30);
    ChartState s;
    ViewState v;
    EXPECT_FALSE(compute_chart(in, v, s));
    in.split_zi_hour = true;
    EXPECT_TRUE(compute_chart(in, v, s));
    EXPECT_EQ(s.hour_branch, 1);
    in.moment = join(1901, 2, 19);
    EXPECT_TRUE(compute_chart(in, v, s));
}

}  // namespace
}  // namespace qv::zw
