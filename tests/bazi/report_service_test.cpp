// The report on the program's own calendar service, end to end.
#include <gtest/gtest.h>

#include "bazi/core/pillar_report.h"
#include "platform/core/calendar.h"
#include "platform/core/text.h"
#include "report_support.h"

namespace qv::test {
namespace {

// Builds every report on the program's own calendar service rather than a fake, so the pillars,
// term moments and minute counts checked here are the ones the service itself computes; the notice
// is the same one the window passes.
class ServiceReport : public ::testing::Test {
protected:
    BaziReport build(const BaziBirthInput& in) { return build_pillar_report(in, service_calendar(), installed_notice()); }
};

TEST_F(ServiceReport, ExampleChartOfALateZiHourBirth) {
    // Birth at 23:30, inside the late Zi hour; split_zi is left at its default for the first
    // build, so the day pillar follows the date as given.
    BaziBirthInput in = gregorian("1994", "12", "6", "23", "30");
    BaziReport r = build(in);
    ASSERT_TRUE(r.facts.in_range());
    EXPECT_EQ(names_of(r.facts.pillars), (std::array<std::string, 4>{"甲戌", "乙亥", "丁卯", "庚子"}));
    const std::string all = joined(r.runs);
    // Each piece need only appear somewhere in the joined text; the order of the pieces is not
    // checked, and a missing piece is printed with its failure.
    for (const char* piece : {"            印伤    枭官      枭    才杀\r\n", " 乾造       甲戌    乙亥    丁卯    庚子\r\n",
                              " 空亡      申酉空          戌亥空", " 格局：  此八字格局为多名格\r\n\r\n",
                              "  此八字局中汇东方乾卦\r\n        此八字局中汇西北乾卦\r\n      \r\n         此八字局中共有2个汇卦",
                              " 纳音      山头火  山头火  炉中火  壁上土", " 当令节气：立冬"})
        EXPECT_NE(all.find(piece), std::string::npos) << piece;

    // Compared with the first build, only the day pillar moves, from 丁卯 to 丙寅; the year, month and
    // hour pillars are unchanged.
    in.split_zi = true;
    r = build(in);
    EXPECT_EQ(names_of(r.facts.pillars), (std::array<std::string, 4>{"甲戌", "乙亥", "丙寅", "庚子"}))
        << "the late Zi hour keeps the day of the date; the hour pillar stays";
}

// On 29 February 2024 at 23:30 the split moves the day pillar back from 甲子 to 癸亥 while the other
// three pillars stay, so even on the leap day the split touches the day pillar alone.
TEST_F(ServiceReport, LateZiHourOnTheLeapDay) {
    BaziBirthInput in = gregorian("2024", "2", "29", "23", "30");
    const BaziReport off = build(in);
    in.split_zi = true;
    const BaziReport on = build(in);
    ASSERT_TRUE(off.facts.in_range());
    EXPECT_EQ(off.facts.pillars.day.name(), "甲子");
    EXPECT_EQ(on.facts.pillars.day.name(), "癸亥");
    EXPECT_EQ(on.facts.pillars.hour.name(), off.facts.pillars.hour.name());
    EXPECT_EQ(on.facts.pillars.year.name(), off.facts.pillars.year.name());
    EXPECT_EQ(on.facts.pillars.month.name(), off.facts.pillars.month.name());
}

TEST_F(ServiceReport, TermSelectionAtTheTurnOfTheYear) {
    struct Case {
        const char* name;
        BaziBirthInput in;
        // Each expected term is a (year, index) pair handed to solar_term_moment; the first two
        // cases put births on either side of the new year and expect the same governing and next
        // terms, the governing one still keyed to 2023.
        std::pair<int, int> governing, next;
    };
    const std::vector<Case> cases = {
        {"20 December after 大雪", gregorian("2023", "12", "20", "10", "0"), {2023, 21}, {2024, 23}},
        {"2 January before 小寒", gregorian("2024", "1", "2", "10", "0"), {2023, 21}, {2024, 23}},
        {"丑 month after the lunar new year, before 立春", gregorian("2023", "1", "25", "10", "0"), {2023, 23}, {2023, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BaziReport r = build(c.in);
        ASSERT_TRUE(r.facts.in_range());
        EXPECT_EQ(r.facts.governing_moment, solar_term_moment(c.governing.first, c.governing.second));
        EXPECT_EQ(r.facts.next_moment, solar_term_moment(c.next.first, c.next.second));
        // minutes_forward must equal the minute count from birth up to the next term, as
        // minutes_between measures it.
        EXPECT_EQ(r.facts.minutes_forward, minutes_between(r.facts.next_moment, r.facts.birth));
    }
}

TEST_F(ServiceReport, StartOfLuckTextMatchesTheMinutesCounted) {
    // A male birth in a 甲 year counts forward, a female one back; a male
    // birth in an 乙 year counts back.
    struct Case {
        const char* name;
        BaziBirthInput in;
        bool forward;
    };
    const std::vector<Case> cases = {
        {"male, 甲 year", gregorian("1994", "8", "15", "6", "0", Sex::male), true},
        {"female, 甲 year", gregorian("1994", "8", "15", "6", "0", Sex::female), false},
        {"male, 乙 year", gregorian("1995", "8", "15", "6", "0", Sex::male), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BaziReport r = build(c.in);
        ASSERT_TRUE(r.facts.in_range());
        EXPECT_EQ(r.facts.forward, c.forward);
        // The count used is the one in the direction of luck: forward to the next term, or back
        // otherwise.
        const long long m = c.forward ? r.facts.minutes_forward : r.facts.minutes_backward;
        const LuckStart s = luck_start_of(m);
        // 8 and 15 are the birth month and day shared by all three cases; the change date comes
        // from them plus the luck start's months and days.
        const LuckChangeDate d = luck_change_date(8, 15, s.months, s.days);
        const std::string text = " 命主从" + to_text(s.years) + "岁" + to_text(s.months) + "月" + to_text(s.days) +
                                 "天开始起运，于每一交大运年的" + to_text(d.month) + "月" + to_text(d.day) + "日交运";
        EXPECT_NE(joined(r.runs).find(text), std::string::npos) << text;
        // The grid opens in the birth year plus the whole years before luck starts, plus the year
        // carry when luck_change_date runs into the following year.
        EXPECT_EQ(r.facts.first_grid_year, year_of(r.facts.birth) + s.years + d.year_carry);
    }
}

TEST_F(ServiceReport, BirthWithinAMinuteAfterItsTermStartsLuckAtOnce) {
    const DateParts t = split(solar_term_moment(2000, 1).value());  // 立春 opens the 庚辰 year
    // Moves the term moment to the next whole minute when it has seconds and otherwise keeps it,
    // so the birth lands at the term or less than a minute after it.
    DateParts b = split(add_to_date(join(t.year, t.month, t.day, t.hour, t.minute), DateUnit::minute, t.second > 0));
    const BaziReport r = build(gregorian(to_text(b.year).c_str(), to_text(b.month).c_str(), to_text(b.day).c_str(),
                                         to_text(b.hour).c_str(), to_text(b.minute).c_str(), Sex::female));
    ASSERT_TRUE(r.facts.in_range());
    EXPECT_EQ(r.facts.pillars.year.name(), "庚辰");
    EXPECT_FALSE(r.facts.forward) << "a female birth in a yang year counts back";
    // With the birth at most a minute past its governing term, the backward count is zero and the
    // text starts luck at 0 years, 0 months, 0 days.
    EXPECT_EQ(r.facts.minutes_backward, 0);
    EXPECT_NE(joined(r.runs).find(" 命主从0岁0月0天开始起运"), std::string::npos);
}

// Over the whole range the birth lies between its governing term and the
// next one, and the minutes to either side stay inside one sectional month.
TEST_F(ServiceReport, EveryBirthLiesBetweenItsGoverningAndNextTerm) {
    // The same first and last dates that OutsideTheRangeOnTheService shows to be in range.
    const DateTime first = join(1901, 2, 19), last = join(2048, 12, 31);
    int hour = 0;
    // Steps five days at a time; the hour advances by 7 modulo 24, which walks through all 24
    // hours (0, 7, 14, 21, 4, ...) because 7 and 24 share no factor.
    for (double d = first.value; d <= last.value; d += 5, hour = (hour + 7) % 24) {
        const DateParts p = split(DateTime{d});
        const BaziReport r = build(gregorian(to_text(p.year).c_str(), to_text(p.month).c_str(),
                                             to_text(p.day).c_str(), to_text(hour).c_str(), "17"));
        ASSERT_TRUE(r.facts.in_range()) << p.year << "-" << p.month << "-" << p.day;
        // The birth must be at or after its governing term and strictly before the next one.
        ASSERT_LE(r.facts.governing_moment, r.facts.birth) << p.year << "-" << p.month << "-" << p.day << " " << hour;
        ASSERT_GT(r.facts.next_moment, r.facts.birth) << p.year << "-" << p.month << "-" << p.day << " " << hour;
        ASSERT_LE(r.facts.minutes_forward + r.facts.minutes_backward, 45272 + 1);
        ASSERT_LE(r.facts.luck_start.years, 10);
    }
}

TEST_F(ServiceReport, LunarInputShowsTheGregorianDate) {
    BaziBirthInput in = gregorian("2023", "2", "10", "8", "0");
    // solar set to false makes the year, month and day read as a lunar date, so one set of fields
    // gives both the leap and the ordinary second month of 2023.
    in.solar = false;
    in.leap = true;  // 2023 has a leap second month
    const BaziReport leap = build(in);
    in.leap = false;
    const BaziReport plain = build(in);
    ASSERT_TRUE(leap.facts.in_range());
    ASSERT_TRUE(plain.facts.in_range());
    const std::optional<DateTime> leap_day = lunar_to_solar(LunarDate{2023, 2, 10, true});
    const std::optional<DateTime> plain_day = lunar_to_solar(LunarDate{2023, 2, 10, false});
    ASSERT_TRUE(leap_day && plain_day);
    const DateTime expected_leap = *leap_day, expected_plain = *plain_day;
    EXPECT_EQ(date_only(leap.facts.birth), expected_leap);
    EXPECT_EQ(date_only(plain.facts.birth), expected_plain);
    EXPECT_NE(expected_leap, expected_plain);
    // For lunar input the third run shows the Gregorian date that lunar_to_solar finds, with the
    // hour and minute as typed.
    EXPECT_EQ(plain.runs.at(2).text, "公历日期   " + to_text(year_of(expected_plain)) + "年  " +
                                         to_text(month_of(expected_plain)) + "月    " + to_text(day_of(expected_plain)) +
                                         "日   8时   0分   \r\n\r\n");
}

TEST_F(ServiceReport, OutsideTheRangeOnTheService) {
    // Years before and after the range; for each, the report's last run is the out-of-range line.
    for (const char* y : {"1901", "2049", "2050"}) {
        const BaziReport r = build(gregorian(y, "1", "15", "12", "0"));
        EXPECT_FALSE(r.facts.in_range()) << y;
        EXPECT_EQ(r.runs.back().text, out_of_range_line()) << y;
    }
    // 1901-02-19 00:00 and 2048-12-31 23:59 are still accepted, while 15 January 1901 is not.
    const BaziReport edge = build(gregorian("1901", "2", "19", "0", "0"));
    EXPECT_TRUE(edge.facts.in_range());
    const BaziReport end = build(gregorian("2048", "12", "31", "23", "59"));
    EXPECT_TRUE(end.facts.in_range());
}

// 是否闰月 on a month that is not the year's leap month is read as the
// ordinary month: the same Gregorian date, pillars, day term and report.
TEST_F(ServiceReport, LeapFlagOnAnOrdinaryMonthReadsAsThatMonth) {
    // The leap month of 2023 is the second, so the third month has no leap twin and a leap flag
    // there has to be ignored.
    ASSERT_EQ(leap_month_of(2023), 2);
    int term_days = 0;
    // Runs over every day of the ordinary third month; value_or(0) would leave the loop empty,
    // which the final count of two then fails.
    for (int day = 1; day <= lunar_month_days(2023, 3, false).value_or(0); ++day) {
        SCOPED_TRACE("2023 lunar month 3 day " + std::to_string(day));
        BaziBirthInput in = gregorian("2023", "3", to_text(day).c_str(), "9", "15");
        in.solar = false;
        in.leap = false;
        const BaziReport plain = build(in);
        in.leap = true;
        const BaziReport flagged = build(in);
        ASSERT_TRUE(flagged.facts.in_range());
        const std::optional<DateTime> found = lunar_to_solar(LunarDate{2023, 3, day, false});
        ASSERT_TRUE(found);
        const DateTime expected = *found;
        EXPECT_EQ(date_only(flagged.facts.birth), expected);
        EXPECT_EQ(flagged.runs.at(2).text, "公历日期   2023年  " + to_text(month_of(expected)) + "月    " +
                                               to_text(day_of(expected)) + "日   9时   15分   \r\n\r\n");
        EXPECT_EQ(flagged.facts.day_term, plain.facts.day_term);
        // Counts the days of the month that carry a solar term.
        term_days += flagged.facts.day_term.has_value();
        // The whole report, run by run, must match the unflagged one.
        EXPECT_EQ(flagged.runs, plain.runs);
    }
    EXPECT_EQ(term_days, 2) << "谷雨 and 立夏 fall in that month";
}

}  // namespace
}  // namespace qv::test
