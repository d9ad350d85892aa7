/*
 * Tests of the almanac page's month grid, driven through the AlmanacPage fixture. Each test
 * chooses a date in the date box, drains the posted refresh, then reads the grid's cell texts,
 * styles and cursor, and the page's grid_date. Buttons and cells are clicked through the fixture's
 * helpers, and date_changes, zeroed before an action, counts the date_changed signals it raises.
 * Note that grid_date counts columns from 1 while the grid's cell counts them from 0.
 */
#include "page_support.h"

#include <array>
#include <string>

namespace qv::test {
namespace {

using MonthRows = std::array<std::array<const char*, 7>, 6>;

// Compares grid rows 1 to 6 (row 0 holds the weekday heads) with the six expected rows, columns
// from 0; an empty string is a cell with no day.
void expect_month(const MonthRows& rows) {
    ui::GridControl* g = ui::control<ui::GridControl>("高级表格2");
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(g->cell(r, c), rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]) << "cell " << r << "," << c;
}

TEST_F(AlmanacPage, MarchOf2025BeginsOnSaturdayAndFillsSixRows) {
    choose(2025, 3, 15);
    const MonthRows march = {{{"", "", "", "", "", "", "1"},
                              {"2", "3", "4", "5", "6", "7", "8"},
                              {"9", "10", "11", "12", "13", "14", "15"},
                              {"16", "17", "18", "19", "20", "21", "22"},
                              {"23", "24", "25", "26", "27", "28", "29"},
                              {"30", "31", "", "", "", "", ""}}};
    expect_month(march);
    const char* heads[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    // The lambda's column is counted from 1, so dates(1, 7) is the Saturday cell(1, 6) holding
    // "1", and dates(1, 1) is the empty Sunday cell.
    for (int c = 0; c < 7; ++c) EXPECT_EQ(grid()->cell(0, c), heads[c]);
    auto dates = [this](int r, int c) { return grid_date(r, c); };
    EXPECT_EQ(dates(1, 7), join(2025, 3, 1));
    EXPECT_EQ(dates(3, 7), join(2025, 3, 15));
    EXPECT_EQ(dates(6, 2), join(2025, 3, 31));
    EXPECT_FALSE(dates(1, 1));
    EXPECT_FALSE(dates(6, 3));
    // The chosen 15 March sits at row 3, column 6 counted from 0, the same cell as dates(3, 7).
    EXPECT_EQ(grid()->cursor_row(), 3);
    EXPECT_EQ(grid()->cursor_column(), 6);
}

TEST_F(AlmanacPage, FebruaryOf2015FillsExactlyFourRows) {
    // February 2015 begins on a Sunday and has 28 days, so it ends at row 4, column 6, and rows 5
    // and 6 stay empty with no date behind them.
    choose(2015, 2, 1);
    const MonthRows february = {{{"1", "2", "3", "4", "5", "6", "7"},
                                 {"8", "9", "10", "11", "12", "13", "14"},
                                 {"15", "16", "17", "18", "19", "20", "21"},
                                 {"22", "23", "24", "25", "26", "27", "28"},
                                 {"", "", "", "", "", "", ""},
                                 {"", "", "", "", "", "", ""}}};
    expect_month(february);
    auto dates = [this](int r, int c) { return grid_date(r, c); };
    for (int r = 5; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c) EXPECT_FALSE(dates(r, c)) << r << "," << c;
    EXPECT_EQ(dates(4, 7), join(2015, 2, 28));
    EXPECT_EQ(grid()->cursor_row(), 1);
    EXPECT_EQ(grid()->cursor_column(), 0);
}

// After a refresh, each day cell of rows 1 to 6, empty or not, carries the plain style: 宋体 at 13,
// style 0, black on white.
TEST_F(AlmanacPage, EveryRefreshLeavesPlainDayCells) {
    choose(2025, 3, 15);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(grid()->font_name(r, c), "宋体");
            EXPECT_EQ(grid()->font_size(r, c), 13);
            EXPECT_EQ(grid()->font_style(r, c), 0);
            EXPECT_EQ(grid()->text_colour(r, c), palette::black);
            EXPECT_EQ(grid()->back_colour(r, c), palette::white);
        }
}

TEST_F(AlmanacPage, MonthButtonsStepAMonthInsideTheCalendarRange) {
    // A step keeps the day where the target month has it and otherwise clamps it to the month's
    // end: 31 March 2015 goes back to 28 February, and 31 January 2016 goes on to 29 February. A
    // step that would leave 19 February 1901 to December 2048 is refused, which keeps the date and
    // posts no change.
    struct Case { const char* name; std::array<int, 3> from; const char* button; std::array<int, 3> to; bool posted; };
    const Case cases[] = {
        {"31 March back to 28 February", {2015, 3, 31}, "按钮3", {2015, 2, 28}, true},
        {"31 January on to 29 February", {2016, 1, 31}, "按钮7", {2016, 2, 29}, true},
        {"across the year end", {2015, 12, 15}, "按钮7", {2016, 1, 15}, true},
        {"back across the year end", {2016, 1, 15}, "按钮3", {2015, 12, 15}, true},
        {"back to the first day", {1901, 3, 19}, "按钮3", {1901, 2, 19}, true},
        {"back before the first day is refused", {1901, 3, 18}, "按钮3", {1901, 3, 18}, false},
        {"back from February 1901 is refused", {1901, 2, 25}, "按钮3", {1901, 2, 25}, false},
        {"on to the last month", {2048, 11, 30}, "按钮7", {2048, 12, 30}, true},
        {"on from December 2048 is refused", {2048, 12, 1}, "按钮7", {2048, 12, 1}, false},
    };
    for (const auto& c : cases) {
        choose(c.from[0], c.from[1], c.from[2]);
        // Zeroed after choose so that only the button's own change is counted.
        date_changes = 0;
        ui::control<QAbstractButton>(c.button)->click();
        AppWindow::drain_events();
        DateParts p = chosen();
        EXPECT_EQ((std::array<int, 3>{p.year, p.month, p.day}), c.to) << c.name;
        EXPECT_EQ(date_changes, c.posted ? 1 : 0) << c.name;
        if (c.posted) {
            EXPECT_EQ(grid()->cell(grid()->cursor_row(), grid()->cursor_column()), std::to_string(c.to[2])) << c.name;
        }
    }
}

TEST_F(AlmanacPage, ClickOnADayChoosesItAndRebuildsTwice) {
    choose(2025, 3, 15);
    date_changes = 0;
    // A click on a day posts two date changes, even when that day is already chosen.
    click_cell(5, 2);  // 25 March
    AppWindow::drain_events();
    EXPECT_EQ(chosen().day, 25);
    EXPECT_EQ(date_changes, 2);
    EXPECT_EQ(grid()->cursor_row(), 5);
    EXPECT_EQ(grid()->cursor_column(), 2);

    date_changes = 0;
    click_cell(5, 2);  // the chosen day itself
    AppWindow::drain_events();
    EXPECT_EQ(chosen().day, 25);
    EXPECT_EQ(date_changes, 2);
}

TEST_F(AlmanacPage, ClicksThatChooseNoDay) {
    struct Case { const char* name; std::array<int, 3> shown; int row, col; std::array<int, 3> after; };
    const Case cases[] = {
        {"an empty cell", {2025, 3, 15}, 6, 4, {2025, 3, 15}},
        {"the head of a column empty in row 1", {2025, 3, 15}, 0, 3, {2025, 3, 15}},
        {"a day before the calendar's first day", {1901, 2, 20}, 1, 5, {1901, 2, 20}},
    };
    for (const auto& c : cases) {
        choose(c.shown[0], c.shown[1], c.shown[2]);
        date_changes = 0;
        click_cell(c.row, c.col);
        AppWindow::drain_events();
        DateParts p = chosen();
        EXPECT_EQ((std::array<int, 3>{p.year, p.month, p.day}), c.after) << c.name;
        EXPECT_EQ(date_changes, 0) << c.name;
    }
}

TEST_F(AlmanacPage, ClickOnAWeekdayHeadChoosesThatDayOfRowOne) {
    // Row 1 of April 2025 starts at column 2 with the 1st, so the head of column 3 chooses the
    // 2nd.
    choose(2025, 4, 20);  // April 2025 begins on a Tuesday
    click_cell(0, 3);     // 星期三
    AppWindow::drain_events();
    EXPECT_EQ(chosen().day, 2);
    EXPECT_EQ(grid()->cursor_row(), 1);
    EXPECT_EQ(grid()->cursor_column(), 3);
}

TEST_F(AlmanacPage, February1901ShowsAllItsDays) {
    choose(1901, 2, 19);
    // Days before the 19th are outside the range, yet they still show in the grid and keep their
    // dates.
    EXPECT_EQ(grid()->cell(1, 5), "1");  // a Friday
    EXPECT_EQ(grid()->cell(5, 4), "28");
    EXPECT_EQ(grid_date(1, 6), join(1901, 2, 1));
}

}  // namespace
}  // namespace qv::test
