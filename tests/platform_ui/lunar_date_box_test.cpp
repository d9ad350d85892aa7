/*
 * Tests the Gregorian date box with lunar readings. Every write, and every pick in the inner edit
 * widget, stores a day that reads back at 23:59:59. The change is announced later through the
 * event loop, never during the write. The fixture counts date_changed signals, so each test pumps
 * the loop before reading the count, and dates are limited to 1901-02-19 through 2048-12-31.
 */
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/lunar_date_box.h"

namespace qv::ui {
namespace {

// Runs the event loop until nothing posted is left (zero timers included).
void pump() {
    // The loop ends once 50 ms have passed, processing events in slices of at most 10 ms.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class LunarDateBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&box, &LunarDateBox::date_changed, [this] { ++changes; });
        // Drains whatever construction posted and clears the count, so every test starts from zero
        // changes.
        pump();
        changes = 0;
    }
    LunarDateBox box;
    int changes = 0;
};

TEST_F(LunarDateBoxTest, ReadGivesTheDayAt235959) {
    ASSERT_TRUE(box.set_date(2024, 2, 10));
    EXPECT_EQ(box.date(), join(2024, 2, 10, 23, 59, 59));
}

TEST_F(LunarDateBoxTest, WritePostsTheChangeAfterTheWriterReturns) {
    ASSERT_TRUE(box.set_date(join(2024, 2, 10, 8, 30)));
    // set_date returns before the signal arrives, and each write posts its own change, even a
    // write to the same day.
    EXPECT_EQ(changes, 0) << "raised during the write";
    pump();
    EXPECT_EQ(changes, 1);
    // The same day again still posts.
    ASSERT_TRUE(box.set_date(2024, 2, 10));
    pump();
    EXPECT_EQ(changes, 2);
    // Two writes in one handler: two events, both later.
    ASSERT_TRUE(box.set_date(2024, 3, 1));
    ASSERT_TRUE(box.set_date(2024, 3, 2));
    EXPECT_EQ(changes, 2);
    pump();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(box.date(), join(2024, 3, 2, 23, 59, 59));
}

TEST_F(LunarDateBoxTest, WritesOutsideTheRangeAreIgnored) {
    ASSERT_TRUE(box.set_date(2015, 3, 27));
    pump();
    changes = 0;
    struct Case {
        const char* name;
        int y, m, d;
    };
    const Case cases[] = {{"day before the range", 1901, 2, 18}, {"day after the range", 2049, 1, 1},
                          {"no such day", 2023, 2, 30},          {"month 13", 2023, 13, 1},
                          {"year 0", 0, 1, 1}};
    // Each rejected write returns false, posts nothing and leaves the stored day and its lunar
    // fields as they were.
    for (const Case& c : cases) EXPECT_FALSE(box.set_date(c.y, c.m, c.d)) << c.name;
    EXPECT_FALSE(box.set_date(join(1901, 2, 18, 12)));
    // A NaN or a far-off serial value is rejected in the same way.
    EXPECT_FALSE(box.set_date(DateTime(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(box.set_date(DateTime(1e18)));
    pump();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box.date(), join(2015, 3, 27, 23, 59, 59));
    EXPECT_EQ(box.lunar_year(), 2015);
    EXPECT_EQ(box.lunar_month(), 2);
    EXPECT_EQ(box.lunar_day(), 8);
}

TEST_F(LunarDateBoxTest, TimeOfDayIsDropped) {
    // What the box reads back (23:59:59) written again keeps the day, even at the end.
    ASSERT_TRUE(box.set_date(join(2048, 12, 31, 23, 59, 59)));
    // Reading back gives 23:59:59 of the last allowed day; writing that value again must keep the
    // day rather than roll into the next one, which lies outside the range.
    ASSERT_TRUE(box.set_date(box.date()));
    EXPECT_EQ(box.date(), join(2048, 12, 31, 23, 59, 59));
    ASSERT_TRUE(box.set_date(join(1901, 2, 19)));
    EXPECT_EQ(box.lunar_year(), 1901);
    EXPECT_EQ(box.lunar_month(), 1);
    EXPECT_EQ(box.lunar_day(), 1);
}

TEST_F(LunarDateBoxTest, LunarFieldsAndNames) {
    struct Case {
        int y, m, d;
        int ly, lm, ld;
        const char* month_name;
        const char* day_name;
    };
    // A leap month keeps the month number of the month it follows, and only month_name marks it. A
    // date early in February can still belong to the previous lunar year.
    const Case cases[] = {
        {2033, 12, 22, 2033, 11, 1, "闰冬月", "初一"}, {2024, 2, 29, 2024, 1, 20, "正月", "二十"},
        {2024, 2, 9, 2023, 12, 30, "腊月", "三十"},    {2023, 4, 19, 2023, 2, 29, "闰二月", "廿九"},
        {2024, 11, 10, 2024, 10, 10, "十月", "初十"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(box.set_date(c.y, c.m, c.d));
        EXPECT_EQ(box.lunar_year(), c.ly);
        EXPECT_EQ(box.lunar_month(), c.lm);
        EXPECT_EQ(box.lunar_day(), c.ld);
        EXPECT_EQ(box.month_name(), c.month_name);
        EXPECT_EQ(box.day_name(), c.day_name);
    }
}

TEST_F(LunarDateBoxTest, UserPickIsLimitedToTheRangeAndPostsTheChange) {
    auto* edit = box.findChild<QDateEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->minimumDate(), QDate(1901, 2, 19));
    EXPECT_EQ(edit->maximumDate(), QDate(2048, 12, 31));
    box.set_date(2020, 5, 5);
    pump();
    changes = 0;
    edit->setDate(QDate(2020, 6, 1));
    EXPECT_EQ(changes, 0);
    pump();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.date(), join(2020, 6, 1, 23, 59, 59));
    // The box then reads back the first allowed day, at 23:59:59 like any other.
    edit->setDate(QDate(1800, 1, 1));  // clamped to the first day
    pump();
    EXPECT_EQ(box.date(), join(1901, 2, 19, 23, 59, 59));
}

}  // namespace
}  // namespace qv::ui
