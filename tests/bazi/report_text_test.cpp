// The report's texts, blanks, line ends and colours, on fixed calendar facts.
#include <gtest/gtest.h>

#include "platform/core/settings.h"
#include "platform/core/text.h"
#include "report_support.h"

namespace qv::test {
namespace {

// Every run is expected in one of these two colours.
constexpr Colour kBlack = palette::black, kDarkRed = palette::dark_red;

// 1994-12-06 23:30, a male birth: 甲戌 乙亥 丁卯 庚子, before 大雪.
class ExampleChart : public ReportTest {
protected:
    // Fixes the fake calendar's lunar date, pillar numbers and the moment of the term keyed {1994,
    // 21} before building, since build reads cal when it is called; the one report is then shared
    // by every test of this fixture.
    void SetUp() override {
        ReportTest::SetUp();
        cal.lunar = LunarDate{1994, 11, 4, false};
        cal.pillars = numbered(11, 12, 4, 37);
        // From 23:30 on 6 December to 17:23 on 7 December is 30 + 17·60 + 23 = 1073 minutes, the
        // forward count checked below.
        cal.terms[{1994, 21}] = join(1994, 12, 7, 17, 23, 0);
        report = build(gregorian("1994", "12", "6", "23", "30"));
    }
    BaziReport report;
};

TEST_F(ExampleChart, WritesEveryRunOfTheChartInOrderWithItsColour) {
    struct Expected {
        std::string text;
        Colour colour;
    };
    const std::vector<Expected> expected = {
        {messaging_contact() + "\r\n", kBlack},
        {"本派网址：" + site_address() + "  相关本派的信息以及教材资料，详情请登陆本派网站。\r\n\r\n ", kBlack},
        {"农历日期   1994年  11月    4日   23时   30分   \r\n\r\n", kBlack},
        {"            印伤    枭官      枭    才杀\r\n", kBlack},
        {" 乾造       甲戌    乙亥    丁卯    庚子\r\n", kDarkRed},
        {std::string("四支干藏   ") + "丁戊辛" + "  " + " 甲壬 " + "  " + "  乙  " + "  " + "  癸  " + "\r\n\r\n", kBlack},
        {" 纳音      山头火", kBlack},
        {"  山头火", kBlack},
        {"  炉中火", kBlack},
        {"  壁上土         （纳音的具体用法请参考Qorvel八字教材）\r\n\r\n", kBlack},
        {" 空亡      申酉空          戌亥空       （局中空亡真假以及具体用法请参考Qorvel八字教材）\r\n\r\n", kBlack},
        {" 格局：  此八字格局为多名格\r\n\r\n", kBlack},
        {" 汇卦：", kBlack},
        {"  此八字局中汇东方乾卦\r\n      ", kBlack},
        {"  此八字局中汇西北乾卦\r\n      ", kBlack},
        {"\r\n         此八字局中共有2个汇卦            （局中汇卦是否成功，具体请参考Qorvel八字教材）\r\n\r\n",
         kBlack},
        {" 当令节气：立冬        交节时间：1994年11月6日12时30分15秒\r\n\r\n", kBlack},
        {" 当日节气：当日无节气\r\n\r\n", kDarkRed},
        // 1073 minutes forward to 大雪: 0 years, 2 months, 29 days.
        {" 命主从0岁2月29天开始起运，于每一交大运年的3月5日交运\r\n(注：起运日期因具体到分钟的不同而不同）\r\n\r\n         ",
         kDarkRed},
        {"  劫    ", kDarkRed}, {"  比    ", kDarkRed}, {"  伤    ", kDarkRed}, {"  食    ", kDarkRed},
        {"  才    ", kDarkRed}, {"  财    ", kDarkRed}, {"  官    ", kDarkRed}, {"  杀    ", kDarkRed},
        {"  印    ", kDarkRed},
        {"\r\n", kDarkRed},
        {" 大运    ", kDarkRed},
        {"  丙    ", kDarkRed}, {"  丁    ", kDarkRed}, {"  戊    ", kDarkRed}, {"  己    ", kDarkRed},
        {"  庚    ", kDarkRed}, {"  辛    ", kDarkRed}, {"  壬    ", kDarkRed}, {"  癸    ", kDarkRed},
        {"  甲    ", kDarkRed},
        {"\r\n         ", kDarkRed},
        {"  子    ", kDarkRed}, {"  丑    ", kDarkRed}, {"  寅    ", kDarkRed}, {"  卯    ", kDarkRed},
        {"  辰    ", kDarkRed}, {"  巳    ", kDarkRed}, {"  午    ", kDarkRed}, {"  未    ", kDarkRed},
        {"  申    ", kDarkRed},
        {"\r\n", kDarkRed},
        {" 干藏    ", kDarkRed},
        {"  癸    ", kDarkRed}, {"辛己癸  ", kDarkRed}, {"甲丙戊  ", kDarkRed}, {"  乙    ", kDarkRed},
        {"乙戊癸  ", kDarkRed}, {"丙戊庚  ", kDarkRed}, {" 丁己   ", kDarkRed}, {"乙丁己  ", kDarkRed},
        {"戊庚壬  ", kDarkRed},
        {"\r\n\r\n       ", kDarkRed},
        {"  涧下水", kDarkRed}, {"  涧下水", kDarkRed}, {"  城头土", kDarkRed}, {"  城头土", kDarkRed},
        {"  白蜡金", kDarkRed}, {"  白蜡金", kDarkRed}, {"  杨柳木", kDarkRed}, {"  杨柳木", kDarkRed},
        {"  泉中水", kDarkRed},
        {"\r\n\r\n 起始年   ", kDarkRed},
    };
    // Only the runs up to the grid's start-year label are listed; the grid itself is checked run
    // by run in a later test, so the report may be longer than this list.
    ASSERT_GE(report.runs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + ": " + expected[i].text);
        EXPECT_EQ(report.runs[i].text, expected[i].text);
        EXPECT_EQ(report.runs[i].format.colour, expected[i].colour);
    }
}

// Every run, grid included, carries the same 9-point 宋体 format with no offset and no effects; only
// the colour varies between the two.
TEST_F(ExampleChart, EveryRunIsNinePointSongTiBlackOrDarkRed) {
    for (const TextRun& r : report.runs) {
        EXPECT_EQ(r.format.font, "宋体");
        EXPECT_EQ(r.format.size_pt, 9);
        EXPECT_EQ(r.format.offset_pt, 0);
        EXPECT_EQ(r.format.effects, 0);
        EXPECT_TRUE(r.format.colour == kBlack || r.format.colour == kDarkRed) << r.text;
    }
}

TEST_F(ExampleChart, CountsAndFactsOfTheChart) {
    const PillarFacts& f = report.facts;
    EXPECT_TRUE(f.in_range());
    EXPECT_EQ(f.element_peers, 1);
    EXPECT_EQ(f.nayin_matches, 3);
    EXPECT_EQ(f.trigrams, (std::vector<Trigram>{Trigram::east, Trigram::north_west}));
    EXPECT_EQ(f.birth, join(1994, 12, 6, 23, 30, 0));
    EXPECT_EQ(f.minutes_forward, 1073);
    EXPECT_TRUE(f.forward);
    EXPECT_EQ(f.first_grid_year, 1995);
    EXPECT_EQ(names_of(f.pillars), (std::array<std::string, 4>{"甲戌", "乙亥", "丁卯", "庚子"}));
    // set_female stays false for a male birth.
    EXPECT_FALSE(report.set_female);
}

// Column i of the grid is the decade from G + 10i, row r its r-th year; every
// cell shows the pillar of its own year and that pillar's sound element.
TEST_F(ExampleChart, NinetyYearGridGivesEachCellItsOwnPillarAndSoundElement) {
    const auto& runs = report.runs;
    // The grid follows the start-year label: nine start years at at+1..at+9, a break at at+10,
    // then ten rows each of nine pillar cells, a break, nine sound-element cells and another
    // break, and last the end-year label with nine end years.
    int at = run_index(runs, "\r\n\r\n 起始年   ");
    ASSERT_GE(at, 0);
    const int G = report.facts.first_grid_year;
    for (int i = 0; i <= 8; ++i) {
        // Start years are dark red; with G = 1995 the columns open at 1995, 2005, ... 2075.
        EXPECT_EQ(runs[static_cast<size_t>(at + 1 + i)].text, std::to_string(G + 10 * i) + "    ");
        EXPECT_EQ(runs[static_cast<size_t>(at + 1 + i)].format.colour, kDarkRed);
    }
    EXPECT_EQ(runs[static_cast<size_t>(at + 10)].text, "\r\n          ");
    size_t k = static_cast<size_t>(at + 11);
    for (int r = 0; r <= 9; ++r) {
        for (int i = 0; i <= 8; ++i, ++k) {
            // Row r of column i holds year G + r + 10i; with G = 1995, row 3 of column 2 is 2018.
            const int n = civil_year_pillar(G + r + 10 * i).number();
            EXPECT_EQ(runs[k].text, pair_name(n) + "    ") << "row " << r << " column " << i;
            EXPECT_EQ(runs[k].format.colour, kDarkRed);
        }
        EXPECT_EQ(runs[k++].text, "\r\n         ");
        for (int i = 0; i <= 8; ++i, ++k) {
            const int n = civil_year_pillar(G + r + 10 * i).number();
            EXPECT_EQ(runs[k].text, pair_nayin(n) + "  ") << "row " << r << " column " << i;
            // Sound-element cells, unlike the pillar cells above them, are black.
            EXPECT_EQ(runs[k].format.colour, kBlack);
        }
        // Each row ends with a break that indents the next; the tenth ends with a bare line end.
        EXPECT_EQ(runs[k++].text, r < 9 ? "\r\n          " : "\r\n");
    }
    EXPECT_EQ(runs[k++].text, " 结束年   ");
    for (int i = 1; i <= 9; ++i, ++k) {
        // End years close each decade at G + 10i - 1, so 2004 for the first column when G is 1995.
        EXPECT_EQ(runs[k].text, std::to_string(G + 10 * i - 1) + "    ");
        EXPECT_EQ(runs[k].format.colour, kBlack);
    }
    // k has moved 9 + 1 + 10·20 + 1 + 9 = 220 runs past the label; reaching runs.size() shows
    // nothing follows the last end year.
    EXPECT_EQ(k, runs.size()) << "the report ends after the last year, without a line end";
}

TEST_F(ExampleChart, CastingTwiceGivesTheSameReport) {
    // Two more builds on the same fake give identical runs, so building leaves no state that
    // changes a later report.
    EXPECT_EQ(build(gregorian("1994", "12", "6", "23", "30")).runs, report.runs);
    EXPECT_EQ(build(gregorian("1994", "12", "6", "23", "30")).runs, report.runs);
}

// A hidden-stem cell is six units wide: one stem between two blanks each
// side, two stems between one, three filling it. The luck row after 辛未
// (forward) passes 申 to 辰, the branches the chart above does not show.
TEST_F(ReportTest, HiddenStemCellsOfTheLuckRowAreSixUnitsWide) {
    cal.lunar = LunarDate{2000, 6, 5, false};
    cal.pillars = numbered(17, 8, 1, 1);  // 庚辰 year: a male birth runs forward
    const BaziReport r = build(gregorian("2000", "7", "10", "10", "0"));
    // Guards the direction, since the expected cells follow the luck row's branches in forward
    // order.
    ASSERT_TRUE(r.facts.forward);
    const int at = run_index(r.runs, " 干藏    ");
    ASSERT_GE(at, 0);
    const std::vector<std::string> cells = {"戊庚壬", "  辛  ", "丁戊辛", " 甲壬 ", "  癸  ",
                                            "辛己癸", "甲丙戊", "  乙  ", "乙戊癸"};
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& shown = r.runs[static_cast<size_t>(at) + 1 + i].text;
        EXPECT_EQ(shown, cells[i] + "  ") << "luck pillar " << i + 1;
        // Each stem counts two units under text_width, so the six-unit cell plus its two trailing
        // blanks gives eight.
        EXPECT_EQ(text_width(shown), 8) << "luck pillar " << i + 1;
    }
}

