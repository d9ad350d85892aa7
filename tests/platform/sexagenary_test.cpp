/*
 * Tests the sixty-pair cycle of stems and branches and what follows from it: wrapping steps, table
 * numbers, names, elements and polarities, sound elements, void branches, ten gods, hidden stems,
 * the direction of luck and solar-term names. Indexes are 0-based and wrap in both directions.
 * from_number takes 1-based table numbers and yields nothing outside its range, and from_name
 * yields nothing for text that is not one valid pair. The ten-god and hidden-stem expectations are
 * whole grids written as spaced words and split by words().
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/sexagenary.h"

namespace qv {
namespace {

// Splits a space-separated list into its words, so a grid can be written as one literal and
// indexed flat.
std::vector<std::string> words(const char* list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(Sexagenary, StepsWrapBothWaysAndTableNumbersStayInRange) {
    // Indexes wrap modulo the cycle length: -21 mod 10 is 9, the same stem as -1. Stem() is index
    // 0, so next(23) lands on 3, Branch().next(-25) lands on 11, and pair 60*7+1 is pair 1.
    EXPECT_EQ(Stem::from_index(-1).name(), "癸");
    EXPECT_EQ(Stem::from_index(-21).name(), "癸");
    EXPECT_EQ(Stem().next(23).name(), "丁");
    EXPECT_EQ(Branch::from_index(-1).name(), "亥");
    EXPECT_EQ(Branch().next(-25).name(), "亥");
    EXPECT_EQ(GanZhi::from_index(-1).name(), "癸亥");
    EXPECT_EQ(GanZhi::from_index(60 * 7 + 1).name(), "乙丑");
    // steps_to counts forward: from stem 3 to stem 1 is (1-3) mod 10 = 8 steps, and from branch 11
    // to branch 0 is one step.
    EXPECT_EQ(Stem::from_index(3).steps_to(Stem::from_index(1)), 8);
    EXPECT_EQ(Branch::from_index(11).steps_to(Branch()), 1);
    // Table numbers outside their range name nothing.
    for (int n : {0, 11, -1}) EXPECT_FALSE(Stem::from_number(n)) << n;
    for (int n : {0, 13}) EXPECT_FALSE(Branch::from_number(n)) << n;
    for (int n : {0, 61}) EXPECT_FALSE(GanZhi::from_number(n)) << n;
    EXPECT_EQ(GanZhi::from_number(60)->name(), "癸亥");
}

TEST(Sexagenary, EveryPairIsItsStemAndBranchAndNoOtherCombinationExists) {
    std::set<std::string> names;
    for (int i = 0; i < 60; ++i) {
        const GanZhi g = GanZhi::from_index(i);
        EXPECT_EQ(g.stem().index(), i % 10);
        EXPECT_EQ(g.branch().index(), i % 12);
        // Pair i has stem i mod 10 and branch i mod 12, so a stem and a branch pair up only when
        // both indexes have the same parity; of the 120 combinations, exactly 60 have no pair.
        EXPECT_EQ(GanZhi::from(g.stem(), g.branch()), g);
        EXPECT_EQ(GanZhi::from_name(g.name()), g);
        names.insert(g.name());
    }
    EXPECT_EQ(names.size(), 60u);
    int missing = 0;
    for (int s = 0; s < 10; ++s)
        for (int b = 0; b < 12; ++b)
            if (!GanZhi::from(Stem::from_index(s), Branch::from_index(b))) ++missing;
    EXPECT_EQ(missing, 60);
    // from_name rejects a mismatched parity, half a pair, reversed order, empty text, a trailing
    // blank and plain ASCII.
    for (const char* bad : {"甲丑", "甲", "子甲", "", "甲子 ", "ab"}) EXPECT_FALSE(GanZhi::from_name(bad)) << bad;
}

TEST(Sexagenary, ElementsAndPolarities) {
    EXPECT_EQ(words("木 木 火 火 土 土 金 金 水 水"), [] {
        std::vector<std::string> v;
        for (int i = 0; i < 10; ++i) v.emplace_back(element_name(Stem::from_index(i).element()));
        return v;
    }());
    EXPECT_EQ(words("水 土 木 木 土 火 火 土 金 金 土 水"), [] {
        std::vector<std::string> v;
        for (int i = 0; i < 12; ++i) v.emplace_back(element_name(Branch::from_index(i).element()));
        return v;
    }());
    // Polarity alternates from yang at index 0 for both stems and branches, so stem 9 and branch
    // 11 are yin.
    EXPECT_EQ(Stem::from_index(0).polarity(), Polarity::yang);
    EXPECT_EQ(Stem::from_index(9).polarity(), Polarity::yin);
    EXPECT_EQ(Branch::from_index(0).polarity(), Polarity::yang);  // 子
    EXPECT_EQ(Branch::from_index(11).polarity(), Polarity::yin);  // 亥
    EXPECT_EQ(element_born_of(Element::water), Element::wood);
    EXPECT_EQ(element_overcome_by(Element::water), Element::fire);
    EXPECT_EQ(element_overcome_by(Element::metal), Element::wood);
}

TEST(Sexagenary, SoundElementsGoByTwoPairsInTheTraditionalSpelling) {
    struct Case { const char* pair; const char* nayin; Element element; };
    const Case cases[] = {
        {"甲子", "海中金", Element::metal}, {"乙丑", "海中金", Element::metal}, {"庚午", "路傍土", Element::earth},
        {"戊寅", "城头土", Element::earth}, {"壬寅", "金箔金", Element::metal}, {"甲辰", "覆灯火", Element::fire},
        {"壬子", "桑柘木", Element::wood},  {"癸亥", "大海水", Element::water},
    };
    for (const Case& c : cases) {
        // Consecutive pairs share a sound element two at a time, so pairs 0 and 1 both read the
        // first one.
        const auto g = GanZhi::from_name(c.pair);
        ASSERT_TRUE(g) << c.pair;
        EXPECT_EQ(g->nayin(), c.nayin) << c.pair;
        EXPECT_EQ(g->nayin_element(), c.element) << c.pair;
    }
}

TEST(Sexagenary, VoidBranchesOfEachDecade) {
    // 甲子旬中戌亥空，甲戌旬中申酉空 ... 甲寅旬中子丑空.
    const std::vector<std::string> first_void = words("戌 申 午 辰 寅 子");
    for (int i = 0; i < 60; ++i) {
        const GanZhi g = GanZhi::from_index(i);
        // Each run of ten pairs shares its void branches: i / 10 picks the run, so pairs 10 to 19
        // expect the second entry.
        EXPECT_EQ(g.first_void_branch().name(), first_void[static_cast<std::size_t>(i / 10)]) << g.name();
    }
}

// The ten-god grids the report has always printed, by day stem: derived from
// the elements and polarities, they must come out cell for cell.
TEST(Sexagenary, TenGodsFollowFromElementAndPolarity) {
    const std::vector<std::string> stem_grid = words(
        "比 劫 食 伤 财 才 杀 官 枭 印 劫 比 伤 食 才 财 官 杀 印 枭 枭 印 比 劫 食 伤 财 才 杀 官 "
        "印 枭 劫 比 伤 食 才 财 官 杀 杀 官 枭 印 比 劫 食 伤 财 才 官 杀 印 枭 劫 比 伤 食 才 财 "
        "财 才 杀 官 枭 印 比 劫 食 伤 才 财 官 杀 印 枭 劫 比 伤 食 食 伤 财 才 杀 官 枭 印 比 劫 "
        "伤 食 才 财 官 杀 印 枭 劫 比");
    const std::vector<std::string> branch_grid = words(
        "印 才 比 劫 财 食 伤 才 杀 官 财 枭 枭 财 劫 比 才 伤 食 财 官 杀 才 印 "
        "官 伤 枭 印 食 比 劫 伤 财 才 食 杀 杀 食 印 枭 伤 劫 比 食 才 财 伤 官 "
        "才 劫 杀 官 比 枭 印 劫 食 伤 比 财 财 比 官 杀 劫 印 枭 比 伤 食 劫 才 "
        "伤 印 财 才 枭 杀 官 印 比 劫 枭 食 食 枭 才 财 印 官 杀 枭 劫 比 印 伤 "
        "劫 官 食 伤 杀 财 才 官 枭 印 杀 比 比 杀 伤 食 官 才 财 杀 印 枭 官 劫");
    // Row d of each grid is day stem d. The cell for another stem s sits at d*10+s and the cell
    // for branch b at d*12+b, so day 1 with branch 0 reads word 12.
    for (int d = 0; d < 10; ++d) {
        const Stem day = Stem::from_index(d);
        for (int s = 0; s < 10; ++s)
            EXPECT_EQ(ten_god_name(ten_god(day, Stem::from_index(s))), stem_grid[static_cast<std::size_t>(d * 10 + s)])
                << day.name() << " " << Stem::from_index(s).name();
        for (int b = 0; b < 12; ++b)
            EXPECT_EQ(ten_god_name(ten_god(day, Branch::from_index(b))),
                      branch_grid[static_cast<std::size_t>(d * 12 + b)])
                << day.name() << " " << Branch::from_index(b).name();
    }
}

TEST(Sexagenary, HiddenStemsAsTheReportShowsThem) {
    const std::vector<std::string> shown = words("癸 辛己癸 甲丙戊 乙 乙戊癸 丙戊庚 丁己 乙丁己 戊庚壬 辛 丁戊辛 甲壬");
    const std::vector<std::string> main = words("癸 己 甲 乙 戊 丙 丁 己 庚 辛 戊 壬");
    for (int b = 0; b < 12; ++b) {
        const HiddenStems h = hidden_stems(Branch::from_index(b));
        std::string text;
        // The first count entries of shown are joined without separators, to compare with one grid
        // word.
        for (int i = 0; i < h.count; ++i) text += h.shown[static_cast<std::size_t>(i)].name();
        EXPECT_EQ(text, shown[static_cast<std::size_t>(b)]);
        EXPECT_EQ(h.main.name(), main[static_cast<std::size_t>(b)]);
        // The principal stem is among those shown and shares the branch's element.
        EXPECT_NE(text.find(h.main.name()), std::string::npos);
        EXPECT_EQ(h.main.element(), Branch::from_index(b).element());
    }
}

TEST(Sexagenary, LuckRunsForwardForYangMenAndYinWomen) {
    struct Case { Sex sex; int year_stem; bool forward; };
    const Case cases[] = {
        {Sex::male, 0, true}, {Sex::male, 1, false}, {Sex::female, 0, false}, {Sex::female, 1, true},
        {Sex::male, 8, true}, {Sex::female, 9, true},
    };
    // Luck runs forward when a male's year stem is yang or a female's is yin; by the alternation
    // above, index 8 is yang and index 9 is yin.
    for (const Case& c : cases)
        EXPECT_EQ(luck_runs_forward(c.sex, Stem::from_index(c.year_stem)), c.forward)
            << static_cast<int>(c.sex) << " " << c.year_stem;
}

TEST(Sexagenary, SolarTermNames) {
    EXPECT_EQ(solar_term_name(1), "立春");
    EXPECT_EQ(solar_term_name(22), "冬至");
    EXPECT_EQ(solar_term_name(24), "大寒");
    // Solar terms are numbered 1 to 24, and a number outside that range gives empty text rather
    // than failing.
    EXPECT_EQ(solar_term_name(0), "");
    EXPECT_EQ(solar_term_name(25), "");
}

}  // namespace
}  // namespace qv
