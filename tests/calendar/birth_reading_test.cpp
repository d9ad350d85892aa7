#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/birth_reading.h"
#include "platform/core/calendar.h"

namespace qv {
namespace {

BirthTexts solar(std::string y, std::string m, std::string d, std::string h, std::string mi) {
    return BirthTexts{std::move(y), std::move(m), std::move(d), std::move(h), std::move(mi), true, false};
}
BirthTexts lunar(std::string y, std::string m, std::string d, std::string h, std::string mi, bool leap = false) {
    return BirthTexts{std::move(y), std::move(m), std::move(d), std::move(h), std::move(mi), false, leap};
}

// The first part that is no part of a real moment refuses the reading, and
// says so in the words the user is shown.
TEST(ReadBirth, RefusesWhatNoMomentIs) {
    struct Case {
        const char* name;
        BirthTexts texts;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"empty year", solar("", "1", "1", "0", "0"), "年份不能为空"},
        {"blank month", solar("2000", "  ", "1", "0", "0"), "月份不能为空"},
        {"a month of full-width blanks", solar("2000", "　", "1", "0", "0"), "月份不能为空"},
        {"letters", solar("2000", "xy", "1", "0", "0"), "月份应为数字"},
        {"a sign after the number", solar("2000", "3月", "1", "0", "0"), "月份应为数字"},
        {"month 13", solar("2000", "13", "1", "0", "0"), "月份应在1到12之间"},
        {"month 0", solar("2000", "0", "1", "0", "0"), "月份应在1到12之间"},
        {"day 0", solar("2000", "1", "0", "0", "0"), "日期应在1到31之间"},
        {"day 32", solar("2000", "1", "32", "0", "0"), "日期应在1到31之间"},
        {"February 30 of a leap year", solar("2000", "2", "30", "0", "0"), "2000年2月没有30日"},
        {"February 29 of a common year", solar("1900", "2", "29", "0", "0"), "1900年2月没有29日"},
        {"April 31", solar("2023", "4", "31", "0", "0"), "2023年4月没有31日"},
        {"hour 24", solar("2000", "1", "1", "24", "0"), "小时应在0到23之间"},
        {"minute 60", solar("2000", "1", "1", "0", "60"), "分钟应在0到59之间"},
        {"minute -1", solar("2000", "1", "1", "0", "-1"), "分钟应在0到59之间"},
        {"a fraction below the range", solar("2000", "0.5", "1", "0", "0"), "月份应在1到12之间"},
        {"an endless number", solar("2000", "1", "1", "1e400", "0"), "小时应在0到23之间"},
        {"the first wrong part is told", solar("2000", "13", "32", "24", "60"), "月份应在1到12之间"},
        {"lunar 31st", lunar("2023", "3", "31", "0", "0"), "日期应在1到30之间"},
        {"lunar 30th of a short month", lunar("2023", "3", "30", "0", "0"), "农历2023年三月没有30日"},
        {"lunar 30th of a short leap month", lunar("2023", "2", "30", "0", "0", true), "农历2023年闰二月没有30日"},
        {"lunar 30th of 腊月", lunar("1999", "12", "30", "0", "0"), "农历1999年腊月没有30日"},
    };
    for (const Case& c : cases) {
        const BirthReading r = read_birth(c.texts);
        const auto* refusal = std::get_if<BirthRefusal>(&r);
        ASSERT_NE(refusal, nullptr) << c.name;
        EXPECT_EQ(refusal->message, c.refusal) << c.name;
    }
}

// A refusal names the year as typed. A year no date has (outside 100..9999,
// however large) has no month lengths: it is out of range before any of its
// months, which each user of the reading says in its own words.
TEST(ReadBirth, ARefusalNamesTheYearTyped) {
    struct Refused {
        BirthTexts texts;
        const char* refusal;
    };
    for (const Refused& r : {Refused{solar("9999", "2", "30", "0", "0"), "9999年2月没有30日"},
                             Refused{solar("100", "2", "29", "0", "0"), "100年2月没有29日"},
                             Refused{solar("２０２３", "2", "29", "0", "0"), "2023年2月没有29日"},
                             Refused{solar(" 1900.5 ", "2", "29", "0", "0"), "1900年2月没有29日"}}) {
        const BirthReading reading = read_birth(r.texts);
        const auto* refusal = std::get_if<BirthRefusal>(&reading);
        ASSERT_NE(refusal, nullptr) << r.texts.year;
        EXPECT_EQ(refusal->message, r.refusal);
    }
    for (const char* year : {"20000000", "-20000000", "1e300", "10000", "99", "0"}) {
        const BirthReading reading = read_birth(solar(year, "2", "30", "0", "0"));
        const auto* b = std::get_if<TypedBirth>(&reading);
        ASSERT_NE(b, nullptr) << year << ": " << std::get<BirthRefusal>(reading).message;
        EXPECT_FALSE(b->moment.has_value()) << year;
    }
    // The day's own range still holds in any year.
    const BirthReading day_32 = read_birth(solar("20000000", "2", "32", "0", "0"));
    ASSERT_TRUE(std::holds_alternative<BirthRefusal>(day_32));
    EXPECT_EQ(std::get<BirthRefusal>(day_32).message, "日期应在1到31之间");
}

TEST(ReadBirth, ReadsEveryRealMomentAsTyped) {
    struct Case {
        const char* name;
        BirthTexts texts;
        int y, m, d, h, mi;
        std::optional<DateTime> moment;
    };
    const std::vector<Case> cases = {
        {"plain", solar("1990", "5", "10", "12", "30"), 1990, 5, 10, 12, 30, join(1990, 5, 10, 12, 30)},
        {"blanks and full-width digits", solar(" 1990 ", "５", "\t10", "12 ", "　30"), 1990, 5, 10, 12, 30,
         join(1990, 5, 10, 12, 30)},
        {"fractions truncate", solar("1990.9", "5.9", "10.9", "12.9", "30.9"), 1990, 5, 10, 12, 30,
         join(1990, 5, 10, 12, 30)},
        {"February 29 of a leap year", solar("2000", "2", "29", "23", "59"), 2000, 2, 29, 23, 59,
         join(2000, 2, 29, 23, 59)},
        // Outside the calendar a Gregorian date is still a date; a year no
        // date can have has no moment, and the users say so in their words.
        {"a year before the calendar", solar("1850", "6", "1", "0", "0"), 1850, 6, 1, 0, 0, join(1850, 6, 1)},
        {"year 0", solar("0", "6", "1", "0", "0"), 0, 6, 1, 0, 0, std::nullopt},
        {"a huge year", solar("99999999999999999999", "6", "1", "0", "0"), 1000000, 6, 1, 0, 0, std::nullopt},
        // 正月初一 2000 is 2000-02-05.
        {"lunar", lunar("2000", "1", "1", "8", "5"), 2000, 1, 1, 8, 5, join(2000, 2, 5, 8, 5)},
        // 闰四月初一 2020 is 2020-05-23; 是否闰月 on another month means the ordinary month.
        {"lunar leap month", lunar("2020", "4", "1", "0", "0", true), 2020, 4, 1, 0, 0, join(2020, 5, 23)},
        {"a leap tick on an ordinary month", lunar("2020", "3", "1", "0", "0", true), 2020, 3, 1, 0, 0,
         lunar_to_solar(LunarDate{2020, 3, 1, false})},
        {"a lunar year outside the calendar", lunar("1850", "2", "30", "0", "0"), 1850, 2, 30, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const BirthReading r = read_birth(c.texts);
        const auto* b = std::get_if<TypedBirth>(&r);
        ASSERT_NE(b, nullptr) << c.name << ": " << std::get<BirthRefusal>(r).message;
        EXPECT_EQ((std::vector<int>{b->year, b->month, b->day, b->hour, b->minute}),
                  (std::vector<int>{c.y, c.m, c.d, c.h, c.mi}))
            << c.name;
        EXPECT_EQ(b->moment, c.moment) << c.name;
        EXPECT_EQ(b->solar, c.texts.solar) << c.name;
        EXPECT_EQ(b->leap, c.texts.leap) << c.name;
    }
}

// Every day of the lunar calendar is read, and its day after the month's
// last is refused: the reading and the calendar agree on every month.
TEST(ReadBirth, EveryLunarMonthEndsWhereTheCalendarSays) {
    for (int y = kCalendarFirstYear; y <= kCalendarLastYear; ++y) {
        const int leap_month = leap_month_of(y).value_or(0);
        for (int m = 1; m <= 12; ++m)
            for (bool leap : {false, true}) {
                if (leap && leap_month != m) continue;
                const int days = lunar_month_days(y, m, leap).value_or(0);
                ASSERT_GE(days, 29);
                const std::string ys = std::to_string(y), ms = std::to_string(m);
                EXPECT_TRUE(std::holds_alternative<TypedBirth>(read_birth(lunar(ys, ms, std::to_string(days), "0", "0", leap))))
                    << y << "-" << m << (leap ? "L" : "");
                if (days < 30)
                    EXPECT_TRUE(std::holds_alternative<BirthRefusal>(read_birth(lunar(ys, ms, "30", "0", "0", leap))))
                        << y << "-" << m << (leap ? "L" : "");
            }
    }
}

}  // namespace
}  // namespace qv
