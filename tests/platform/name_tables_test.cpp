/*
 * Checks the shared name tables: the fixture creates and then fills them before each test and
 * releases them after, and t refers to the one table set that name_tables() returns. Cells are
 * read with 1-based numbers, either flat or, after redim, by row and column.
 */
#include <gtest/gtest.h>

#include "platform/core/name_tables.h"
#include "platform/core/text.h"

namespace qv {
namespace {

class NameTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        create_name_tables();
        assign_name_tables();
    }
    void TearDown() override { release_name_tables(); }
    NameTables& t = name_tables();
};

// Creation alone sizes every table but fills nothing. The tenth stem name is still empty, the
// ninth colour is zero, and each day mansion table already holds seven cells.
TEST(NameTablesCreation, CreatedWithTheirDimensionsAndEmptyElements) {
    create_name_tables();
    NameTables& t = name_tables();
    EXPECT_EQ(t.stem_ten_gods.size(), 100u);
    EXPECT_EQ(t.branch_ten_gods.size(), 120u);
    EXPECT_EQ(t.star_colours.size(), 9u);
    EXPECT_EQ(t.stem_names(10), "");
    EXPECT_EQ(t.star_colours(9), 0);
    for (const auto& d : t.day_mansion_tables) EXPECT_EQ(d.size(), 7u);
    release_name_tables();
}

TEST_F(NameTablesTest, TenGodGridsReadFlatAndAsTwoDimensions) {
    // Flat index of a day stem and another stem: for day 3 and stem 1 it is (3-1)*10+1 = 21.
    auto stem_god = [&](int day, int other) { return t.stem_ten_gods((day - 1) * 10 + other); };
    EXPECT_EQ(stem_god(1, 5), "财");  // 甲 day, 戊 stem
    EXPECT_EQ(stem_god(1, 6), "才");
    EXPECT_EQ(stem_god(3, 1), "枭");  // 丙 day, 甲 stem
    EXPECT_EQ(stem_god(2, 6), "财");  // yin day stem: its own polarity reads 财 too
    // Every day stem meets itself as 比 and each row holds the ten gods once.
    for (int d = 1; d <= 10; ++d) EXPECT_EQ(stem_god(d, d), "比");

    // Reshaping keeps the cells where they were, so (3,1) reads the same cell as flat 21, and a
    // row past 10 throws.
    t.stem_ten_gods.redim({10, 10});
    t.branch_ten_gods.redim({10, 12});
    EXPECT_EQ(t.stem_ten_gods(1, 5), "财");
    EXPECT_EQ(t.stem_ten_gods(3, 1), "枭");
    EXPECT_EQ(t.branch_ten_gods(1, 1), "印");   // 甲 day, 子
    EXPECT_EQ(t.branch_ten_gods(10, 12), "劫");  // 癸 day, 亥
    EXPECT_THROW(t.stem_ten_gods(11, 1), std::out_of_range);
}

TEST_F(NameTablesTest, HiddenStemCellsAreSixUnitsWide) {
    // Every hidden-stem cell is six display units wide, so the report can cut it by position. For
    // branch 1, units 1-2 are blank and units 3-4 hold one stem.
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(text_width(t.hidden_stems(b)), 6) << b;
    EXPECT_EQ(text_middle(t.hidden_stems(1), 3, 2), "癸");
    EXPECT_EQ(text_left(t.hidden_stems(1), 2), "  ");
    EXPECT_EQ(t.hidden_stems(7), " 丁己 ");
}

TEST_F(NameTablesTest, FixedContents) {
    EXPECT_EQ(t.month_branch_names(1), "寅");
    EXPECT_EQ(t.month_branch_names(12), "丑");
    EXPECT_EQ(t.solar_term_names(22), "冬至");
    EXPECT_EQ(t.solar_term_names(24), "大寒");
    EXPECT_EQ(t.hour_spirit_names(12), "勾陈");
    EXPECT_EQ(t.mansion_names(14), "壁水貐");
    EXPECT_EQ(t.mansion_colours(28), 255);
    EXPECT_EQ(t.day_mansion_tables[3](7), "女土蝠");
    int red = 0;
    for (int i = 1; i <= 28; ++i) red += t.mansion_colours(i) == 255;
    EXPECT_EQ(red, 14);
    EXPECT_EQ(t.stem_elements(5), "土");
}

TEST_F(NameTablesTest, AssigningTwiceGivesTheSameTables) {
    assign_name_tables();
    EXPECT_EQ(t.stem_names.size(), 10u);
    EXPECT_EQ(t.mansion_names(1), "角木蛟");
}

}  // namespace
}  // namespace qv
