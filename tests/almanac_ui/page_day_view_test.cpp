/*
 * Exercises the almanac's day page through its two grids and its labels: the pillar grid, whose
 * heads the layout test lists, and the hour grid of twelve two-hour periods. show_at sets the
 * clock's time of day, enters the page and picks a date, after which each test reads cells, text
 * colours and label texts. The four labels are compared with day_almanac_cell for a month index
 * and a day number, so they must follow the same pillars the grid shows. The cases cover noon, the
 * 23:00 roll-over to the next day, just after midnight, sectional terms, the lunar new year and an
 * intercalary month.
 */
#include "page_support.h"

#include <array>
#include <string>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "platform/ui/rich_text_box.h"

namespace qv::test {
namespace {

// The two grids are found by their control names.
ui::GridControl* pillars() { return ui::control<ui::GridControl>("高级表格"); }
ui::GridControl* hours() { return ui::control<ui::GridControl>("高级表格1"); }

class AlmanacDayView : public AlmanacPage {
protected:
    void show_at(int y, int m, int d, int h, int mi, int sec = 0) {
        // The clock's date is fixed at 2000-01-01; the date shown comes from choose, and the tests
        // read back only the clock's time of day.
        clock = join(2000, 1, 1, h, mi, sec);
        enter_page();
        choose(y, m, d);
    }
};

TEST_F(AlmanacDayView, EnteringThePageLaysOutBothTables) {
    // Entering twice checks that a second layout pass writes the same heads and formats again.
    for (int pass = 0; pass < 2; ++pass) {  // a second entry writes the same layout
        enter_page();
        const char* column_heads[5] = {"", "年", "月", "日", "时"};
        const char* row_heads[7] = {"", "公历", "农历", "干支", "五行", "九星", "星宿"};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(pillars()->cell(0, c), column_heads[c]);
        for (int r = 0; r < 7; ++r) EXPECT_EQ(pillars()->cell(r, 0), row_heads[r]);
        // The head column is 64 px wide while column 1 keeps 61 px.
        EXPECT_EQ(pillars()->column_width(0), 64);
        EXPECT_EQ(pillars()->column_width(1), 61);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) {
                EXPECT_EQ(pillars()->alignment(r, c), ui::GridControl::align_centre);
                EXPECT_FALSE(pillars()->word_wrap(r, c));
                EXPECT_EQ(pillars()->font_size(r, c), 15);
            }

        const char* heads[6] = {"时  辰", "时干支", "时纳音", "时九星", "时星宿", "时黄道"};
        for (int c = 0; c < 6; ++c) EXPECT_EQ(hours()->cell(0, c), heads[c]);
        // Row r covers the two hours from 23:00 + 2(r - 1), wrapping at 24, so row 7 is 11-13 and
        // holds noon.
        const char* ranges[12] = {"23-01", "01-03", "03-05", "05-07", "07-09", "09-11",
                                  "11-13", "13-15", "15-17", "17-19", "19-21", "21-23"};
        for (int r = 1; r <= 12; ++r) {
            EXPECT_EQ(hours()->cell(r, 0), ranges[r - 1]);
            for (int c = 0; c < 6; ++c) {
                // Body rows alternate, odd rows white and even rows pale yellow.
                EXPECT_EQ(hours()->back_colour(r, c), r % 2 == 1 ? palette::white : palette::pale_yellow)
                    << r << "," << c;
                EXPECT_TRUE(hours()->word_wrap(r, c));
                EXPECT_EQ(hours()->alignment(r, c), ui::GridControl::align_centre);
                EXPECT_EQ(hours()->margin(r, c), 9);
                EXPECT_EQ(hours()->font_size(r, c), 14);
            }
        }
        auto* note = ui::control<ui::RichTextBox>("超级编辑框14");
        EXPECT_FALSE(note->plain_text().empty());
        // Position 1 of the note box is read for its point size.
        EXPECT_EQ(note->format_at(1).size_pt, 13);
    }
}

TEST_F(AlmanacDayView, SolarRowFollowsTheDateBoxAndTheClock) {
    // Hour 7 shows in column 4 of both the solar and the lunar row.
    show_at(2025, 3, 15, 7, 5);
    EXPECT_EQ(pillars()->cell(1, 1), "2025");
    EXPECT_EQ(pillars()->cell(1, 2), "3");
    EXPECT_EQ(pillars()->cell(1, 3), "15");
    EXPECT_EQ(pillars()->cell(1, 4), "7");
    EXPECT_EQ(pillars()->cell(2, 4), "7");
}

// Expected text of one hour row and whether its star, mansion and spirit columns are drawn red.
struct HourRow {
    const char* pillar;
    const char* nayin;
    const char* star;
    const char* mansion;
    const char* spirit;
    bool star_red, mansion_red, spirit_red;
};

TEST_F(AlmanacDayView, WorkedDayAtNoon) {
    // 2024-02-10 is lunar 正月 初一, as the second row below shows.
    show_at(2024, 2, 10, 12, 0);
    const std::array<std::array<const char*, 4>, 6> rows = {{{"2024", "2", "10", "12"},
                                                             {"2024", "正月", "初一", "12"},
                                                             {"甲辰", "丙寅", "甲辰", "庚午"},
                                                             {"覆灯火", "炉中火", "覆灯火", "路傍土"},
                                                             {"三碧", "五黄", "五黄", "一白"},
                                                             {"鬼金羊", "胃土雉", "氐土貉", "角木蛟"}}};
    // Rows 1..6 and columns 1..4 are checked against the table above, row r against rows[r - 1].
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(pillars()->cell(r, c), rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]) << r << "," << c;
    const Colour black = palette::black, red = palette::red;
    // Only the hour star is red; the month and hour mansions are red, the year and day mansions
    // black.
    const std::array<Colour, 4> star_colours = {black, black, black, red}, mansion_colours = {black, red, black, red};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(pillars()->text_colour(5, c), star_colours[static_cast<std::size_t>(c - 1)]) << c;
        EXPECT_EQ(pillars()->text_colour(6, c), mansion_colours[static_cast<std::size_t>(c - 1)]) << c;
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(pillars()->text_colour(r, c), black);
    }
    EXPECT_EQ(ui::text_of("标签7"), "当日建星为：满");

    // Noon falls in row 7, so its pillar 庚午, star 一白 and mansion 角木蛟 repeat the hour column of the
    // pillar grid.
    const HourRow expected[12] = {
        {"甲子", "海中金", "四绿", "鬼金羊", "天牢", false, false, false},
        {"乙丑", "海中金", "五黄", "柳土獐", "玄武", false, false, false},
        {"丙寅", "炉中火", "六白", "星日马", "司命", true, false, true},
        {"丁卯", "炉中火", "七赤", "张月鹿", "勾陈", false, true, false},
        {"戊辰", "大林木", "八白", "翼火蛇", "青龙", true, false, true},
        {"己巳", "大林木", "九紫", "轸水蚓", "明堂", true, true, true},
        {"庚午", "路傍土", "一白", "角木蛟", "天刑", true, true, false},
        {"辛未", "路傍土", "二黑", "亢金龙", "朱雀", false, false, false},
        {"壬申", "剑锋金", "三碧", "氐土貉", "金匮", false, false, true},
        {"癸酉", "剑锋金", "四绿", "房日兔", "天德", false, true, true},
        {"甲戌", "山头火", "五黄", "心月狐", "白虎", false, false, false},
        {"乙亥", "山头火", "六白", "尾火虎", "玉堂", true, true, true},
    };
    for (int r = 1; r <= 12; ++r) {
        const HourRow& e = expected[r - 1];
        EXPECT_EQ(hours()->cell(r, 1), e.pillar) << r;
        EXPECT_EQ(hours()->cell(r, 2), e.nayin) << r;
        EXPECT_EQ(hours()->cell(r, 3), e.star) << r;
        EXPECT_EQ(hours()->cell(r, 4), e.mansion) << r;
        EXPECT_EQ(hours()->cell(r, 5), e.spirit) << r;
        EXPECT_EQ(hours()->text_colour(r, 3), e.star_red ? red : black) << r;
        EXPECT_EQ(hours()->text_colour(r, 4), e.mansion_red ? red : black) << r;
        EXPECT_EQ(hours()->text_colour(r, 5), e.spirit_red ? red : black) << r;
    }
    // Month index 3 is 寅, the branch of month pillar 丙寅 counted from 子 = 1, and day number 41 is
    // 甲辰 counted from 甲子 = 1.
    EXPECT_EQ(ui::text_of("标签8"), "值日吉星：" + day_almanac_cell(3, 41, AlmanacColumn::good_gods));
    EXPECT_EQ(ui::text_of("标签9"), "值日凶煞：" + day_almanac_cell(3, 41, AlmanacColumn::evil_gods));
    EXPECT_EQ(ui::text_of("标签10"), "今日宜：" + day_almanac_cell(3, 41, AlmanacColumn::suitable));
    EXPECT_EQ(ui::text_of("标签11"), "今日忌：" + day_almanac_cell(3, 41, AlmanacColumn::unsuitable));
}

