/*
 * Checks the charts that cast() builds from lunar births: palace stems, 命宫 and 身宫, the bureau and
 * its name, the decade age ranges, the two master stars, the year pillar, leap months, the decade
 * palace of a flow view and the star texts. Some checks use fixed worked examples. Others sweep
 * every month and hour, ten consecutive years or all sixty bureau pairs, and test the counting
 * rules directly. All comparisons use display widths from text_width, in which each Chinese
 * character counts two units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/chart_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using test::cast;
using test::LunarBirth;

constexpr Branch kZi = branch("子"), kChou = branch("丑"), kYin = branch("寅"), kMao = branch("卯"),
                 kChen = branch("辰"), kXu = branch("戌");

// One expected decade: the palace's branch and its age range as decade_text prints it.
struct DecadeAt {
    Branch branch;
    std::string ages;  // padded to 7 units
};

// One worked birth with everything the parameterised test compares; an empty stems string skips
// the stem check.
struct PalaceCase {
    const char* name;
    LunarBirth birth;
    std::string stems;  // stems of the palaces 子..亥
    Branch life_branch;
    Branch body_branch;
    std::string body_name;
    std::string bureau;
    int bureau_number;
    std::vector<DecadeAt> decades;
    std::string life_master;
    std::string body_master;
};

class PalaceExamples : public ::testing::TestWithParam<PalaceCase> {};

TEST_P(PalaceExamples, PalacesBureauDecadesAndMasters) {
    const PalaceCase& c = GetParam();
    const Chart s = cast(c.birth);
    // Each stem is two units wide, so twelve stems give twelve passes and none for an empty
    // string. The text_middle start is 1-based, so for i = 2 it reads units 5-6, the third stem.
    for (int i = 0; i < text_width(c.stems) / 2; ++i) {
        const Branch b = Branch::from_index(i);
        EXPECT_EQ(s.palace(b).stem.name(), text_middle(c.stems, 2 * i + 1, 2)) << "branch " << b.name();
    }
    EXPECT_EQ(s.life_palace, c.life_branch);
    EXPECT_EQ(s.body_palace, c.body_branch);
    // When 身宫 shares a palace with another name, the name carries ◆身; in the 甲子 cases it shares
    // 命宫.
    EXPECT_EQ(palace_name(s.palace(c.body_branch)), c.body_name);
    EXPECT_EQ(bureau_text(s), c.bureau);
    EXPECT_EQ(s.bureau_number(), c.bureau_number);
    // Only the listed branches are checked. The direction flips with sex and year polarity: the 甲
    // male runs 寅 卯 forward and the female 寅 丑 back, while the 乙 cases reverse both.
    for (const auto& d : c.decades) EXPECT_EQ(decade_text(s, s.palace(d.branch)), d.ages) << "branch " << d.branch.name();
    EXPECT_EQ(master_text(s.life_master), c.life_master);
    EXPECT_EQ(master_text(s.body_master), c.body_master);
    // Twelve decades of ten years start at the bureau number, so the last one ends 119 years
    // later; for bureau 6 that is 6 + 110 = 116 to 125.
    EXPECT_EQ(s.max_decade_age(), c.bureau_number + 119);
}

// Each case's name becomes its test name through the lambda below.
INSTANTIATE_TEST_SUITE_P(
    Chart, PalaceExamples,
    ::testing::Values(
        PalaceCase{"jiazi_month1_zi_male", {1984, 1, 5, kZi, Sex::male},
                   "丙丁丙丁戊己庚辛壬癸甲乙", kYin, kYin, "命◆身", "火六局(炉中火)", 6,
                   {{kYin, "6-15   "}, {kMao, "16-25  "}, {kZi, "106-115"}, {kChou, "116-125"}},
                   "禄存星", "铃  星"},
        PalaceCase{"jiazi_month1_zi_female", {1984, 1, 5, kZi, Sex::female},
                   "丙丁丙丁戊己庚辛壬癸甲乙", kYin, kYin, "命◆身", "火六局(炉中火)", 6,
                   {{kYin, "6-15   "}, {kChou, "16-25  "}, {kZi, "26-35  "}, {kMao, "116-125"}},
                   "禄存星", "铃  星"},
        PalaceCase{"yichou_month5_chen_male", {1985, 5, 10, kChen, Sex::male},
                   "", kYin, kXu, "财◆身", "土五局(城头土)", 5,
                   {{kYin, "5-14   "}, {kChou, "15-24  "}, {kZi, "25-34  "}, {kMao, "115-124"}},
                   "禄存星", "天相星"},
        PalaceCase{"yichou_month5_chen_female", {1985, 5, 10, kChen, Sex::female},
                   "", kYin, kXu, "财◆身", "土五局(城头土)", 5,
                   {{kYin, "5-14   "}, {kMao, "15-24  "}, {kChen, "25-34  "}, {kChou, "115-124"}},
                   "禄存星", "天相星"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 乙丑 cases leave stems empty, so their 寅 stem is checked here alone.
TEST(ChartPalaces, YichouPalaceOfLifeHasStemWu) {
    const Chart s = cast({1985, 5, 10, kChen, Sex::male});
    EXPECT_EQ(s.palace(kYin).stem.name(), "戊");
}

// 命宫 counts from 寅 forward to the month and back to the hour, 身宫 forward
// to both; the names then run forward from 命宫 and the decades cover every
// palace once, ten years each.
TEST(ChartPalaces, EveryMonthAndHourFollowsTheCountingRules) {
    for (int month = 1; month <= 12; ++month)
        for (int hour = 0; hour < 12; ++hour) {
            SCOPED_TRACE(::testing::Message() << "month " << month << " hour " << hour);
            const Chart s = cast({1990, month, 3, Branch::from_index(hour), Sex::male});
            // Both formulas rely on from_index wrapping values outside 0..11. For month 1 and hour
            // 巳 (5), 命宫 is 2 - 5 = -3, giving 酉; for month 12 and hour 亥, 身宫 is 2 + 11 + 11 = 24,
            // giving 子.
            const Branch life = Branch::from_index(2 + (month - 1) - hour);
            const Branch body = Branch::from_index(2 + (month - 1) + hour);
            ASSERT_EQ(s.life_palace, life);
            ASSERT_EQ(s.body_palace, body);
            EXPECT_EQ(text_left(palace_name(s.palace(life)), 2), "命");
            EXPECT_EQ(text_right(palace_name(s.palace(body)), 4), "◆身");
            // The palace just before 命宫 is 兄弟宫, shortened to 兄◆身 when 身宫 lands there.
            EXPECT_EQ(palace_name(s.palace(life.next(-1))), body == life.next(-1) ? "兄◆身" : "兄弟宫");
            // Sized 13 so that decades 1..12 index directly; slot 0 stays unused.
            std::vector<int> seen(13, 0);
            for (const Palace& p : s.palaces) {
                EXPECT_EQ(text_width(palace_name(p)), 6);
                const int first = s.bureau_number() + 10 * (p.decade - 1);
                EXPECT_EQ(text_width(decade_text(s, p)), 7);
                // The range is padded with spaces and cut to 7 units; for bureau 2 and decade 1,
                // "2-11" becomes "2-11" followed by three spaces.
                EXPECT_EQ(decade_text(s, p), text_left(to_text(first) + "-" + to_text(first + 9) + "    ", 7));
                ASSERT_TRUE(p.decade >= 1 && p.decade <= 12) << p.decade;
                ++seen[static_cast<std::size_t>(p.decade)];
            }
            for (int k = 1; k <= 12; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << "decade " << k;
            EXPECT_EQ(s.palace(life).decade, 1);
        }
}

// 寅 takes the stem of the first month of the year (甲己之年丙作首), the stems
// run forward to 亥, and 子 丑 repeat the stems of 寅 卯. 命宫's stem and
// branch always make a sexagenary pair, whose element names the bureau.
TEST(ChartPalaces, PalaceStemsAndBureauForEveryYearStem) {
    // Indexed by bureau number 2..6; slots 0 and 1 are never read.
    const char* elements[] = {"", "", "水", "木", "金", "土", "火"};
    // Ten consecutive years give each of the ten year stems once, from 甲 in 1984 to 癸 in 1993.
    for (int year = 1984; year < 1994; ++year) {
        const Chart s = cast({year, 4, 9, branch("巳"), Sex::male});
        SCOPED_TRACE(year);
        // Year stem 甲 (0) gives index 2, 丙; 乙 (1) gives 4, 戊; 戊 (4) gives 10, which wraps to 甲.
        const Stem yin_stem = Stem::from_index(2 * s.year().stem().index() + 2);
        for (int b = 2; b < 12; ++b)
            EXPECT_EQ(s.palace(Branch::from_index(b)).stem, yin_stem.next(b - 2)) << "branch " << b;
        EXPECT_EQ(s.palace(kZi).stem, s.palace(kYin).stem);
        EXPECT_EQ(s.palace(kChou).stem, s.palace(kMao).stem);
        // A stem and a branch only pair in the sixty-cycle when their polarities match.
        EXPECT_EQ(s.palace(s.life_palace).stem.polarity(), s.life_palace.polarity());
        EXPECT_EQ(text_width(bureau_text(s)), 14);
        EXPECT_EQ(text_left(bureau_text(s), 2), elements[s.bureau_number()]);
    }
}

// Every bureau the chart can name, by the stem pair (rows) and branch pair
// (columns) of 命宫, in the traditional spelling the calendar shares.
TEST(ChartPalaces, BureauNamesOfEveryLifePalacePair) {
    // Rows group the stems in pairs (甲乙, 丙丁, …) and columns group the branches in pairs (子丑, 寅卯,
    // …), giving thirty cells for sixty pairs.
    const char* const names[5][6] = {
        {"金四局(海中金)", "水二局(大溪水)", "火六局(覆灯火)", "金四局(沙中金)", "水二局(泉中水)", "火六局(山头火)"},
        {"水二局(涧下水)", "火六局(炉中火)", "土五局(沙中土)", "水二局(天河水)", "火六局(山下火)", "土五局(屋上土)"},
        {"火六局(霹雳火)", "土五局(城头土)", "木三局(大林木)", "火六局(天上火)", "土五局(大驿土)", "木三局(平地木)"},
        {"土五局(壁上土)", "木三局(松柏木)", "金四局(白蜡金)", "土五局(路傍土)", "木三局(石榴木)", "金四局(钗钏金)"},
        {"木三局(桑柘木)", "金四局(金箔金)", "水二局(长流水)", "木三局(杨柳木)", "金四局(剑锋金)", "水二局(大海水)"},
    };
    bool seen[5][6] = {};
    // With hour 子, 命宫 steps from 寅 through all twelve branches as the month runs. Ten years add
    // every year stem, so every cell of the table is reached.
    for (int year = 1984; year < 1994; ++year)
        for (int month = 1; month <= 12; ++month) {
            const Chart s = cast({year, month, 1, kZi, Sex::male});
            const Branch life = s.life_palace;
            const int row = s.palace(life).stem.index() / 2;
            const int column = life.index() / 2;
            EXPECT_EQ(bureau_text(s), names[row][column]) << year << " month " << month;
            const std::string element = text_left(bureau_text(s), 2);
            // Maps the element's first character back to its number; anything that is not 水, 木, 金
            // or 土 is taken as 火 (6).
            const int number = element == "水" ? 2 : element == "木" ? 3 : element == "金" ? 4 : element == "土" ? 5 : 6;
            EXPECT_EQ(s.bureau_number(), number) << bureau_text(s);
            seen[row][column] = true;
        }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_TRUE(seen[r][c]) << names[r][c];
}

TEST(ChartPalaces, YearStemAndBranchComeFromTheLunarYear) {
    EXPECT_EQ(cast({1984, 1, 1, kZi, Sex::male}).year().name(), "甲子");
    // 2043 closes the sixty-year cycle that 1984 opens.
    EXPECT_EQ(cast({2043, 1, 1, kZi, Sex::male}).year().name(), "癸亥");
}

TEST(ChartPalaces, LeapMonthCountsAsTheMonthOfItsNumber) {
    LunarBirth plain{1987, 6, 12, kMao, Sex::male};
    LunarBirth leap = plain;
    leap.leap = true;
    const Chart a = cast(plain), b = cast(leap);
    EXPECT_TRUE(b.lunar.leap);
    EXPECT_FALSE(a.lunar.leap);
    // Palaces and stars must match exactly; only the lunar date keeps the leap flag.
    EXPECT_EQ(a.palaces, b.palaces);
    EXPECT_EQ(a.stars, b.stars);
}

TEST(ChartPalaces, MaxDecadeAgeBelongsToTheLatestCast) {
    LunarBirth fire{1984, 1, 5, kZi, Sex::male};  // 火六局
    Chart s = cast(fire);
    // 6 + 119 for the fire bureau.
    ASSERT_EQ(s.max_decade_age(), 125);
    LunarBirth water = fire;
    water.hour = kYin;  // 命宫 子, stem 丙: 丙子 涧下水
    s = cast(water);
    EXPECT_EQ(s.bureau_number(), 2);
    // The reassigned chart answers from its own bureau, 2 + 119, and keeps nothing of the fire
    // one.
    EXPECT_EQ(s.max_decade_age(), 121);
}

TEST(ChartPalaces, DecadePalaceIsDerivedInEveryCast) {
    // Even the minimal detail level fills decade_palace.
    const LunarBirth b{1984, 1, 5, kZi, Sex::male, ChartDetail::minimal};
    ViewState v;
    v.flow_decade = 3;
    EXPECT_EQ(cast(b, v).decade_palace, kChen);  // 寅 卯 辰 forward for 阳男
    // Only twelve decades exist, so 13 marks no palace, just as an empty flow_decade does.
    v.flow_decade = 13;
    EXPECT_FALSE(cast(b, v).decade_palace.has_value());
    v.flow_decade.reset();
    EXPECT_FALSE(cast(b, v).decade_palace.has_value());
}

// Every star's text starts from its plain name, and the flow overlays carry
// the names of their rows.
TEST(ChartPalaces, StarTextsStartWithThePlainNames) {
    const Chart s = cast({1999, 9, 9, branch("申"), Sex::female});
    // Compares by byte prefix, since star_name gives the UTF-8 name.
    for (StarId k : kAllStars) EXPECT_EQ(star_text(s, k).substr(0, star_name(k).size()), star_name(k));
    std::string names;
    for (Overlay o : {Overlay::flow_year, Overlay::decade})
        for (int f = 0; f < kFlowStarCount; ++f) names += flow_star_name(o, static_cast<FlowStar>(f));
    EXPECT_EQ(names, "流昌流曲流禄流羊流陀流鸾流喜流魁流钺流解运昌运曲运禄运羊运陀运鸾运喜运魁运钺运解");
}

}  // namespace
}  // namespace qv::zw
