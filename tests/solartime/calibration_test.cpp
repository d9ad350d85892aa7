#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "solartime/core/calibration.h"
#include "tests/solartime/temp_city_db.h"

namespace qv {
namespace {

using test::TempCityDb;

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = db.write({{"零度", 120LL},
                         {"北京", 116.4},
                         {"空经度", std::monostate{}},
                         {"无穷", 1e300},
                         {"远方", 5e6}});
    }
    // Runs the lookup on a moment; the texts start as "old".
    bool run(int y, int m, int d, int h, int mi, const std::string& city, const std::string& where) {
        moment = {y, m, d, h, mi};
        texts = {"old", "old", "old", "old", "old"};
        return lookup_city_and_correct(moment[0], moment[1], moment[2], moment[3], moment[4], city,
                                       result, where, texts[0], texts[1], texts[2], texts[3],
                                       texts[4]);
    }
    TempCityDb db;
    std::string path;
    std::vector<int> moment;
    std::vector<std::string> texts;
    std::string result = "as passed";
};

TEST_F(LookupTest, CorrectsAndWritesPlainDecimalTexts) {
    ASSERT_TRUE(run(2000, 3, 1, 0, 5, "零度", path));
    EXPECT_EQ(result, "真");
    EXPECT_EQ(moment, (std::vector<int>{2000, 2, 29, 23, 53}));
    EXPECT_EQ(texts, (std::vector<std::string>{"2000", "2", "29", "23", "53"}));
}

TEST_F(LookupTest, FailuresChangeNothing) {
    TempCityDb other;
    struct Row {
        std::string name;
        std::vector<int> moment;
        std::string city, path, result;  // result "as passed": left untouched
    };
    const std::vector<Row> rows = {
        {"no such city", {2000, 3, 1, 0, 5}, "南京", path, "as passed"},
        {"month 0 before the database", {2000, 0, 1, 0, 5}, "零度", other.path("absent.db"), "月份超出范围"},
        {"month 13", {2000, 13, 1, 0, 5}, "零度", path, "月份超出范围"},
        {"day 0", {2000, 3, 0, 0, 5}, "零度", path, "日数超出范围"},
        {"day 32 before the database", {2000, 3, 32, 0, 5}, "零度", other.path("absent.db"), "日数超出范围"},
        {"hour beyond any clock", {2000, 3, 1, 2000000000, 5}, "零度", path, "时间超出范围"},
        {"minute beyond any clock", {2000, 3, 1, 0, -2000000000}, "零度", path, "时间超出范围"},
        {"longitude not a finite float", {2000, 3, 1, 0, 5}, "无穷", path, "经度超出范围"},
        {"longitude too far to shift", {2000, 3, 1, 0, 5}, "远方", path, "经度超出范围"},
    };
    for (const auto& r : rows) {
        result = "as passed";
        EXPECT_FALSE(run(r.moment[0], r.moment[1], r.moment[2], r.moment[3], r.moment[4], r.city, r.path))
            << r.name;
        EXPECT_EQ(result, r.result) << r.name;
        EXPECT_EQ(moment, r.moment) << r.name;
        EXPECT_EQ(texts, (std::vector<std::string>(5, "old"))) << r.name;
    }
    EXPECT_FALSE(std::filesystem::exists(other.path("absent.db")));
}

TEST_F(LookupTest, AnUnusableDatabaseIsToldApartFromAMissingCity) {
    TempCityDb other;
    for (const std::string& where :
         {other.path("absent.db"), other.write_garbage("bad.db"), other.write_without_table("t.db")}) {
        result.clear();
        EXPECT_FALSE(run(2000, 3, 1, 0, 5, "零度", where)) << where;
        EXPECT_EQ(result.rfind("数据库出错:", 0), 0u) << result;
        EXPECT_GT(result.size(), std::string("数据库出错:").size()) << "the library's words follow";
        EXPECT_EQ(texts, (std::vector<std::string>(5, "old")));
    }
}

TEST_F(LookupTest, AnEmptyLongitudeMovesAboutEightHours) {
    // 15 April: an equation of time of -4 s leaves only the longitude.
    ASSERT_TRUE(run(2001, 4, 15, 10, 0, "空经度", path));
    EXPECT_EQ(texts, (std::vector<std::string>{"2001", "4", "15", "2", "0"}));
}

// ---- the panel's roads ----

struct PanelCase {
    std::string name;
    PanelMoment panel;
    std::string city;
    bool corrected;
    std::vector<std::string> texts;  // year, month, day, hour, minute
};

PanelMoment solar(std::string y, std::string m, std::string d, std::string h, std::string mi) {
    return PanelMoment{y, m, d, h, mi, true, false};
}

std::vector<std::string> texts_of(const Calibration& c) {
    return {c.year, c.month, c.day, c.hour, c.minute};
}

