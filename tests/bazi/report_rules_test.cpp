// The rules behind the report: Zi hour, pattern, void pairs, terms, direction
// and start of luck, and what happens outside the calendar's range.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/settings.h"
#include "platform/core/text.h"
#include "report_support.h"

namespace qv::test {
namespace {

// The fixed calendar supplies the day pillar (service_day), and only the report's Zi rule may
// change it. Pair 1 is 甲子, so one step back wraps to 60, while 30 steps back to 29. The hour
// "23.5" does not trigger the rule, even though the moment itself drops the fraction, so the rule
// reads the hour as typed.
TEST_F(ReportTest, ZiHourRuleMovesTheDayBackOnlyForTheLateZiHourWithTheOption) {
    struct Case {
        const char* name;
        const char* hour;
        bool split;
        int service_day;
        int expected_day;
    };
    const std::vector<Case> cases = {
        {"late Zi with the option: 甲子 becomes 癸亥", "23", true, 1, 60},
        {"late Zi without the option keeps the service's day", "23", false, 1, 1},
        {"the option does nothing at 22 o'clock", "22", true, 1, 1},
        {"the untruncated hour must be 23", "23.5", true, 1, 1},
        {"full-width digits are read as numbers", "２３", true, 30, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set inside the loop because the pillars depend on the case. The lunar date is set again
        // as well, so no case inherits another's calendar answers.
        cal.lunar = LunarDate{2024, 1, 20, false};
        cal.pillars = numbered(41, 4, c.service_day, 1);
        // 29 February 2024 is a real date, so every case gets past date checking and reaches the
        // Zi rule.
        BaziBirthInput in = gregorian("2024", "2", "29", c.hour, "30");
        in.split_zi = c.split;
        const BaziReport r = build(in);
        EXPECT_EQ(r.facts.pillars.day.number(), c.expected_day);
        // Hour pillar 1, as fixed on the calendar, must survive even when the day moves.
        EXPECT_EQ(r.facts.pillars.hour.number(), 1) << "the hour pillar stays";
        EXPECT_EQ(r.facts.pillars.day.name(), pair_name(c.expected_day));
    }
}

// Each case fixes pillars whose stem peers and sound-element matches give the stated counts. The
// table then pairs those two counts with the one pattern line they must produce, from 无名格 when
// nothing matches to 多名格 when matches outnumber peers.
TEST_F(ReportTest, PatternLineFollowsElementPeersAgainstSoundElements) {
    struct Case {
        const char* name;
        PillarNumbers pillars;
        int peers, matches;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"none anywhere", {1, 59, 54, 31}, 1, 0, " 格局：  此八字格局为无名格\r\n\r\n"},
        {"a peer stem, no sound element", {36, 31, 26, 41}, 2, 0, " 格局：  此八字格局为无名格，且争名\r\n\r\n"},
        {"one sound element alone", {41, 38, 5, 39}, 1, 1, " 格局：  此八字格局为有名格\r\n\r\n"},
        {"two and two", {16, 38, 35, 9}, 2, 2, " 格局：  此八字格局为有名格，称之为各得其所格\r\n\r\n"},
        {"more sound elements than stems", {50, 5, 11, 49}, 1, 3, " 格局：  此八字格局为多名格\r\n\r\n"},
        {"fewer sound elements than stems", {24, 59, 39, 31}, 2, 1, " 格局：  此八字格局为争名格\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cal.lunar = LunarDate{2000, 5, 5, false};
        cal.pillars = numbered(c.pillars);
        const BaziReport r = build(gregorian("2000", "6", "7", "10", "0"));
        EXPECT_EQ(r.facts.element_peers, c.peers);
        EXPECT_EQ(r.facts.nayin_matches, c.matches);
        // A non-negative index means the whole line, blank lines included, is a single run. The
        // second check pins that run directly before the trigram heading, so the pattern is
        // written exactly once and in that place.
        EXPECT_GE(run_index(r.runs, c.line), 0);
        EXPECT_EQ(run_index(r.runs, c.line), run_index(r.runs, " 汇卦：") - 1) << "one pattern line, before the trigrams";
    }
}

TEST_F(ReportTest, TrigramGroupsCountOnceAndNeedEveryCharacter) {
    struct Case {
        const char* name;
        PillarNumbers pillars;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // 壬子 壬子 癸丑 壬子: 坎 once however often, and 艮 lacks 寅.
        {"repeated characters", {49, 49, 50, 49}, {"  此八字局中汇北方坎卦\r\n      "}},
        // 丙午 丁未 丙申 庚寅: 离 and 坤 gather, 兑 lacks 酉 and 辛.
        {"two groups in table order", {43, 44, 33, 27},
         {"  此八字局中汇南方离卦\r\n      ", "  此八字局中汇西南坤卦\r\n      "}},
        // 甲子 丙寅 戊辰 庚午: no group complete.
        {"none", {1, 3, 5, 7}, {}},
    };
    // The calendar's lunar answer matters only because the report asks for it. The trigram lines
    // depend only on the pillars fixed per case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cal.lunar = LunarDate{2000, 5, 5, false};
        cal.pillars = numbered(c.pillars);
        const BaziReport r = build(gregorian("2000", "6", "7", "10", "0"));
        // The heading run anchors everything after it: one run per completed group in table order,
        // then one closing run.
        const int at = run_index(r.runs, " 汇卦：");
        ASSERT_GE(at, 0);
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(r.runs[static_cast<size_t>(at) + 1 + i].text, c.lines[i]);
        // With no group, the closing run says there is none. Otherwise it states the count, so two
        // groups give "共有2个汇卦" followed by the fixed reference note.
        const std::string closing = c.lines.empty()
                                        ? "\r\n         此八字局中无汇卦\r\n\r\n"
                                        : "\r\n         此八字局中共有" + std::to_string(c.lines.size()) +
                                              "个汇卦            （局中汇卦是否成功，具体请参考Qorvel八字教材）\r\n\r\n";
        EXPECT_EQ(r.runs[static_cast<size_t>(at) + 1 + c.lines.size()].text, closing);
        // facts.trigrams holds one entry per written group line, so it is empty when nothing
        // gathers.
        EXPECT_EQ(r.facts.trigrams.size(), c.lines.size());
    }
}

TEST(VoidBranches, EachDecadeOfPairsLeavesTheNextTwoBranches) {
    struct Case {
        int first, last, start;
    };
    // 甲子旬戌亥, 甲戌旬申酉, 甲申旬午未, 甲午旬辰巳, 甲辰旬寅卯, 甲寅旬子丑.
    const std::vector<Case> decades = {{1, 10, 11}, {11, 20, 9}, {21, 30, 7}, {31, 40, 5}, {41, 50, 3}, {51, 60, 1}};
    // Pair n falls in decade (n-1)/10, and each later decade starts its void pair two branches
    // earlier. Pair 25, for example, is in decade 2 and starts at branch 7 (午), which is 11 - 2×2.
    for (const Case& d : decades)
        for (int n = d.first; n <= d.last; ++n)
            EXPECT_EQ(GanZhi::from_number(n)->first_void_branch().number(), d.start) << "pair " << n;
}

// The rate is 4320 minutes a year, 360 a month and 12 a day, with remainders dropped. 10000 =
// 2×4320 + 1360, 1360 = 3×360 + 280 and 280 = 23×12 + 4, which gives 2 years 3 months 23 days.
// Eleven minutes is short of a day, so it yields all zeros.
TEST(LuckArithmetic, MinutesBecomeYearsMonthsAndDays) {
    struct Case {
        long long minutes;
        int years, months, days;
    };
    const std::vector<Case> cases = {
        {10000, 2, 3, 23}, {0, 0, 0, 0}, {11, 0, 0, 0}, {12, 0, 0, 1}, {4319, 0, 11, 29}, {4320, 1, 0, 0},
        {45272, 10, 5, 22},
    };
    for (const Case& c : cases) {
        const LuckStart s = luck_start_of(c.minutes);
        EXPECT_EQ(s.years, c.years) << c.minutes;
        EXPECT_EQ(s.months, c.months) << c.minutes;
        EXPECT_EQ(s.days, c.days) << c.minutes;
    }
}

// A day above 30 carries one month, and a month above 12 carries one year; day 30 itself stays.
// Trace 12/31 plus 11 months 29 days: day 60 becomes 30 with one month carried, and month 12+11+1
// = 24 becomes 12 with year_carry 1.
TEST(LuckArithmetic, ChangeDateCarriesInMonthsOfThirtyDays) {
    struct Case {
        int month, day, add_months, add_days;
        int out_month, out_day, carry;
    };
    const std::vector<Case> cases = {
        {8, 15, 4, 15, 12, 30, 0}, {12, 20, 0, 15, 1, 5, 1}, {1, 31, 0, 0, 2, 1, 0},
        {12, 31, 11, 29, 12, 30, 1}, {6, 1, 0, 0, 6, 1, 0},
    };
    for (const Case& c : cases) {
        const LuckChangeDate d = luck_change_date(c.month, c.day, c.add_months, c.add_days);
        EXPECT_EQ(d.month, c.out_month) << c.month << "/" << c.day;
        EXPECT_EQ(d.day, c.out_day) << c.month << "/" << c.day;
        EXPECT_EQ(d.year_carry, c.carry) << c.month << "/" << c.day;
    }
}

// From 20:40:23 to 20:41:00 is 37 seconds, which is dropped entirely. To 20:41:23 is a full 60
// seconds, so 1. The later moment is the first argument.
TEST(LuckArithmetic, LessThanAMinuteCountsAsNone) {
    const DateTime term = join(2000, 2, 4, 20, 40, 23);
    EXPECT_EQ(minutes_between(join(2000, 2, 4, 20, 41, 0), term), 0);
    EXPECT_EQ(minutes_between(join(2000, 2, 4, 20, 41, 23), term), 1);
    EXPECT_EQ(luck_start_of(minutes_between(join(2000, 2, 4, 20, 41, 0), term)).years, 0);
}

// luck_pillar moves a pair by the step count around the 60-cycle. Pair 3 back 9 gives -6, which
// wraps to 54; pair 55 forward 9 gives 64, which wraps to 4. Year 1984 is pair 1, so 2043, which
// is 59 years on, is pair 60.
TEST(LuckArithmetic, LuckPillarsWrapAroundTheCycle) {
    EXPECT_EQ(luck_pillar(pair_no(60), 1, true).number(), 1);
    EXPECT_EQ(luck_pillar(pair_no(1), 1, false).number(), 60);
    EXPECT_EQ(luck_pillar(pair_no(3), 9, false).number(), 54);
    EXPECT_EQ(luck_pillar(pair_no(55), 9, true).number(), 4);
    EXPECT_EQ(civil_year_pillar(1984).number(), 1);
    EXPECT_EQ(civil_year_pillar(2043).number(), 60);
}

// 阳男阴女顺行，阴男阳女逆行: the polarity is the parity of the year stem.
TEST_F(ReportTest, DirectionFollowsSexAndYearStemParity) {
    // Pairs 1 to 10 carry stems 甲 to 癸 in order, so the pillar number doubles as the stem number,
    // and odd stems are yang.
    for (int stem = 1; stem <= 10; ++stem) {
        for (Sex sex : {Sex::male, Sex::female}) {
            const bool male = sex == Sex::male;
            SCOPED_TRACE("stem " + std::to_string(stem) + (male ? " male" : " female"));
            const int year_pillar = stem;  // 甲子 乙丑 .. 癸酉
            cal.lunar = LunarDate{2000, 5, 5, false};
            cal.pillars = numbered(year_pillar, 31, 1, 1);  // month 甲午
            const BaziReport r = build(gregorian("2000", "6", "20", "10", "0", sex));
            const bool yang = stem % 2 == 1;
            EXPECT_EQ(r.facts.pillars.year.stem().polarity() == Polarity::yang, yang);
            // Forward exactly when sex and polarity agree: yang male or yin female.
            EXPECT_EQ(r.facts.forward, male == yang);
            // The luck start is reckoned from whichever distance the direction picks, so only that
            // distance may feed it.
            const long long m = r.facts.forward ? r.facts.minutes_forward : r.facts.minutes_backward;
            EXPECT_EQ(r.facts.luck_start.months, luck_start_of(m).months);
            // The first luck pillar is the month pillar, 31, one step along the cycle: 32 going
            // forward, 30 going back.
            EXPECT_EQ(r.facts.luck_pillars[0].number(), r.facts.forward ? 32 : 30);
        }
    }
}

// synthetic_term puts sectional term n on the 6th of month (n+1)/2+1, or of January for 23. So 21
// is 6 December, 23 is 6 January and 1 is 6 February. A birth on 2 January 2024 comes before
// 2024's term 23, so it still belongs to 2023's 大雪, and the next term is 6 January 2024.
TEST_F(ReportTest, TermSelectionAroundTheYearsEnd) {
    struct Case {
        const char* name;
        const char* year;
        const char* month;
        const char* day;
        LunarDate lunar;
        int month_pillar;
        std::pair<int, int> governing, next;  // (year, term)
    };
    const std::vector<Case> cases = {
        {"20 December after 大雪", "2023", "12", "20", {2023, 11, 8, false}, 1, {2023, 21}, {2024, 23}},
        {"2 January before 小寒 looks back to last year's 大雪", "2024", "1", "2", {2023, 11, 21, false}, 1, {2023, 21}, {2024, 23}},
        {"丑 month after the new year, before 立春", "2024", "1", "25", {2024, 1, 4, false}, 2, {2024, 23}, {2024, 1}},
        {"an ordinary month counts to the second term after", "2024", "3", "20", {2024, 2, 11, false}, 4, {2024, 3}, {2024, 5}},
        {"the 亥 month ends at 大雪", "2024", "11", "20", {2024, 10, 20, false}, 12, {2024, 19}, {2024, 21}},
    };
    // Indexed by term number; only the odd, sectional terms the cases govern by have names, and 23
    // is the last index used.
    const char* term_name[] = {"", "立春", "", "惊蛰", "", "清明", "", "立夏", "", "芒种", "", "小暑", "",
                               "立秋", "", "白露", "", "寒露", "", "立冬", "", "大雪", "", "小寒"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cal.lunar = c.lunar;
        // The month pillar's branch names the month: 1 is 甲子, 2 is 乙丑, 4 is 丁卯 and 12 is 乙亥. The
        // year pillar 40 and day and hour 1 are fixed for every case.
        cal.pillars = numbered(40, c.month_pillar, 1, 1);
        const BaziReport r = build(gregorian(c.year, c.month, c.day, "12", "0"));
        EXPECT_EQ(r.facts.governing_moment, synthetic_term(c.governing.first, c.governing.second));
        EXPECT_EQ(r.facts.next_moment, synthetic_term(c.next.first, c.next.second));
        // The forward distance runs from birth to the next term, the backward one from the
        // governing term to birth. minutes_between takes the later moment first.
        EXPECT_EQ(r.facts.minutes_forward, minutes_between(r.facts.next_moment, r.facts.birth));
        EXPECT_EQ(r.facts.minutes_backward, minutes_between(r.facts.birth, r.facts.governing_moment));
        const std::string line = std::string(" 当令节气：") + term_name[c.governing.second] + "        交节时间：" +
                                 to_text(r.facts.governing_moment) + "\r\n\r\n";
        const int at = run_index(r.runs, line);
        ASSERT_GE(at, 0);
        // The governing-term line must appear as one run in black.
        EXPECT_EQ(r.runs[static_cast<size_t>(at)].format.colour, palette::black);
    }
}

TEST_F(ReportTest, OutsideTheCalendarTheReportSaysSoInOneLine) {
    struct Case {
        const char* name;
        BaziBirthInput in;
        std::optional<PillarNumbers> pillars;  // none: the calendar gives no pillars
        bool lunar_ok;
        std::string line;
    };
    // Built as a Gregorian input and then switched to lunar, so only the calendar's reading of it
    // differs.
    BaziBirthInput lunar_in = gregorian("1850", "2", "3", "10", "0");
    lunar_in.solar = false;
    // The first four dates lie outside the span quoted in the line, and the fake calendar gives
    // neither pillars nor a lunar date for them. The lunar case gets both and must still be
    // rejected as an invalid lunar year.
    const std::vector<Case> cases = {
        {"a year of the list after 2048", gregorian("2049", "6", "1", "10", "0"), std::nullopt, false,
         out_of_range_line()},
        {"January 1901", gregorian("1901", "1", "20", "10", "0"), std::nullopt, false, out_of_range_line()},
        {"a year typed before 1901", gregorian("1850", "6", "1", "10", "0"), std::nullopt, false, out_of_range_line()},
        {"a year too long for any integer", gregorian("99999999999999999999", "6", "1", "1", "0"), std::nullopt,
         false, out_of_range_line()},
        {"a lunar year outside the calendar", lunar_in, PillarNumbers{17, 29, 1, 1}, true, invalid_lunar_line()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case, because the last case is the only one with pillars and a working lunar
        // answer.
        cal.pillars = c.pillars ? std::optional<FourPillars>(numbered(*c.pillars)) : std::nullopt;
        cal.lunar_ok = c.lunar_ok;
        const BaziReport r = build(c.in);
        // Input outside the range is not refused as impossible. It still yields a report, only a
        // short one.
        EXPECT_FALSE(r.refused());
        EXPECT_FALSE(r.facts.in_range());
        // Exactly three runs: the contact line first and the range line last.
        ASSERT_EQ(r.runs.size(), 3u);
        EXPECT_EQ(r.runs[0].text, messaging_contact() + "\r\n");
        EXPECT_EQ(r.runs[2].text, c.line);
        EXPECT_EQ(r.runs[2].text.find("1901年2月19日至2048年12月31日") != std::string::npos, true);
        EXPECT_FALSE(r.set_female);
    }
}

// The moment always has zero seconds. Fractions in any field are dropped, surrounding blanks are
// ignored, and the full-width "５" counts as 5.
TEST_F(ReportTest, BirthMomentTakesNoSecondsAndTruncatesFractions) {
    struct Case {
        const char* name;
        BaziBirthInput in;
        DateTime moment;
    };
    const std::vector<Case> cases = {
        {"whole minutes", gregorian("2000", "6", "7", "10", "5"), join(2000, 6, 7, 10, 5, 0)},
        {"fractions truncate", gregorian("2000.9", "6.9", "7.9", "10.9", "5.9"), join(2000, 6, 7, 10, 5, 0)},
        {"blanks around a number", gregorian(" 2000 ", "6 ", "\t7", " 10", "５"), join(2000, 6, 7, 10, 5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cal.lunar = LunarDate{2000, 5, 5, false};
        cal.pillars = numbered(17, 31, 1, 1);
        const BaziReport r = build(c.in);
        EXPECT_FALSE(r.refused()) << r.refusal;
        // asked_moment records what the report passed to four_pillars, so it shows the moment the
        // report actually built.
        EXPECT_EQ(cal.asked_moment, c.moment);
    }
}

// A text that is no birth moment casts nothing: the report says why and the
// calendar is never asked.
TEST_F(ReportTest, ImpossibleDatesAndTimesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        BaziBirthInput in;
        const char* refusal;
    };
    // Lunar month 3, day 30; the expected refusal names the month as 三月.
    BaziBirthInput lunar_30 = gregorian("2023", "3", "30", "10", "0");
    lunar_30.solar = false;
    const std::vector<Case> cases = {
        {"February 31", gregorian("2023", "2", "31", "8", "0"), "2023年2月没有31日"},
        {"month 13", gregorian("2000", "13", "7", "10", "0"), "月份应在1到12之间"},
        {"day 0", gregorian("2000", "6", "0", "10", "0"), "日期应在1到31之间"},
        {"hour 24", gregorian("2000", "6", "7", "24", "30"), "小时应在0到23之间"},
        {"hour -1", gregorian("2000", "6", "7", "-1", "30"), "小时应在0到23之间"},
        {"minute 60", gregorian("2000", "6", "7", "10", "60"), "分钟应在0到59之间"},
        {"empty minute", gregorian("2000", "6", "7", "10", ""), "分钟不能为空"},
        {"empty year", gregorian("", "6", "7", "10", "0"), "年份不能为空"},
        {"a month that is no number", gregorian("2000", "xy", "7", "10", "0"), "月份应为数字"},
        {"an endless hour", gregorian("2000", "6", "7", "1e300", "0"), "小时应在0到23之间"},
        {"a lunar day the month lacks", lunar_30, "农历2023年三月没有30日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cal.pillars = numbered(17, 31, 1, 1);
        // asked_moment is mutable state that survives from case to case. Resetting it makes the
        // final check prove that this case never reached the calendar.
        cal.asked_moment = DateTime{};
        const BaziReport r = build(c.in);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_TRUE(r.runs.empty());
        EXPECT_FALSE(r.set_female);
        EXPECT_EQ(cal.asked_moment, DateTime{});
    }
}

// The start-of-luck text and the first grid year, from the seconds between the
// birth and the term the count runs to.
TEST_F(ReportTest, StartOfLuckTextAndFirstGridYearFromTheTermDistance) {
    // A positive seconds value puts the term after the birth, for a forward count; a negative one
    // puts it before, for a backward count. Year pillar 17 has a yang stem and 18 a yin one.
    struct Case {
        const char* name;
        const char* month;
        const char* day;
        bool male;
        int year_pillar, month_pillar;
        LunarDate lunar;
        std::pair<int, int> term;  // the term the count runs to, moved to the birth + seconds
        double seconds;
        const char* text;
        int first_grid_year;
    };
    // Trace of the first case: 600000 seconds is 10000 minutes, which is 2 years 3 months 23 days.
    // Adding 3 months 23 days to 6/10 gives 9/33, which carries to 10/3, and the first grid year
    // is 2000 + 2.
    const std::vector<Case> cases = {
        {"10,000 minutes forward", "6", "10", true, 17, 31, {2000, 5, 9, false}, {2000, 11}, 600000,
         " 命主从2岁3月23天开始起运，于每一交大运年的10月3日交运", 2002},
        {"10,000 minutes back", "6", "10", false, 17, 31, {2000, 5, 9, false}, {2000, 9}, -600000,
         " 命主从2岁3月23天开始起运，于每一交大运年的10月3日交运", 2002},
        {"59 seconds after the term, counting back", "6", "10", true, 18, 31, {2000, 5, 9, false}, {2000, 9}, -59,
         " 命主从0岁0月0天开始起运，于每一交大运年的6月10日交运", 2000},
        {"4 months 15 days from 15 August", "8", "15", true, 17, 33, {2000, 7, 16, false}, {2000, 15}, 1620 * 60,
         " 命主从0岁4月15天开始起运，于每一交大运年的12月30日交运", 2000},
        {"15 days from 20 December carry into the next year", "12", "20", true, 17, 13, {2000, 11, 25, false},
         {2001, 23}, 180 * 60, " 命主从0岁0月15天开始起运，于每一交大运年的1月5日交运", 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so one case's moved term cannot answer another case's query.
        cal.terms.clear();
        cal.lunar = c.lunar;
        cal.pillars = numbered(c.year_pillar, c.month_pillar, 1, 1);
        const DateTime birth = join(2000, std::stoi(c.month), std::stoi(c.day), 12, 0, 0);
        // Only the term the count runs to is moved; every other term keeps its synthetic moment.
        cal.terms[c.term] = add_to_date(birth, DateUnit::second, c.seconds);
        const BaziReport r = build(gregorian("2000", c.month, c.day, "12", "0", c.male ? Sex::male : Sex::female));
        const std::string all = joined(r.runs);
        // The start text is followed by the fixed note about minutes and then an indent, all of
        // which must match exactly.
        EXPECT_NE(all.find(std::string(c.text) + "\r\n(注：起运日期因具体到分钟的不同而不同）\r\n\r\n         "),
                  std::string::npos)
            << all;
        EXPECT_EQ(r.facts.first_grid_year, c.first_grid_year);
        EXPECT_GE(run_index(r.runs, "\r\n\r\n 起始年   " ), 0);
        // The run right after the 起始年 heading holds the first grid year followed by four blanks.
        EXPECT_EQ(r.runs.at(static_cast<size_t>(run_index(r.runs, "\r\n\r\n 起始年   ")) + 1).text,
                  to_text(c.first_grid_year) + "    ");
    }
}

// 比劫食伤财才杀官枭印 by the five-element cycle: the same element is a
// peer, the one it produces output, the one it controls wealth, the one
// controlling it power, the one producing it resource; same polarity takes
// the first name of each pair. A branch speaks through its main hidden stem.
TEST(TenGods, FollowTheFiveElementCycle) {
    const std::vector<std::string> names = {"比", "劫", "食", "伤", "财", "才", "杀", "官", "枭", "印"};
    auto god = [&](int day, int other) {  // stems 1..10
        // A stem's element is (s-1)/2, with 甲乙 as 0 through 壬癸 as 4. steps is how far the other
        // element lies along the producing cycle: 0 for a peer, 1 for output, 2 for wealth, 3 for
        // power, 4 for resource. Day 甲 against 戊 gives (2-0)%5 = 2, and both numbers are odd, so
        // the result is 财.
        const int steps = ((other - 1) / 2 - (day - 1) / 2 + 5) % 5;
        // With a negative difference % 2 gives -1 rather than 1, which still compares unequal to
        // 0, so the parity test holds either way.
        const bool same = (day - other) % 2 == 0;
        return names[static_cast<size_t>(2 * steps + (same ? 0 : 1))];
    };
    const int main_stem[12] = {10, 6, 1, 2, 5, 3, 4, 6, 7, 8, 5, 9};  // 子癸 丑己 寅甲 .. 亥壬
    for (int d = 1; d <= 10; ++d) {
        const Stem day = *Stem::from_number(d);
        for (int o = 1; o <= 10; ++o)
            EXPECT_EQ(ten_god_name(ten_god(day, *Stem::from_number(o))), god(d, o)) << d << " " << o;
        for (int b = 1; b <= 12; ++b)
            EXPECT_EQ(ten_god_name(ten_god(day, *Branch::from_number(b))), god(d, main_stem[b - 1]))
                << d << " branch " << b;
    }
    // Cells the page has always shown: 甲 sees 戊 as 财, 丙 sees 甲 as 枭,
    // 丁 sees 庚 as 才 and 子 as 杀, 癸 sees 亥 as 劫.
    EXPECT_EQ(ten_god_name(ten_god(*Stem::from_name("甲"), *Stem::from_name("戊"))), "财");
    EXPECT_EQ(ten_god_name(ten_god(*Stem::from_name("丙"), *Stem::from_name("甲"))), "枭");
    EXPECT_EQ(ten_god_name(ten_god(*Stem::from_name("丁"), *Stem::from_name("庚"))), "才");
    EXPECT_EQ(ten_god_name(ten_god(*Stem::from_name("丁"), *Branch::from_name("子"))), "杀");
    EXPECT_EQ(ten_god_name(ten_god(*Stem::from_name("癸"), *Branch::from_name("亥"))), "劫");
}

}  // namespace
}  // namespace qv::test
