#include <gtest/gtest.h>

#include <string>

#include "almanac/core/almanac_tables.h"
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

}  // namespace
}  // namespace qv