TEST_F(ReportTest, GridColumnFrom1984OpensWith甲子海中金) {
    // A female birth in a yang year a day after its term: luck starts at 0 years.
    cal.lunar = LunarDate{1984, 2, 5, false};
    cal.pillars = numbered(1, 28, 15, 15);  // 甲子 辛卯 戊寅 戊寅
    const BaziReport r = build(gregorian("1984", "3", "7", "10", "0", Sex::female));
    // Luck starting at 0 years puts the grid's first year at the birth year itself.
    ASSERT_EQ(r.facts.first_grid_year, 1984);
    // The first run equal to this break is the one after the nine start years, so at+1 is the
    // first pillar cell, at+11 the first sound-element cell, at-9 the first start year and at-1
    // the ninth, 1984 + 80 = 2064.
    const int at = run_index(r.runs, "\r\n          ");
    ASSERT_GE(at, 0);
    EXPECT_EQ(r.runs[static_cast<size_t>(at + 1)].text, "甲子    ");
    EXPECT_EQ(r.runs[static_cast<size_t>(at + 11)].text, "海中金  ");
    EXPECT_EQ(r.runs[static_cast<size_t>(at - 9)].text, "1984    ");
    EXPECT_EQ(r.runs[static_cast<size_t>(at - 1)].text, "2064    ");
    const std::string all = joined(r.runs);
    // End years run from 1993 to 2073, each G + 10i - 1 with G = 1984.
    EXPECT_NE(all.find(" 结束年   1993    2003    2013    2023    2033    2043    2053    2063    2073    "),
              std::string::npos);
}

