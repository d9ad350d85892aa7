#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/core/case_date.h"
#include "platform/core/text.h"

namespace qv {
namespace {

struct Accepted {
    const char* name;
    std::string text;
    int y, m, d, h, mi, s;
};

TEST(CaseDate, AcceptedTextsGiveTheirMoment) {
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
    EXPECT_EQ(stored_moment_text(join(100, 1, 1)), "0100-01-01 00:00:00");
    EXPECT_EQ(stored_moment_text(join(9999, 12, 31, 23, 59)), "9999-12-31 23:59:00");
}

}  // namespace
}  // namespace qv
