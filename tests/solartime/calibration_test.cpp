/*
 * Tests the correction of a birth moment by a city's longitude, read from a temporary SQLite-style
 * city file. correct_at_city takes a joined moment, while calibrate_panel takes the panel's texts
 * in either the Gregorian or the lunar calendar and gives back the corrected texts. Each failure
 * has its own status: no city, city not found, database unusable, longitude or latitude out of
 * range, birth refused, moment out of range, lunar date missing and outside the calendar. The
 * worked cases show, for example, a city at longitude 120 moving 2000-03-01 00:05 back 12 minutes,
 * and Beijing at 116.4 moving a late-May moment back 11 minutes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "solartime/core/calibration.h"
#include "tests/solartime/temp_city_db.h"

namespace qv {
namespace {

using test::TempCityDb;

using Status = CalibrationStatus;

// Every test writes its city file afresh in SetUp.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each row has a name, a longitude and an optional latitude. The longitudes cover an
        // integer, floats, no value, a text, a huge value and a value past 180. The last row has a
        // good longitude but a latitude of 95.
        path = db.write({{"零度", 120LL},
                         {"北京", 116.4},
                         {"空经度", std::monostate{}},
                         {"文字经度", std::string("东经120度")},
                         {"无穷", 1e300},
                         {"远方", 999999.0},
                         {"纬度有误", 116.4, 95.0}});
    }
    TempCityDb db;
    std::string path;
};

// The city as typed into the box: blanks around the name, ASCII or the
// ideographic space, are no part of it.
TEST_F(LookupTest, CorrectsTheMomentAtTheCityNamedBetweenBlanks) {
    // ASCII blanks, tabs and the ideographic space (bytes E3 80 80) on either side are all
    // trimmed.
    for (const char* city : {"零度", " 零度 ", "\t零度", "零度\xE3\x80\x80", "\xE3\x80\x80 零度"}) {
        // Going 12 minutes back from 00:05 crosses midnight into 29 February, because 2000 is a
        // leap year.
        const CityCorrection c = correct_at_city(join(2000, 3, 1, 0, 5), city, path);
        EXPECT_EQ(c.status, Status::corrected) << city;
        EXPECT_EQ(c.moment, (Moment{2000, 2, 29, 23, 53})) << city;
    }
}

TEST_F(LookupTest, EachFailureHasItsStatus) {
    // A second folder holds the paths of files that must not exist.
    TempCityDb other;
    struct Row {
        std::string name;
        std::string city, path;
        Status status;
    };
    const DateTime moment = join(2000, 3, 1, 0, 5);
    const std::vector<Row> rows = {
        {"no such city", "南京", path, Status::city_not_found},
        {"blanks inside a name count", "零 度", path, Status::city_not_found},
        // No name asks nothing of the database, even of one that is missing.
        {"an empty box", "", other.path("absent.db"), Status::no_city},
        {"blanks alone", " \t\xE3\x80\x80 ", other.path("absent.db"), Status::no_city},
        {"longitude not a finite float", "无穷", path, Status::longitude_out_of_range},
        {"longitude past 180", "远方", path, Status::longitude_out_of_range},
        {"no longitude", "空经度", path, Status::longitude_out_of_range},
        {"a text for a longitude", "文字经度", path, Status::longitude_out_of_range},
        {"latitude past 90", "纬度有误", path, Status::latitude_out_of_range},
    };
    for (const auto& r : rows) EXPECT_EQ(correct_at_city(moment, r.city, r.path).status, r.status) << r.name;
    // Rows with no city name must not open the absent path, since opening it could create the
    // file.
    EXPECT_FALSE(std::filesystem::exists(other.path("absent.db")));
}

TEST_F(LookupTest, AnUnusableDatabaseIsToldApartFromAMissingCity) {
    TempCityDb other;
    for (const std::string& where :
         {other.path("absent.db"), other.write_garbage("bad.db"), other.write_without_table("t.db")}) {
        // A missing file, a corrupt file and a file without the table all give database_unusable,
        // not city_not_found.
        EXPECT_EQ(correct_at_city(join(2000, 3, 1, 0, 5), "零度", where).status, Status::database_unusable) << where;
    }
}

// ---- the panel's roads ----

struct PanelCase {
    std::string name;
    PanelMoment panel;
    std::string city;
    Status status;
    // Holds the expected corrected texts; it is empty when no correction is expected.
    std::vector<std::string> texts;  // year, month, day, hour, minute
};

// Builds a Gregorian panel moment with the leap box off.
PanelMoment solar(std::string y, std::string m, std::string d, std::string h, std::string mi) {
    return PanelMoment{y, m, d, h, mi, true, false};
}

// Turns the corrected moment back into the five panel texts, so results compare as the user would
// see them.
std::vector<std::string> texts_of(const Calibration& c) {
    return {to_text(c.moment.year), to_text(c.moment.month), to_text(c.moment.day), to_text(c.moment.hour),
            to_text(c.moment.minute)};
}

TEST_F(LookupTest, GregorianRoad) {
    // Texts are trimmed and truncated: 2001.9 becomes 2001 and 10.9 becomes 10. birth_refused is
    // for texts that name no birth moment, while moment_out_of_range is for years such as 0 or
    // 20-digit numbers.
    const std::vector<PanelCase> cases = {
        {"back over the leap day", solar("2000", "3", "1", "0", "5"), "零度", Status::corrected, {"2000", "2", "29", "23", "53"}},
        {"texts are truncated numbers", solar("2001.9", "4.7", "15.2", "10.9", "0.5"), "零度", Status::corrected, {"2001", "4", "15", "10", "0"}},
        {"full-width digits", solar("２０００", "３", "１", "０", "５"), "零度", Status::corrected, {"2000", "2", "29", "23", "53"}},
        {"blanks around the numbers", solar(" 2000", "3 ", " 1 ", "0", "\t5"), "零度", Status::corrected, {"2000", "2", "29", "23", "53"}},
        // A year outside the calendar's range has a Gregorian day all the same.
        {"a year before the calendar", solar("1850", "6", "1", "12", "0"), "零度", Status::corrected, {"1850", "6", "1", "12", "3"}},
        // What no birth moment is corrects nothing: the texts are not moved to one.
        {"April 31", solar("2001", "4", "31", "10", "0"), "零度", Status::birth_refused, {}},
        {"hour 24", solar("2001", "4", "15", "24", "0"), "零度", Status::birth_refused, {}},
        {"minute 60", solar("2001", "4", "15", "10", "60"), "零度", Status::birth_refused, {}},
        {"month 13", solar("2001", "13", "31", "23", "59"), "北京", Status::birth_refused, {}},
        {"an empty year", solar("", "6", "1", "12", "0"), "零度", Status::birth_refused, {}},
        {"a month that is no number", solar("2001", "ab", "1", "12", "0"), "零度", Status::birth_refused, {}},
        {"an absurd hour", solar("2001", "4", "13", "99999999999", "0"), "零度", Status::birth_refused, {}},
        {"year 0", solar("0", "6", "1", "12", "0"), "零度", Status::moment_out_of_range, {}},
        {"a long digit string", solar("99999999999999999999", "6", "1", "12", "0"), "零度", Status::moment_out_of_range, {}},
        // A year without dates is out of range before any of its months.
        {"30 February of a year without dates", solar("20000000", "2", "30", "12", "0"), "零度", Status::moment_out_of_range, {}},
        {"an empty city box", solar("2000", "3", "1", "0", "5"), "", Status::no_city, {}},
        {"a city between blanks", solar("2000", "3", "1", "0", "5"), " 零度\xE3\x80\x80", Status::corrected, {"2000", "2", "29", "23", "53"}},
        {"no such city", solar("2000", "3", "1", "0", "5"), "北京市", Status::city_not_found, {}},
        {"apostrophes are literal", solar("2000", "3", "1", "0", "5"), "零度' OR '1'='1", Status::city_not_found, {}},
    };
    for (const auto& c : cases) {
        Calibration out = calibrate_panel(c.panel, c.city, path);
        EXPECT_EQ(out.status, c.status) << c.name;
        // A refusal text is present exactly when the status is birth_refused.
        EXPECT_EQ(out.refusal.empty(), c.status != Status::birth_refused) << c.name;
        // Texts are compared only for corrected results, because the others carry no moment.
        if (out.corrected()) {
            EXPECT_EQ(texts_of(out), c.texts) << c.name;
        }
    }
}

TEST_F(LookupTest, AnUnusableDatabaseCorrectsNothingAndIsToldApartFromAMissingCity) {
    TempCityDb other;
    // write_foreign gives several paths, and each one is expected to be unusable.
    std::vector<std::string> unusable = other.write_foreign();
    unusable.push_back(other.path("absent.db"));
    unusable.push_back(other.write_garbage());
    unusable.push_back(other.write_without_table("other.db"));
    // The same texts are read first as a Gregorian date and then as lunar 2000, month 1, day 1.
    for (bool gregorian : {true, false}) {
        PanelMoment p{"2000", "3", "1", "0", "5", gregorian, false};
        for (const std::string& where : unusable) {
            const Calibration c = calibrate_panel(p, "北京", where);
            EXPECT_EQ(c.status, Status::database_unusable) << where;
        }
        // After the unusable files, the fixture's own file still separates a missing city from a
        // known one, so an earlier failure does not carry over.
        const Calibration unknown = calibrate_panel(p, "南京", path);
        EXPECT_EQ(unknown.status, Status::city_not_found);
        const Calibration known = calibrate_panel(p, "北京", path);
        EXPECT_EQ(known.status, Status::corrected);
    }
}


// Builds a lunar panel moment. `leap` is the state of the leap-month box.
PanelMoment lunar(std::string y, std::string m, std::string d, std::string h, std::string mi, bool leap) {
    return PanelMoment{y, m, d, h, mi, false, leap};
}

TEST_F(LookupTest, LunarRoad) {
    struct Case {
        std::string name;
        PanelMoment panel;
        std::string city;
        Status status;
        std::vector<std::string> texts;
        // The expected leap flag of the corrected lunar date. It can differ from the input, as in
        // "into a leap month".
        bool leap;
    };
    // The 12:00 case moves back 14 minutes and stays on 正月初一. A year before the table gives
    // lunar_date_missing, while a moment corrected past the calendar's start gives
    // outside_calendar.
    const std::vector<Case> cases = {
        // 正月初一 2000 is 2000-02-05; 12 min back crosses into 腊月廿九.
        {"back across a lunar year end", lunar("2000", "1", "1", "0", "5", false), "零度", Status::corrected,
         {"1999", "12", "29", "23", "51"}, false},
        {"same day stays put", lunar("2000", "1", "1", "12", "0", false), "零度", Status::corrected,
         {"2000", "1", "1", "11", "46"}, false},
        // 闰四月初一 2020 is 2020-05-23; back across midnight is 四月三十.
        {"out of a leap month", lunar("2020", "4", "1", "0", "5", true), "北京", Status::corrected,
         {"2020", "4", "30", "23", "54"}, false},
        {"within a leap month", lunar("2020", "4", "1", "12", "0", true), "零度", Status::corrected,
         {"2020", "4", "1", "12", "3"}, true},
        // 四月三十 2020 (2020-05-22) 23:58 moves 3 min into 闰四月初一.
        {"into a leap month", lunar("2020", "4", "30", "23", "58", false), "零度", Status::corrected,
         {"2020", "4", "1", "0", "1"}, true},
        {"the leap box counts only in a leap year", lunar("2001", "3", "1", "12", "0", true), "零度", Status::corrected,
         {"2001", "3", "1", "11", "54"}, false},
        {"a day the month lacks", lunar("1999", "12", "30", "12", "0", false), "零度", Status::birth_refused, {}, false},
        {"month 13", lunar("2000", "13", "1", "12", "0", false), "零度", Status::birth_refused, {}, false},
        {"before the calendar", lunar("1800", "1", "1", "12", "0", false), "零度", Status::lunar_date_missing, {}, false},
        // 1901-02-19 00:05 goes back to 1901-02-18, before the calendar.
        {"corrected out of the calendar", lunar("1901", "1", "1", "0", "5", false), "零度", Status::outside_calendar, {}, false},
        {"no such city", lunar("2000", "1", "1", "0", "5", false), "南京", Status::city_not_found, {}, false},
    };
    for (const auto& c : cases) {
        Calibration out = calibrate_panel(c.panel, c.city, path);
        EXPECT_EQ(out.status, c.status) << c.name;
        // Cases that are not corrected check only their status.
        if (!out.corrected()) continue;
        EXPECT_EQ(texts_of(out), c.texts) << c.name;
        EXPECT_EQ(out.leap, c.leap) << c.name;
    }
}

}  // namespace
}  // namespace qv
