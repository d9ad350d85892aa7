/*
 * Checks the built day almanac, one row of texts per month branch and 60-cycle day. The god
 * columns are checked against worked cells, known empty days, name totals and widths, and the
 * order of their closing names. The activity columns must equal day_activity_text. day_almanac
 * returns one shared table, equal to a fresh make_day_almanac build. days_without_activities is
 * tested on copies with edited cells. It must name exactly the days whose two activity columns are
 * each one blank, list them month then day, and leave the table unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/day_activity_texts.h"
#include "platform/core/text.h"

namespace qv {
namespace {

using Col = AlmanacColumn;

// Each god name in a cell ends with "、", so counting separators counts names; "灾煞、卧尸、" gives 2 and
// an empty cell gives 0.
int count_names(const std::string& cell) {
    int n = 0;
    for (std::size_t p = cell.find("、"); p != std::string::npos; p = cell.find("、", p + 1)) ++n;
    return n;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A day of the table as the traditional tables count: month 1 = 子 .. 12 = 亥,
// day 1 = 甲子 .. 60 = 癸亥.
DayTexts& day_of(DayAlmanac& table, int m, int d) {
    // Returns a mutable reference into a copied table, so a test can edit a cell. The from_number
    // results are dereferenced unchecked, so callers pass months 1..12 and days 1..60.
    return table.at(*Branch::from_number(m), *GanZhi::from_number(d));
}
const std::string& cell(int m, int d, Col c) {
    // Reads from the shared table that day_almanac returns; the reference stays valid because the
    // same table is returned each time.
    return day_almanac().at(*Branch::from_number(m), *GanZhi::from_number(d))[c];
}

class DayTable : public ::testing::Test {};

struct WorkedCell {
    int month;
    int day;
    const char* good;
    const char* evil;
};

TEST_F(DayTable, WorkedCells) {
    // Month 7 day 9 with no evil gods and month 1 day 8 with no good gods reappear in
    // DaysWithoutGods.
    const std::vector<WorkedCell> cells = {
        {3, 1, "生气、青龙、母仓、天恩、", "灾煞、卧尸、"},
        {3, 12, "五富、六合、母仓、天愿、", "劫煞、勾陈、"},
        {1, 1, "月恩、四相、金匮、天赦、天恩、", "土府、月厌、"},
        {2, 1, "月空、四相、六合、天愿、天赦、天恩、", "天吏、土符、归忌、天刑、"},
        {1, 10, "明堂、鸣吠、", "大时、咸池、小红沙、神隔、"},
        {10, 60, "月恩、四相、驿马、", "元武、"},
        {11, 3, "天德、月德、临日、司命、三合、天恩、鸣吠对、", "死气、九坎、九焦、月厌、受死、"},
        {5, 51, "驿马、生气、司命、五合、鸣吠对、", "厌对、地贼、"},
        {8, 16, "天德合、月德合、四相、临日、天喜、天福、三合、母仓、天恩、五合、", "神号、"},
        {8, 1, "天德、月德、解神、天恩、", "大时、咸池、小耗、九坎、九焦、归忌、月害、天刑、木马杀、天瘟、鬼哭、"},
        {7, 9, "月空、驿马、青龙、鸣吠、", ""},
        {1, 8, "", "月煞、月害、勾陈、"},
    };
    for (const auto& w : cells) {
        EXPECT_EQ(cell(w.month, w.day, Col::good_gods), w.good) << w.month << "/" << w.day;
        EXPECT_EQ(cell(w.month, w.day, Col::evil_gods), w.evil) << w.month << "/" << w.day;
    }
}

std::vector<std::pair<int, int>> empty_days(Col c) {
    // Filled month first, then day, so the expected lists below must be written in that order.
    std::vector<std::pair<int, int>> out;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            if (cell(m, d, c).empty()) out.emplace_back(m, d);
        }
    }
    return out;
}

TEST_F(DayTable, DaysWithoutGods) {
    const std::vector<std::pair<int, int>> no_good = {
        {1, 8}, {1, 36}, {1, 56}, {1, 60}, {2, 14}, {2, 26}, {2, 44}, {2, 56}, {4, 29},
        {5, 8}, {5, 26}, {5, 32}, {5, 38}, {5, 55}, {5, 56}, {6, 30}, {6, 54}, {7, 30},
        {7, 42}, {7, 54}, {8, 14}, {8, 32}, {8, 44}, {9, 12}, {9, 36}, {11, 25},
    };
    EXPECT_EQ(empty_days(Col::good_gods), no_good);
    const std::vector<std::pair<int, int>> no_evil = {{7, 9}, {7, 21}, {7, 33}, {7, 45}, {7, 57}};
    EXPECT_EQ(empty_days(Col::evil_gods), no_evil);
}

TEST_F(DayTable, GodColumnTotalsAndFullestCells) {
    struct Column {
        Col column;
        int names;
        int most_names;
        int most_bytes;
    };
    for (const Column& c : {Column{Col::good_gods, 2218, 10, 64}, Column{Col::evil_gods, 2340, 11, 68}}) {
        int names = 0;
        int most = 0;
        int widest = 0;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 60; ++d) {
                const std::string& text = cell(m, d, c.column);
                if (!text.empty()) {
                    // Every non-empty cell ends with a separator, which count_names relies on to
                    // count its last name.
                    EXPECT_TRUE(ends_with(text, "、")) << m << "/" << d;
                }
                EXPECT_EQ(text.find(' '), std::string::npos);
                names += count_names(text);
                most = std::max(most, count_names(text));
                // Width is measured with text_width, the same GBK byte count used for the longest
                // activity text.
                widest = std::max(widest, text_width(text));
            }
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(most, c.most_names);
        EXPECT_EQ(widest, c.most_bytes);
    }
}

TEST_F(DayTable, DayListGodsCloseTheCellInOrder) {
    EXPECT_TRUE(ends_with(cell(2, 1, Col::good_gods), "天愿、天赦、天恩、"));
    for (int m = 1; m <= 12; ++m) {
        // Days 16, 51, 52, 3, 4, 49, 19 and 46 give the same closing names in every month; 鸣吠对 and
        // 鸣吠 come after 天恩.
        EXPECT_TRUE(ends_with(cell(m, 16, Col::good_gods), "天恩、五合、")) << m;
        for (int d : {51, 52}) EXPECT_TRUE(ends_with(cell(m, d, Col::good_gods), "五合、鸣吠对、")) << m << "/" << d;
        for (int d : {3, 4, 49}) EXPECT_TRUE(ends_with(cell(m, d, Col::good_gods), "天恩、鸣吠对、")) << m << "/" << d;
        for (int d : {19, 46}) EXPECT_TRUE(ends_with(cell(m, d, Col::good_gods), "天恩、鸣吠、")) << m << "/" << d;
    }
}

TEST_F(DayTable, ActivityColumnsAreTheFixedTexts) {
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            EXPECT_EQ(cell(m, d, Col::suitable), day_activity_text(m, d, 1));
            EXPECT_EQ(cell(m, d, Col::unsuitable), day_activity_text(m, d, 2));
        }
    }
    EXPECT_EQ(cell(3, 2, Col::suitable), " ");
    EXPECT_EQ(cell(3, 2, Col::unsuitable), "诸事不宜。");
}

TEST_F(DayTable, EveryBuildGivesTheSameTable) {
    // A fresh build must equal the shared table, and two calls return the same object.
    EXPECT_EQ(make_day_almanac(), day_almanac());
    EXPECT_EQ(&day_almanac(), &day_almanac()) << "built once";
}

TEST_F(DayTable, CompletenessCheckFindsNothingInTheFixedTexts) {
    EXPECT_EQ(days_without_activities(day_almanac()), std::vector<IncompleteDay>{});
}

TEST_F(DayTable, CompletenessCheckNamesDaysWithTwoSingleBlanks) {
    struct Case {
        const char* name;
        std::string suitable;
        std::string unsuitable;
        bool named;
    };
    const std::vector<Case> cases = {
        {"both one blank", " ", " ", true},
        {"unsuitable not blank", " ", "诸事不宜。", false},
        {"two blanks", "  ", "  ", false},
        {"suitable empty", "", " ", false},
        {"three blanks and one", "   ", " ", false},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, so the shared table and the other cases stay untouched.
        DayAlmanac table = day_almanac();
        day_of(table, 7, 33).suitable = c.suitable;
        day_of(table, 7, 33).unsuitable = c.unsuitable;
        const std::vector<IncompleteDay> found = days_without_activities(table);
        const std::vector<IncompleteDay> want =
            c.named ? std::vector<IncompleteDay>{{*Branch::from_number(7), *GanZhi::from_number(33)}}
                    : std::vector<IncompleteDay>{};
        EXPECT_EQ(found, want) << c.name;
        EXPECT_EQ(day_of(table, 7, 33).suitable, c.suitable) << "the check changes nothing";
    }
}

TEST_F(DayTable, CompletenessCheckGoesMonthThenDay) {
    DayAlmanac table = day_almanac();
    // Edited out of order so the check must sort its findings: month first, then day.
    for (auto [m, d] : {std::pair{12, 1}, std::pair{1, 60}, std::pair{1, 2}}) {
        day_of(table, m, d).suitable = " ";
        day_of(table, m, d).unsuitable = " ";
    }
    std::vector<std::pair<int, int>> found;
    for (const IncompleteDay& d : days_without_activities(table)) found.emplace_back(d.month.number(), d.day.number());
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 2}, {1, 60}, {12, 1}}));
}

}  // namespace
}  // namespace qv
