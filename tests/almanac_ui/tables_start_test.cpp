#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "almanac/ui/almanac_page.h"
#include "tests/support/app_window.h"
#include "tests/support/day_table_cell.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

// The window's creation builds the day table once;
// the fixed activity texts leave the completeness check nothing to report.
TEST(TablesAtStart, DayTableBuiltWithoutACompletenessBox) {
    test::MessageCapture capture;
    test::AppWindow app;
    test::AppWindow::drain_events();
    EXPECT_EQ(test::day_almanac_cell(3, 1, AlmanacColumn::good_gods), "生气、青龙、母仓、天恩、");
    EXPECT_EQ(test::day_almanac_cell(3, 1, AlmanacColumn::evil_gods), "灾煞、卧尸、");
    EXPECT_EQ(test::day_almanac_cell(8, 37, AlmanacColumn::suitable), "   ");
    EXPECT_EQ(test::day_almanac_cell(8, 37, AlmanacColumn::unsuitable), "一概无取。");
    for (const auto& text : capture.texts()) EXPECT_EQ(text.find("和"), std::string::npos) << text;
}

// The check's findings as the window shows them: a box per day, month then day.
TEST(TablesAtStart, EachDayWithoutActivitiesGetsItsOwnBox) {
    DayAlmanac table = day_almanac();
    for (auto [m, d] : {std::pair{7, 33}, std::pair{1, 2}}) {
        test::table_day(table, m, d).suitable = " ";
        test::table_day(table, m, d).unsuitable = " ";
    }
    test::MessageLog capture;
    report_days_without_activities(table, capture.sink());
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"1和2", "7和33"}));
    for (const auto& m : capture.messages) EXPECT_EQ(m.caption, "信息：");
    capture.messages.clear();
    report_days_without_activities(day_almanac(), capture.sink());
    EXPECT_TRUE(capture.messages.empty());
}

}  // namespace
}  // namespace qv