TEST_F(LookupTest, GregorianRoad) {
    const std::vector<PanelCase> cases = {
        {"back over the leap day", solar("2000", "3", "1", "0", "5"), "零度", true, {"2000", "2", "29", "23", "53"}},
        // From 30 April: 167 s forward; an unclamped 31 would have rolled into May.
        {"April 31 is April 30", solar("2001", "4", "31", "10", "0"), "零度", true, {"2001", "4", "30", "10", "3"}},
        // 15 April 2001: -4 s, no whole minute.
        {"hour 24 is carried", solar("2001", "4", "15", "24", "0"), "零度", true, {"2001", "4", "16", "0", "0"}},
        {"minute 60 is carried once", solar("2001", "4", "15", "10", "60"), "零度", true, {"2001", "4", "15", "11", "0"}},
        {"texts are truncated numbers", solar("2001.9", "4.7", "15.2", "10.9", "0.5"), "零度", true, {"2001", "4", "15", "10", "0"}},
        {"full-width digits", solar("２０００", "３", "１", "０", "５"), "零度", true, {"2000", "2", "29", "23", "53"}},
        // The equation of time of the clamped year's own 1 June: 403 s in 100, 195 s in 9999.
        {"year 0 becomes 100", solar("0", "6", "1", "12", "0"), "零度", true, {"100", "6", "1", "12", "7"}},
        {"a long digit string is clamped", solar("99999999999999999999", "6", "1", "12", "0"), "零度", true, {"9999", "6", "1", "12", "3"}},
        {"month 13 is December", solar("2001", "13", "31", "23", "59"), "北京", true, {"2001", "12", "31", "23", "42"}},
        {"an absurd hour is refused", solar("2001", "4", "13", "99999999999", "0"), "零度", false, {}},
        // Past a million but far inside an int: read at its size, so refused too.
        {"an hour just past a million is refused", solar("2001", "4", "13", "1500000", "0"), "零度", false, {}},
        {"a minute just past a million is refused", solar("2001", "4", "13", "12", "-1000001"), "零度", false, {}},
        {"no such city", solar("2000", "3", "1", "0", "5"), "北京市", false, {}},
        {"apostrophes are literal", solar("2000", "3", "1", "0", "5"), "零度' OR '1'='1", false, {}},
    };
    for (const auto& c : cases) {
        Calibration out = calibrate_panel(c.panel, c.city, path);
        EXPECT_EQ(out.corrected, c.corrected) << c.name;
        if (c.corrected) {
            EXPECT_EQ(texts_of(out), c.texts) << c.name;
        }
    }
}

TEST_F(LookupTest, AnUnusableDatabaseCorrectsNothingAndIsToldApartFromAMissingCity) {
    TempCityDb other;
    std::vector<std::string> unusable = other.write_foreign();
    unusable.push_back(other.path("absent.db"));
    unusable.push_back(other.write_garbage());
    unusable.push_back(other.write_without_table("other.db"));
    for (bool gregorian : {true, false}) {
        PanelMoment p{"2000", "3", "1", "0", "5", gregorian, false};
        for (const std::string& where : unusable) {
            const Calibration c = calibrate_panel(p, "北京", where);
            EXPECT_FALSE(c.corrected) << where;
            EXPECT_TRUE(c.database_failed) << where;
        }
        const Calibration unknown = calibrate_panel(p, "南京", path);
        EXPECT_FALSE(unknown.corrected);
        EXPECT_FALSE(unknown.database_failed);
        const Calibration known = calibrate_panel(p, "北京", path);
        EXPECT_TRUE(known.corrected);
        EXPECT_FALSE(known.database_failed);
    }
}


PanelMoment lunar(std::string y, std::string m, std::string d, std::string h, std::string mi, bool leap) {
    return PanelMoment{y, m, d, h, mi, false, leap};
}

TEST_F(LookupTest, LunarRoad) {
    struct Case {
        std::string name;
        PanelMoment panel;
        std::string city;
        bool corrected;
        std::vector<std::string> texts;
        bool leap;
    };
    const std::vector<Case> cases = {
        // 正月初一 2000 is 2000-02-05; 12 min back crosses into 腊月廿九.
        {"back across a lunar year end", lunar("2000", "1", "1", "0", "5", false), "零度", true,
         {"1999", "12", "29", "23", "51"}, false},
        {"same day stays put", lunar("2000", "1", "1", "12", "0", false), "零度", true,
         {"2000", "1", "1", "11", "46"}, false},
        // 闰四月初一 2020 is 2020-05-23; back across midnight is 四月三十.
        {"out of a leap month", lunar("2020", "4", "1", "0", "5", true), "北京", true,
         {"2020", "4", "30", "23", "54"}, false},
        {"within a leap month", lunar("2020", "4", "1", "12", "0", true), "零度", true,
         {"2020", "4", "1", "12", "3"}, true},
        // 四月三十 2020 (2020-05-22) 23:58 moves 3 min into 闰四月初一.
        {"into a leap month", lunar("2020", "4", "30", "23", "58", false), "零度", true,
         {"2020", "4", "1", "0", "1"}, true},
        {"the leap box counts only in a leap year", lunar("2001", "3", "1", "12", "0", true), "零度", true,
         {"2001", "3", "1", "11", "54"}, false},
        {"a day the month lacks", lunar("1999", "12", "30", "12", "0", false), "零度", false, {}, false},
        {"month 13", lunar("2000", "13", "1", "12", "0", false), "零度", false, {}, false},
        {"before the calendar", lunar("1800", "1", "1", "12", "0", false), "零度", false, {}, false},
        // 1901-02-19 00:05 goes back to 1901-02-18, before the calendar.
        {"corrected out of the calendar", lunar("1901", "1", "1", "0", "5", false), "零度", false, {}, false},
        {"no such city", lunar("2000", "1", "1", "0", "5", false), "南京", false, {}, false},
    };
    for (const auto& c : cases) {
        Calibration out = calibrate_panel(c.panel, c.city, path);
        EXPECT_EQ(out.corrected, c.corrected) << c.name;
        if (!c.corrected) continue;
        EXPECT_EQ(texts_of(out), c.texts) << c.name;
        EXPECT_EQ(out.leap, c.leap) << c.name;
    }
}

}  // namespace
}  // namespace qv
