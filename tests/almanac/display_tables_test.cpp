#include <gtest/gtest.h>

#include "almanac/core/display_tables.h"

namespace qv {
namespace {

// Spot facts of the traditional tables the almanac page shows, one per
// table, and the share of red mansions.
TEST(DisplayTables, HoldTheTraditionalNamesAndColours) {
    EXPECT_EQ(kHourSpiritNames[11], "勾陈");
    EXPECT_EQ(kMansionNames[0], "角木蛟");
    EXPECT_EQ(kMansionNames[13], "壁水貐");
    EXPECT_EQ(kMansionColours[27], palette::red);
    EXPECT_EQ(kDayMansionTables[3][6], "女土蝠");
    int red = 0;
    for (Colour c : kMansionColours) red += c == palette::red ? 1 : 0;
    EXPECT_EQ(red, 14);
}

}  // namespace
}  // namespace qv