TEST_F(AlmanacDayView, FromElevenAtNightTheDayIsTheNextOne) {
    // At 23:30 the day and hour pillars move on to 乙巳 and 丙子, while the solar and lunar rows keep
    // the chosen date and show hour 23.
    show_at(2024, 2, 10, 23, 30);
    const std::array<const char*, 4> solar = {"2024", "2", "10", "23"}, lunar = {"2024", "正月", "初一", "23"},
                                      pillar_names = {"甲辰", "丙寅", "乙巳", "丙子"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(pillars()->cell(1, c), solar[static_cast<std::size_t>(c - 1)]);
        EXPECT_EQ(pillars()->cell(2, c), lunar[static_cast<std::size_t>(c - 1)]);
        EXPECT_EQ(pillars()->cell(3, c), pillar_names[static_cast<std::size_t>(c - 1)]);
    }
    EXPECT_EQ(ui::text_of("标签7"), "当日建星为：平");
    EXPECT_EQ(hours()->cell(1, 1), "丙子");
    // The hour grid is rebuilt for the new day, from 丙子 to 丁亥.
    EXPECT_EQ(hours()->cell(12, 1), "丁亥");
    EXPECT_EQ(hours()->cell(7, 5), "青龙");
    // The day and its periods take the mansions of 2024-02-11 as well.
    EXPECT_EQ(pillars()->cell(6, 3), "房日兔");
    EXPECT_EQ(pillars()->cell(6, 4), "箕水豹");
    EXPECT_EQ(hours()->cell(1, 4), "箕水豹");
    // Day number 42 is 乙巳, one after the 41 of the chosen date.
    EXPECT_EQ(ui::text_of("标签10"), "今日宜：" + day_almanac_cell(3, 42, AlmanacColumn::suitable));
}

