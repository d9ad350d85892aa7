// The calendar runs on a generated table of term moments and new moon days.
// Computed again from the astronomy, every number must come out the same:
// every term to the second, every new moon to the day, so every lunar month
// and every pillar the program shows is what the full computation gives.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/calendar_source.h"

namespace qv {
namespace {

std::string term_name(std::size_t i) {
    return std::to_string(kTermFirstYear + static_cast<int>(i / 24)) + " term " + std::to_string(i % 24 + 1);
}

TEST(CalendarSource, TheStoredTableIsWhatTheAstronomyComputes) {
    const CalendarSource stored = stored_calendar_source();
    const CalendarSource computed = computed_calendar_source();

    ASSERT_EQ(computed.term_seconds.size(), static_cast<std::size_t>((kTermLastYear - kTermFirstYear + 1) * 24));
    ASSERT_EQ(stored.term_seconds.size(), computed.term_seconds.size())
        << "remake the table: cmake --build build --target calendar_source";
    int term_mismatches = 0;
    for (std::size_t i = 0; i < computed.term_seconds.size(); ++i) {
        if (stored.term_seconds[i] == computed.term_seconds[i]) continue;
        if (++term_mismatches <= 5)
            ADD_FAILURE() << term_name(i) << ": stored " << stored.term_seconds[i] << " s, computed "
                          << computed.term_seconds[i] << " s";
    }
    EXPECT_EQ(term_mismatches, 0);

    ASSERT_EQ(stored.new_moon_days.size(), computed.new_moon_days.size());
    int moon_mismatches = 0;
    for (std::size_t i = 0; i < computed.new_moon_days.size(); ++i) {
        if (stored.new_moon_days[i] == computed.new_moon_days[i]) continue;
        if (++moon_mismatches <= 5)
            ADD_FAILURE() << "new moon " << i << ": stored day " << stored.new_moon_days[i] << ", computed day "
                          << computed.new_moon_days[i];
    }
    EXPECT_EQ(moon_mismatches, 0);

    // Both build the same lunar months from the 冬至 month of 1900 to that of 2050.
    EXPECT_EQ(build_calendar_tables(stored), build_calendar_tables(computed));
}

}  // namespace
}  // namespace qv
