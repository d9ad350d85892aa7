/*
 * Checks the two highlights of the month grid: 选择框10 turns days with a lucky day star yellow, and
 * 选择框11 draws days whose suitable text contains the chosen activity in red, font style 5, size 15
 * and the font named in is_activity_hit. The cursor frame turns red when the cursor day is a hit
 * and navy otherwise. plant_suitable overwrites the suitable texts so that hits land on known
 * days; the last test reads the real table instead. Each test picks a month with choose, sets an
 * activity and toggles the boxes, then reads cell formats back through cell_of.
 */
#include "page_support.h"

#include <set>
#include <string>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/nine_stars.h"

namespace qv::test {
namespace {

class AlmanacFilters : public AlmanacPage {
protected:
    // The cell of a day of the month shown.
    std::pair<int, int> cell_of(int day) const {
        // Scans the six-week layout, rows 1..6 and columns 1..7 of grid_date, skipping cells
        // without a date; the grid control's column is one less.
        auto dates = [this](int r, int c) { return grid_date(r, c); };
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 7; ++c)
                if (dates(r, c) && day_of(*dates(r, c)) == day) return {r, c - 1};
        // A missing day records a failure but returns a real cell, so the caller's checks still
        // run.
        ADD_FAILURE() << "no cell for day " << day;
        return {1, 0};
    }
    bool is_activity_hit(int day) const {
        auto [r, c] = cell_of(day);
        ui::GridControl* g = grid();
        return g->text_colour(r, c) == palette::red && g->font_style(r, c) == 5 && g->font_size(r, c) == 15 &&
               g->font_name(r, c) == "宋体";
    }
    bool is_plain(int day) const {
        auto [r, c] = cell_of(day);
        ui::GridControl* g = grid();
        // Plain means black text, font style 0 and size 13.
        return g->text_colour(r, c) == palette::black && g->font_style(r, c) == 0 && g->font_size(r, c) == 13;
    }
    bool is_yellow(int day) const {
        auto [r, c] = cell_of(day);
        return grid()->back_colour(r, c) == palette::yellow;
    }
    // Replaces every suitable text by `blank` and gives `text` to the days listed.
    void plant_suitable(int year, int month, const std::set<int>& days, const std::string& text,
                        const std::string& blank = "") {
        // All twelve months' sixty cells are overwritten first, so only the listed days can match;
        // two listed days with the same month branch and day pillar share one cell.
        DayAlmanac& t = planted_table();
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 60; ++d) table_day(t, m, d).suitable = blank;
        for (int day : days) {
            const std::optional<FourPillars> p = four_pillars(join(year, month, day));
            // ASSERT_TRUE in a void helper returns from the helper only; the test itself carries
            // on.
            ASSERT_TRUE(p);
            t.at(p->month.branch(), p->day).suitable = text;
        }
    }
    static Colour focus() { return grid()->focus_colour(); }
    // 一白, 六白, 八白 and 九紫 are lucky; a day without a star is not.
    static bool lucky(std::optional<NineStar> s) {
        // A missing star counts as unlucky rather than being dereferenced.
        return s && (s->number() == 1 || s->number() == 6 || s->number() == 8 || s->number() == 9);
    }
};

TEST_F(AlmanacFilters, LuckyStarDaysTurnYellow) {
    const std::pair<int, int> months[] = {{2025, 3}, {2024, 12}, {2048, 12}};
    for (auto [y, m] : months) {
        choose(y, m, 1);
        // tick toggles the box, so it is ticked only when not yet checked.
        if (!ui::is_checked("选择框10")) tick("选择框10");
        for (int d = 1; d <= days_in_month(y, m); ++d) {
            const std::optional<NineStar> star = compute_nine_stars(join(y, m, d)).day_star;
            EXPECT_EQ(is_yellow(d), lucky(star)) << y << "-" << m << "-" << d << " star " << nine_star_name(star);
            EXPECT_TRUE(is_plain(d)) << d;
        }
    }
    // The second tick turns the box off; the last month shown, 2048-12, has 31 days, so every day
    // cell is covered.
    tick("选择框10");  // off again: every highlight goes
    for (int d = 1; d <= 31; ++d) EXPECT_FALSE(is_yellow(d)) << d;
}

TEST_F(AlmanacFilters, ActivityHitsAreRedBoldUnderlinedAndLarger) {
    // Activities match as substrings: "动土" is found inside "修造动土" and "交易" inside "立券交易".
    plant_suitable(2025, 3, {10, 20}, "祭祀 祈福 修造动土 立券交易 ");
    choose(2025, 3, 10);
    choose_activity("动土");
    tick("选择框11");
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(is_activity_hit(d), d == 10 || d == 20) << d;
    for (int d = 1; d <= 31; ++d) EXPECT_FALSE(is_yellow(d)) << d;
    EXPECT_EQ(focus(), palette::red);  // the cursor stands on a hit

    choose_activity("交易");
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(is_activity_hit(d), d == 10 || d == 20) << d;
    // "破土" is not in the planted text, so no day is a hit and the cursor frame goes back to navy.
    choose_activity("破土");
    for (int d = 1; d <= 31; ++d) EXPECT_TRUE(is_plain(d)) << d;
    EXPECT_EQ(focus(), palette::navy);
}