TEST_F(AlmanacDayView, JustAfterMidnightTheZiPeriodIsTheDaysOwn) {
    // At 00:30 the hour is the first period of the same day, so the hour column of the pillar grid
    // equals row 1 of the hour grid.
    show_at(2024, 2, 10, 0, 30);
    EXPECT_EQ(pillars()->cell(3, 4), "甲子");
    EXPECT_EQ(pillars()->cell(5, 4), hours()->cell(1, 3));
    EXPECT_EQ(pillars()->cell(6, 4), hours()->cell(1, 4));
    EXPECT_EQ(pillars()->cell(6, 4), "鬼金羊");
}

TEST_F(AlmanacDayView, LabelsOf2026_06_27) {
    show_at(2026, 6, 27, 10, 0);  // 午 month, 壬申 day
    EXPECT_EQ(pillars()->cell(3, 3), "壬申");
    // Month index 7 is 午 and day number 9 is 壬申, counted as above.
    EXPECT_EQ(ui::text_of("标签8"), "值日吉星：" + day_almanac_cell(7, 9, AlmanacColumn::good_gods));
    EXPECT_EQ(ui::text_of("标签9"), "值日凶煞：" + day_almanac_cell(7, 9, AlmanacColumn::evil_gods));
    EXPECT_EQ(ui::text_of("标签10"), "今日宜：" + day_almanac_cell(7, 9, AlmanacColumn::suitable));
    EXPECT_EQ(ui::text_of("标签11"), "今日忌：" + day_almanac_cell(7, 9, AlmanacColumn::unsuitable));
    EXPECT_EQ(ui::text_of("标签8"), "值日吉星：月空、驿马、青龙、鸣吠、");
    // An empty day-table cell still yields the label, leaving only its prefix.
    EXPECT_EQ(ui::text_of("标签9"), "值日凶煞：");
}

struct BoundaryCell {
    int row, col;
    const char* text;
};
struct BoundaryCase {
    const char* name;
    int year, month, day;
    DateTime clock;  // only its time of day counts
    std::vector<BoundaryCell> cells;
    int month_index, day_number;  // the day-table cell the four labels show
};

