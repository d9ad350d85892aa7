// Sweeps over every day of the calendar's range: the readings stay inside
// their tables and follow one another from day to day.
#include <gtest/gtest.h>

#include "almanac/core/day_officer.h"
#include "almanac/core/mansions.h"
#include "almanac/core/nine_stars.h"
#include "calc_support.h"
#include "almanac/core/display_tables.h"
#include "platform/core/text.h"

namespace qv {
namespace {
using test::at;

class RangeSweep : public ::testing::Test {
protected:
    static MansionReading mansions_at(DateTime moment) {
        const std::optional<LunarDate> lunar = solar_to_lunar(moment);
        EXPECT_TRUE(lunar);
        const LunarDate l = lunar.value_or(LunarDate{});
        DateParts t = split(moment);
        return compute_mansions(make_date_time(l.year, l.month, l.day, t.hour, t.minute, t.second), moment);
    }
};

TEST_F(RangeSweep, EveryDayHasStarsMansionsAndAnOfficer) {
    const DateTime first = at(1901, 2, 19), last = at(2048, 12, 31);
    MansionReading previous;
    int previous_day_number = 0;
    int failures = 0;
    for (DateTime day = first; day <= last && failures < 20; day = add_to_date(day, DateUnit::day, 1)) {
        const DateTime noon = add_to_date(day, DateUnit::hour, 12);
        const std::optional<FourPillars> pillars = four_pillars(noon);
        ASSERT_TRUE(pillars);
        const FourPillars p = *pillars;
        NineStarReading s = compute_nine_stars(noon);
        MansionReading m = mansions_at(noon);
        bool ok = s.year_star && s.month_star && s.day_star && s.hour_star &&
                  s.hour_star == s.hour_stars[static_cast<std::size_t>(p.hour.branch().index())];
        for (std::size_t k = 0; k < 4; ++k) ok = ok && m.mansions[k] && !m.names[k].empty();
        for (std::size_t i = 0; i < 12; ++i) ok = ok && s.hour_stars[i] && m.hour_mansions[i];
        ok = ok && !compute_day_officer(noon).empty();
        if (previous_day_number != 0) {
            // The day mansion moves on by one every day; the hour mansions run
            // on from the evening before except on a 甲子 day.
            ok = ok && previous.mansions[2] && m.mansions[2]->number() == previous.mansions[2]->number() % 28 + 1;
            if (p.day.index() != 0)
                ok = ok && previous.hour_mansions[11] &&
                     m.hour_mansions[0]->number() == previous.hour_mansions[11]->number() % 28 + 1;
        }
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "day " << to_text(day);
        }
        previous = m;
        previous_day_number = p.day.number();
    }
}

TEST_F(RangeSweep, LateEveningTakesTheNextDaysMansionsAndPillars) {
    // Every 97th day of the range, so every weekday and day branch comes round.
    const DateTime first = at(1901, 2, 19), last = at(2048, 12, 30);
    for (DateTime day = first; day <= last; day = add_to_date(day, DateUnit::day, 97)) {
        const DateTime evening = add_to_date(day, DateUnit::minute, 23 * 60 + 30);
        const DateTime next_morning = add_to_date(day, DateUnit::minute, 24 * 60 + 30);
        MansionReading late = mansions_at(evening);
        MansionReading next = mansions_at(next_morning);
        EXPECT_EQ(late.mansions[2], next.mansions[2]) << to_text(day);
        EXPECT_EQ(late.hour_mansions, next.hour_mansions) << to_text(day);
        EXPECT_EQ(late.mansions[3], next.mansions[3]) << to_text(day);  // both in the 子 period
        EXPECT_EQ(compute_hour_pillars(evening), compute_hour_pillars(next_morning)) << to_text(day);
        EXPECT_EQ(compute_day_officer(evening), compute_day_officer(next_morning)) << to_text(day);
    }
}

}  // namespace
}  // namespace qv