TEST_F(ReportTest, OtherCalendarLineForLunarInputAndForALeapMonth) {
    cal.pillars = numbered(11, 12, 4, 37);
    // The typed fields are read as lunar 1994-11-04 flagged leap; the fake answers with cal's
    // pillars, and the third run shows the Gregorian date.
    BaziBirthInput lunar_in = gregorian("1994", "11", "4", "23", "30");
    lunar_in.solar = false;
    lunar_in.leap = true;
    BaziReport r = build(lunar_in);
    EXPECT_EQ(r.runs.at(2).text, "公历日期   1994年  12月    6日   23时   30分   \r\n\r\n");
    // The lunar date stays as typed, 是否闰月 with it, though 1994 has no
    // leap eleventh month: the ordinary month's day is cast.
    EXPECT_EQ(r.facts.lunar, (LunarDate{1994, 11, 4, true}));
    // asked_moment is the moment the report asked the fake calendar for, which equals the
    // Gregorian date shown joined to the typed time.
    EXPECT_EQ(cal.asked_moment, join(1994, 12, 6, 23, 30, 0));

    // Second case: Gregorian input whose lunar date the fake puts in a leap month, shown as 2闰月 in
    // the third run.
    cal.lunar = LunarDate{2023, 2, 10, true};
    cal.pillars = numbered(40, 4, 1, 1);
    r = build(gregorian("2023", "3", "31", "08", "5"));
    EXPECT_EQ(r.runs.at(2).text, "农历日期   2023年  2闰月 10日   08时   5分   \r\n\r\n")
        << "hour and minute are shown as typed";
}