// Boundaries that the calendar's moments decide (a sectional term, 立春) against those that the date
// box decides (the lunar new year, an intercalary month).
TEST_F(AlmanacDayView, TermsNewYearAndLeapMonth) {
    // The asserts pin the dates the cases below are written for: 大雪 on the 7th and 立春 on the 4th.
    const DateTime snow = solar_term_moment(2025, 21).value();    // 大雪: the 子 month begins
    const DateTime spring = solar_term_moment(2024, 1).value();   // 立春
    ASSERT_EQ(split(snow).day, 7);
    ASSERT_EQ(split(spring).day, 4);
    // One second earlier, so each term case has a twin on the other side of the moment.
    auto before = [](DateTime t) { return add_to_date(t, DateUnit::second, -1); };
    // Month index 12 against 1 across 大雪 and 2 against 3 across 立春 show the month changing at the
    // exact second, while the day numbers stay 47 and 35; the lunar year row stays 2023 at 立春 even
    // as the year pillar changes.
    const BoundaryCase cases[] = {
        {"a second before 大雪 2025: 亥 month", 2025, 12, 7, before(snow),
         {{3, 2, "丁亥"}, {4, 2, "屋上土"}, {5, 2, "二黑"}, {2, 2, "十月"}}, 12, 47},
        {"at 大雪 2025: 子 month, day-table row 1", 2025, 12, 7, snow,
         {{3, 2, "戊子"}, {4, 2, "霹雳火"}, {5, 2, "一白"}, {2, 2, "十月"}}, 1, 47},
        {"a second before 立春 2024", 2024, 2, 4, before(spring),
         {{2, 1, "2023"}, {3, 1, "癸卯"}, {3, 2, "乙丑"}, {5, 1, "四绿"}, {6, 1, "井木犴"}, {6, 2, "娄金狗"}}, 2, 35},
        {"at 立春 2024: year and month pillars change, the mansions do not", 2024, 2, 4, spring,
         {{2, 1, "2023"}, {3, 1, "甲辰"}, {3, 2, "丙寅"}, {5, 1, "三碧"}, {6, 1, "井木犴"}, {6, 2, "娄金狗"}}, 3, 35},
        {"lunar new year's eve 2024, after 立春", 2024, 2, 9, join(2000, 1, 1, 12),
         {{2, 1, "2023"}, {2, 2, "腊月"}, {2, 3, "三十"}, {3, 1, "甲辰"}, {6, 1, "井木犴"}, {6, 2, "娄金狗"}}, 3, 40},
        {"lunar new year 2024: year mansion on, month mansion back to month 1", 2024, 2, 10, join(2000, 1, 1, 12),
         {{2, 1, "2024"}, {2, 2, "正月"}, {2, 3, "初一"}, {3, 1, "甲辰"}, {6, 1, "鬼金羊"}, {6, 2, "胃土雉"}}, 3, 41},
        {"last day of 四月 2020", 2020, 5, 22, join(2000, 1, 1, 12),
         {{2, 2, "四月"}, {2, 3, "三十"}, {3, 2, "辛巳"}, {6, 1, "毕月乌"}, {6, 2, "轸水蚓"}}, 6, 2},
        {"first day of 闰四月 2020: the month mansion of 四月", 2020, 5, 23, join(2000, 1, 1, 12),
         {{2, 2, "闰四月"}, {2, 3, "初一"}, {3, 2, "辛巳"}, {6, 1, "毕月乌"}, {6, 2, "轸水蚓"}}, 6, 3},
    };
    // The lunar new year moves the lunar year row to 2024 and the year mansion on, the year pillar
    // having changed at 立春 already; 闰四月 keeps month index 6 and the month mansion of 四月.
    for (const auto& c : cases) {
        // split keeps only the hour, minute and second for show_at; the case's own year, month and
        // day give the date.
        const DateParts t = split(c.clock);
        show_at(c.year, c.month, c.day, t.hour, t.minute, t.second);
        for (const auto& cell : c.cells) EXPECT_EQ(pillars()->cell(cell.row, cell.col), cell.text) << c.name << " " << cell.row << "," << cell.col;
        EXPECT_EQ(ui::text_of("标签8"), "值日吉星：" + day_almanac_cell(c.month_index, c.day_number, AlmanacColumn::good_gods)) << c.name;
        EXPECT_EQ(ui::text_of("标签9"), "值日凶煞：" + day_almanac_cell(c.month_index, c.day_number, AlmanacColumn::evil_gods)) << c.name;
        EXPECT_EQ(ui::text_of("标签10"), "今日宜：" + day_almanac_cell(c.month_index, c.day_number, AlmanacColumn::suitable)) << c.name;
        EXPECT_EQ(ui::text_of("标签11"), "今日忌：" + day_almanac_cell(c.month_index, c.day_number, AlmanacColumn::unsuitable)) << c.name;
    }
}

TEST_F(AlmanacDayView, LastEveningOfTheCalendarShowsEveryPeriod) {
    // At 23:10 the pillars belong to the following day, so this checks that the roll-over on this
    // last evening still fills every hour row and every pillar cell.
    show_at(2048, 12, 31, 23, 10);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_FALSE(hours()->cell(r, c).empty()) << r << "," << c;
    for (int r = 3; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_FALSE(pillars()->cell(r, c).empty()) << r << "," << c;
}

}  // namespace
}  // namespace qv::test