TEST_F(AlmanacFilters, FocusColourFollowsTheCursorDayOnEveryRefresh) {
    plant_suitable(2025, 3, {10}, "修造动土");
    choose(2025, 3, 10);
    tick("选择框11");
    EXPECT_EQ(focus(), palette::red);
    // The hit on day 10 stays drawn, but with the cursor on a plain day the frame is navy.
    choose(2025, 3, 11);  // a hit elsewhere, the cursor on a plain day
    EXPECT_TRUE(is_activity_hit(10));
    EXPECT_EQ(focus(), palette::navy);
    choose(2025, 3, 10);
    EXPECT_EQ(focus(), palette::red);
    choose(2025, 4, 10);  // no hit in the month at all
    EXPECT_EQ(focus(), palette::navy);
    choose(2025, 3, 10);
    tick("选择框11");  // unticking: every day black, the cursor navy
    EXPECT_TRUE(is_plain(10));
    EXPECT_EQ(focus(), palette::navy);
}

TEST_F(AlmanacFilters, BlankDaysAreNeverHits) {
    // Every cell holds a single space, so no activity is found in any of them.
    plant_suitable(2025, 3, {}, "", " ");
    choose(2025, 3, 1);
    tick("选择框11");
    for (const char* a : {"动土", "交易", "嫁娶"}) {
        choose_activity(a);
        for (int d = 1; d <= 31; ++d) EXPECT_TRUE(is_plain(d)) << a << " " << d;
    }
}

TEST_F(AlmanacFilters, ADayBothLuckyAndSuitableIsYellowAndRed) {
    choose(2025, 3, 1);
    tick("选择框10");
    int lucky = 0;
    // Takes the first yellow day; the test stops if the month has none.
    for (int d = 1; d <= 31 && !lucky; ++d)
        if (is_yellow(d)) lucky = d;
    ASSERT_NE(lucky, 0);
    plant_suitable(2025, 3, {lucky}, "开市 立券交易");
    choose_activity("交易");
    tick("选择框11");
    EXPECT_TRUE(is_yellow(lucky));
    EXPECT_TRUE(is_activity_hit(lucky));
}

TEST_F(AlmanacFilters, February1901OnlyFromThe19th) {
    DayAlmanac& t = planted_table();
    for (int m = 1; m <= 12; ++m)  // every day suits, whatever pillars it would have
        for (int d = 1; d <= 60; ++d) table_day(t, m, d).suitable = "修造动土";
    choose(1901, 2, 19);
    tick("选择框10");
    tick("选择框11");
    int yellow = 0;
    // Although every cell suits, days 1..18 take neither highlight; from the 19th each day is a
    // hit and is yellow exactly when its star is lucky.
    for (int d = 1; d <= 18; ++d) {
        EXPECT_FALSE(is_yellow(d)) << d;
        EXPECT_TRUE(is_plain(d)) << d;
    }
    for (int d = 19; d <= 28; ++d) {
        EXPECT_TRUE(is_activity_hit(d)) << d;
        EXPECT_EQ(is_yellow(d), lucky(compute_nine_stars(join(1901, 2, d)).day_star)) << d;
        yellow += is_yellow(d) ? 1 : 0;
    }
    // At least one yellow day shows the star filter is at work in that range.
    EXPECT_GT(yellow, 0);
}

TEST_F(AlmanacFilters, ClickThatChoosesNoDayKeepsTheStarHighlights) {
    plant_suitable(2025, 3, {4, 15}, "修造动土");
    choose(2025, 3, 15);
    tick("选择框10");
    tick("选择框11");
    std::set<int> before;
    for (int d = 1; d <= 31; ++d)
        if (is_yellow(d)) before.insert(d);
    ASSERT_FALSE(before.empty());
    // Clicking a cell with no date must not choose a day or redraw away either highlight.
    click_cell(6, 4);  // empty cell
    // Lets the events queued by the click run before the grid is read.
    AppWindow::drain_events();
    for (int d = 1; d <= 31; ++d) {
        EXPECT_EQ(is_yellow(d), before.count(d) == 1) << d;
        EXPECT_EQ(is_activity_hit(d), d == 4 || d == 15) << d;
    }
    EXPECT_EQ(chosen().day, 15);
}

TEST_F(AlmanacFilters, AnotherActivityWithTheBoxOffRefreshesWithoutHighlights) {
    plant_suitable(2025, 3, {10}, "修造动土");
    choose(2025, 3, 10);
    grid()->set_back_colour({2, 1}, palette::yellow);  // a stray colour the refresh must clear
    choose_activity("动土");
    // Even with 选择框11 off, choosing an activity refreshes the grid, so a back colour set by hand
    // does not survive it.
    EXPECT_EQ(grid()->back_colour(2, 1), palette::white);
    EXPECT_TRUE(is_plain(10));
}

TEST_F(AlmanacFilters, RealTableHitsForCommonActivities) {
    choose(2025, 3, 1);
    tick("选择框11");
    // 动土 inside 修造动土, 交易 inside 立卷交易, 赴任 inside 上官赴任.
    for (const char* a : {"动土", "交易", "赴任"}) {
        choose_activity(a);
        int hits = 0;
        for (int d = 1; d <= 31; ++d) {
            const std::optional<FourPillars> p = four_pillars(join(2025, 3, d));
            ASSERT_TRUE(p);
            // The expected hit is computed from the unplanted table for each day's month branch
            // and day pillar.
            const std::string& text =
                day_almanac().at(p->month.branch(), p->day).suitable;
            bool suits = text.find(a) != std::string::npos;
            EXPECT_EQ(is_activity_hit(d), suits) << a << " " << d << " " << text;
            hits += suits ? 1 : 0;
        }
        EXPECT_GT(hits, 0) << a;
    }
}

}  // namespace
}  // namespace qv::test