TEST_F(ReportTest, ADayWithATermShowsItsMomentAndTheNote) {
    cal.lunar = LunarDate{1994, 11, 19, false};
    cal.pillars = numbered(11, 13, 19, 19);
    cal.day_term = 22;
    cal.terms[{1994, 22}] = join(1994, 12, 22, 10, 23, 0);
    const BaziReport r = build(gregorian("1994", "12", "22", "12", "0"));
    // The day-term run gives the moment to the minute, without seconds, and appends the note line;
    // it is found by its exact text.
    const int at = run_index(r.runs, " 当日节气：冬至        交节时间：1994年12月22日10时23分\r\n 注：当日有交节，注意八字的真实时间\r\n\r\n");
    ASSERT_GE(at, 0);
    EXPECT_EQ(r.runs[static_cast<size_t>(at)].format.colour, kDarkRed);
    EXPECT_EQ(r.facts.day_term, 22);
}

TEST_F(ReportTest, NeitherSexCheckedReadsAsAFemaleChart) {
    cal.lunar = LunarDate{1994, 11, 4, false};
    cal.pillars = numbered(11, 12, 4, 37);
    const BaziReport r = build(gregorian("1994", "12", "6", "23", "30", Sex::female));
    // A female input labels the chart 坤造 where the male example shows 乾造, and sets set_female.
    EXPECT_GE(run_index(r.runs, " 坤造       甲戌    乙亥    丁卯    庚子\r\n"), 0);
    EXPECT_TRUE(r.set_female);
    EXPECT_FALSE(r.facts.forward) << "a female birth in a 甲 year counts back";
}

}  // namespace
}  // namespace qv::test
