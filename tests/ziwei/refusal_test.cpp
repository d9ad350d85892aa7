#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/ziwei/chart_fixture.h"

namespace qv::zw {
namespace {

// A cast the calendar cannot place gives no chart at all (the caller's chart
// and view, which the cast only reads, stay as they were).
TEST(ChartRefusal, MomentsOutsideTheCalendarGiveNoChart) {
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
    ViewState view;
    view.selected_palace = Branch::from_index(2);
    view.flow_year_palace = Branch::from_index(4);
    view.flow_year_stem = Stem::from_index(1);
    view.flow_decade = 3;
    for (const Row& r : rows) {
        ChartInput in;
        in.moment = DateTime(r.moment);
        EXPECT_FALSE(calendar_basis(in).has_value()) << r.name;
        EXPECT_FALSE(cast_chart(in, view).has_value()) << r.name;
    }
}

TEST(ChartRefusal, LastDayLateZiHourNeedsTheSplitOption) {
    if (!solar_to_lunar(join(2048, 12, 31))) GTEST_SKIP() << "the lunar calendar is not available yet";
    ChartInput in;
    in.moment = join(2048, 12, 31, 23, 30);
    EXPECT_FALSE(cast_chart(in, ViewState{}).has_value());
    // Refused for the day its stars would stand on, not for its own.
    EXPECT_EQ(cast_refusal(in), CastRefusal::star_day_past_calendar);
    in.moment = join(2048, 12, 31, 22, 59);
    EXPECT_TRUE(cast_chart(in, ViewState{}).has_value());
    in.moment = join(2049, 1, 1, 0, 30);
    EXPECT_EQ(cast_refusal(in), CastRefusal::outside_calendar);
    in.moment = join(2048, 12, 31, 23, 30);
    in.split_zi_hour = true;
    const std::optional<Chart> split = cast_chart(in, ViewState{});
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->hour(), test::branch_of("子"));
    in.moment = join(1901, 2, 19);
    EXPECT_TRUE(cast_chart(in, ViewState{}).has_value());
}

}  // namespace
}  // namespace qv::zw
