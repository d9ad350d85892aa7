/*
 * Checks how case dates are read and written. parse_date_time turns text into a DateTime, and
 * parse_birth_moment turns it into a BirthMoment under a Gregorian or a lunar day rule;
 * to_date_time and to_birth_moment fall back to the earliest value when the text is rejected.
 * Listed texts (to_text, listed_moment_text) and stored texts (stored_moment_text) are walked
 * across years 100..9999 to show that they read back to exactly the same value.
 * lunar_birth_date_exists is checked against the month lengths the lunar calendar gives, and
 * against Gregorian lengths for years it does not cover.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/core/case_date.h"
#include "platform/core/calendar.h"
#include "platform/core/text.h"

namespace qv {
namespace {

struct Accepted {
    const char* name;
    std::string text;
    int y, m, d, h, mi, s;
};

TEST(CaseDate, AcceptedTextsGiveTheirMoment) {
    // Units may be dropped from the end, the dash-and-colon form and slash-and-dot separators are
    // read, full-width digits count as digits, and years run from 100 to 9999.
    const std::vector<Accepted> rows = {
        {"minute", "1990年5月10日12时30分", 1990, 5, 10, 12, 30, 0},
        {"whole hour", "1990年5月10日12时", 1990, 5, 10, 12, 0, 0},
        {"date alone", "1990年5月10日", 1990, 5, 10, 0, 0, 0},
        {"midnight half past", "1990年5月10日0时30分", 1990, 5, 10, 0, 30, 0},
        {"seconds", "1990年5月10日0时0分5秒", 1990, 5, 10, 0, 0, 5},
        {"stored form", "1990-05-10 12:30:00", 1990, 5, 10, 12, 30, 0},
        {"slashes and dots", "2001/2/3.4:5", 2001, 2, 3, 4, 5, 0},
        {"full-width digits", "１９９０年５月１０日１２时３０分", 1990, 5, 10, 12, 30, 0},
        {"leap day", "2000年2月29日", 2000, 2, 29, 0, 0, 0},
        {"earliest", "100年1月1日", 100, 1, 1, 0, 0, 0},
        {"latest", "9999年12月31日23时59分59秒", 9999, 12, 31, 23, 59, 59},
        {"leading zeros", "0100-01-01 00:00:00", 100, 1, 1, 0, 0, 0},
    };
    for (const auto& r : rows) {
        DateTime d;
        ASSERT_TRUE(parse_date_time(r.text, d)) << r.name;
        const DateParts p = split(d);
        EXPECT_EQ(p.year, r.y) << r.name;
        EXPECT_EQ(p.month, r.m) << r.name;
        EXPECT_EQ(p.day, r.d) << r.name;
        EXPECT_EQ(p.hour, r.h) << r.name;
        EXPECT_EQ(p.minute, r.mi) << r.name;
        EXPECT_EQ(p.second, r.s) << r.name;
    }
}

TEST(CaseDate, RejectedTextsGiveTheEarliestMoment) {
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"empty", ""},
        {"minute 60", "1990年5月10日12时60分"},
        {"hour 24", "1990年5月10日24时"},
        {"February 30", "1990年2月30日"},
        {"February 29 of a common year", "1900年2月29日"},
        {"month 13", "1990年13月1日"},
        {"month 0", "1990年0月1日"},
        {"day 0", "1990年5月0日"},
        {"year before 100", "99年1月1日"},
        {"trailing text", "1990年5月10日12时30分x"},
        {"text after the seconds sign", "1990年5月10日12时30分5秒x"},
        {"letters", "abc年1月1日"},
        {"five-digit year", "19900年1月1日"},
        {"blank after the month", "1990年 5月10日"},
    };
    for (const auto& [name, text] : rows) {
        // d is seeded with a value that is not the earliest moment, so only to_date_time can
        // supply kMinDateTime.
        DateTime d(12345.5);
        EXPECT_FALSE(parse_date_time(text, d)) << name;
        EXPECT_EQ(to_date_time(text), DateTime(kMinDateTime)) << name;
    }
}

// Every moment a case can hold lists and stores as a text that reads back
// to exactly that moment, across the whole range of years.
TEST(CaseDate, ListedAndStoredTextsReadBackExactly) {
    const double first = join(100, 1, 1).value;
    const double last = join(9999, 12, 31).value;
    int step = 0;
    // The walk steps 37 days at a time, and hour = step % 24 and minute = (step / 24) % 60 vary
    // together, so many day and time combinations appear without visiting every day.
    for (double day = first; day <= last; day += 37, ++step) {
        const DateParts p = split(DateTime(day));
        const int hour = step % 24;
        const int minute = (step / 24) % 60;
        const DateTime moment = join(p.year, p.month, p.day, hour, minute);
        for (const std::string& text : {to_text(moment), stored_moment_text(moment)}) {
            DateTime back;
            ASSERT_TRUE(parse_date_time(text, back)) << text;
            ASSERT_EQ(back, moment) << text;
        }
    }
}

TEST(CaseDate, StoredTextIsNaiveAndZeroPadded) {
    EXPECT_EQ(stored_moment_text(join(1990, 5, 10, 12, 30)), "1990-05-10 12:30:00");
    // The year is always four digits wide and the seconds are always written, even when they are
    // zero.
    EXPECT_EQ(stored_moment_text(join(100, 1, 1)), "0100-01-01 00:00:00");
    EXPECT_EQ(stored_moment_text(join(9999, 12, 31, 23, 59)), "9999-12-31 23:59:00");
}

// A lunar date keeps its numbers even where the Gregorian month of the same
// number is shorter; only the Gregorian rule holds the day to that month.
TEST(CaseDate, EachRuleHoldsTheDayToItsOwnMonths) {
    struct Row {
        const char* name;
        std::string text;
        bool gregorian, lunar;
        BirthMoment moment;  // when accepted
    };
    const std::vector<Row> rows = {
        {"30th of month 2", "1990年2月30日12时30分", false, true, {1990, 2, 30, 12, 30, 0}},
        {"29th of month 2, common year", "2023年2月29日", false, true, {2023, 2, 29, 0, 0, 0}},
        {"29th of month 2, century year", "1900-02-29 08:00:00", false, true, {1900, 2, 29, 8, 0, 0}},
        {"stored form of a 30th", "1990-02-30 00:30:00", false, true, {1990, 2, 30, 0, 30, 0}},
        {"30th of month 4", "1990年4月30日", true, true, {1990, 4, 30, 0, 0, 0}},
        {"full-width 30th", "１９９０年２月３０日", false, true, {1990, 2, 30, 0, 0, 0}},
        {"31st", "1990年1月31日", true, false, {1990, 1, 31, 0, 0, 0}},
        {"31st of month 2", "1990年2月31日", false, false, {}},
        {"day 0", "1990年2月0日", false, false, {}},
        {"month 13", "1990年13月30日", false, false, {}},
        {"hour 24", "1990年2月30日24时", false, false, {}},
        {"minute 60", "1990年2月30日12时60分", false, false, {}},
        {"year before 100", "99年2月30日", false, false, {}},
        {"trailing text", "1990年2月30日x", false, false, {}},
        {"empty", "", false, false, {}},
    };
    for (const auto& r : rows) {
        for (const auto& [rule, accepted] :
             {std::pair{DateRule::gregorian, r.gregorian}, std::pair{DateRule::lunar, r.lunar}}) {
            const char* rule_name = rule == DateRule::lunar ? "lunar" : "gregorian";
            // m is seeded with non-default numbers so the test can show that a rejected text
            // leaves it unchanged. to_birth_moment instead returns BirthMoment{}, which equals
            // 0100-01-01 00:00:00.
            BirthMoment m{1, 2, 3, 4, 5, 6};
            EXPECT_EQ(parse_birth_moment(r.text, rule, m), accepted) << r.name << ' ' << rule_name;
            EXPECT_EQ(to_birth_moment(r.text, rule), accepted ? r.moment : BirthMoment{}) << r.name << ' ' << rule_name;
            if (accepted) {
                EXPECT_EQ(m, r.moment) << r.name << ' ' << rule_name;
            } else {
                EXPECT_EQ(m, (BirthMoment{1, 2, 3, 4, 5, 6})) << r.name << ' ' << rule_name;
            }
        }
    }
    // The default BirthMoment is the earliest accepted moment, the value a rejected text falls
    // back to.
    EXPECT_EQ(BirthMoment{}, (BirthMoment{100, 1, 1, 0, 0, 0}));
}

// Every lunar day a case can hold, at every kind of time of day, lists and
// stores as a text that reads back to exactly those numbers; a Gregorian
// moment lists exactly as the DateTime it names.
TEST(CaseDate, MomentTextsReadBackExactly) {
    int step = 0;
    for (int year = 100; year <= 9999; year += 97) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day, ++step) {
                // The factor (step % 3 != 0) zeroes the minute on every third step, so whole-hour
                // and midnight forms appear. Day 30 is used in every month because the lunar rule
                // accepts it.
                const BirthMoment m{year, month, day, step % 24, (step / 24) % 60 * (step % 3 != 0), 0};
                for (const std::string& text : {listed_moment_text(m), stored_moment_text(m)}) {
                    BirthMoment back;
                    ASSERT_TRUE(parse_birth_moment(text, DateRule::lunar, back)) << text;
                    ASSERT_EQ(back, m) << text;
                }
                // Where the day also exists in the Gregorian month, both texts must match what the
                // DateTime of the same numbers produces.
                if (day <= days_in_month(year, month)) {
                    const DateTime d = join(year, month, day, m.hour, m.minute);
                    ASSERT_EQ(listed_moment_text(m), to_text(d));
                    ASSERT_EQ(stored_moment_text(m), stored_moment_text(d));
                }
            }
        }
    }
    // The listed form drops trailing zero parts: the seconds when zero, the minutes when both they
    // and the seconds are zero, and the time entirely at 00:00:00. An hour of 0 is still written
    // when minutes or seconds follow.
    EXPECT_EQ(listed_moment_text({1990, 2, 30, 12, 30, 0}), "1990年2月30日12时30分");
    EXPECT_EQ(listed_moment_text({1990, 2, 30, 12, 0, 0}), "1990年2月30日12时");
    EXPECT_EQ(listed_moment_text({1990, 2, 30, 0, 0, 0}), "1990年2月30日");
    EXPECT_EQ(listed_moment_text({1990, 2, 30, 0, 30, 0}), "1990年2月30日0时30分");
    EXPECT_EQ(listed_moment_text({1990, 2, 30, 0, 0, 5}), "1990年2月30日0时0分5秒");
    EXPECT_EQ(stored_moment_text({1990, 2, 30, 12, 30, 0}), "1990-02-30 12:30:00");
    EXPECT_EQ(stored_moment_text({100, 2, 30, 0, 0, 0}), "0100-02-30 00:00:00");
}

// The first lunar year from 1901 that passes the test; 0 when none does.
template <class Test>
int lunar_year_where(Test test) {
    // Searches kCalendarFirstYear..kCalendarLastYear and returns the first year that passes, so
    // the rows below do not depend on fixed years.
    for (int y = kCalendarFirstYear; y <= kCalendarLastYear; ++y)
        if (test(y)) return y;
    return 0;
}

TEST(CaseDate, LunarDaysExistAsTheCalendarSays) {
    // A nullopt here is taken to mean the lunar table is missing, and the test is skipped rather
    // than failed.
    if (!leap_month_of(1990)) GTEST_SKIP() << "the lunar calendar is not available";
    const int long_second = lunar_year_where([](int y) { return lunar_month_days(y, 2, false) == 30; });
    const int short_second = lunar_year_where([](int y) { return lunar_month_days(y, 2, false) == 29; });
    // A leap month whose length differs from the plain month of its number.
    const int uneven_leap = lunar_year_where([](int y) {
        const int lm = leap_month_of(y).value_or(0);
        return lm > 0 && lunar_month_days(y, lm, true) != lunar_month_days(y, lm, false);
    });
    const int common_year = lunar_year_where([](int y) { return !is_leap_year(y); });
    ASSERT_TRUE(long_second && short_second && uneven_leap && common_year);
    const int lm = leap_month_of(uneven_leap).value_or(0);
    const bool leap_is_long = lunar_month_days(uneven_leap, lm, true) == 30;
    // Any month number other than the leap number will do: 1, or 2 when the leap month is 1.
    const int plain_month = lm == 1 ? 2 : 1;
    const bool plain_is_long = lunar_month_days(uneven_leap, plain_month, false) == 30;
    // The lunar table reaches month 12 of lunar 2049, so the existence check accepts days past
    // 2048. lunar_to_solar does not.
    const int tail_days = lunar_month_days(2049, 12, false).value_or(0);
    ASSERT_GT(tail_days, 0);

    struct Row {
        const char* name;
        BirthMoment moment;
        bool leap, exists;
    };
    const std::vector<Row> rows = {
        {"30th of a long month 2", {long_second, 2, 30, 12, 30}, false, true},
        {"30th of a short month 2", {short_second, 2, 30}, false, false},
        {"29th of a short month 2", {short_second, 2, 29}, false, true},
        {"29th of month 2 in a common year", {common_year, 2, 29}, false, true},
        {"31st", {long_second, 1, 31}, false, false},
        {"30th of the leap month", {uneven_leap, lm, 30}, true, leap_is_long},
        {"30th of the plain month of the leap number", {uneven_leap, lm, 30}, false, !leap_is_long},
        {"leap flag on a month that is not the leap month", {uneven_leap, plain_month, 30}, true, plain_is_long},
        {"day 0", {long_second, 2, 0}, false, false},
        {"month 13", {long_second, 13, 1}, false, false},
        {"last day of the calendar's last month", {2049, 12, tail_days}, false, true},
        {"past the end of the calendar's last month", {2049, 12, tail_days + 1}, false, false},
        // Years the calendar does not cover keep the Gregorian month lengths.
        {"30th of month 2 before the calendar", {1800, 2, 30}, false, false},
        {"28th of month 2 before the calendar", {1800, 2, 28}, false, true},
        {"29th of month 2 after the calendar, common year", {2100, 2, 29}, false, false},
        {"29th of month 2 after the calendar, leap year", {2400, 2, 29}, true, true},
        {"31st after the calendar", {2100, 1, 31}, false, false},
    };
    // Years outside the table fall back to Gregorian lengths: 1800 and 2100 have no February 29,
    // while 2400 does.
    for (const auto& r : rows) EXPECT_EQ(lunar_birth_date_exists(r.moment, r.leap), r.exists) << r.name;
}

}  // namespace
}  // namespace qv
