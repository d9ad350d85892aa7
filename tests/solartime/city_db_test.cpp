#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "solartime/core/city_db.h"
#include "tests/solartime/temp_city_db.h"
#include "tests/support/damaged_file.h"

namespace qv {
namespace {

using test::CityRow;
using test::TempCityDb;

class CityDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = db.write({
            {"北京", 116.4},
            {"O'Brien", 100.25},
            {"上海", 121.47},
            {"上海", 90.0},  // a second row of one name: the first one counts
            {"整数", 118LL},
            {"空经度", std::monostate{}},
            {"文字经度", std::string("东经120度")},
            {"a%b", 101.0},
            {"字节经度", test::Blob{"\x40\x5e"}},
            {"经度过大", 999999.0},
            {"西经边界", -180.0},
            {"东经边界", 180LL},
            {"纬度过大", 116.4, 91.0},
            {"空纬度", 116.4, std::monostate{}},
            {"南极", 0.0, -90.0},
        });
    }
    TempCityDb db;
    std::string path;
};

TEST_F(CityDbTest, FindsOnlyExactNames) {
    struct Row { std::string city; CityStatus status; float longitude; };
    const std::vector<Row> rows = {
        {"北京", CityStatus::found, 116.4f},
        {"上海", CityStatus::found, 121.47f},
        {"O'Brien", CityStatus::found, 100.25f},
        {"a%b", CityStatus::found, 101.0f},
        {"整数", CityStatus::found, 118.0f},
        // Quotes and wildcards are plain characters of the name.
        {"'", CityStatus::not_found, 0},
        {"' OR '1'='1", CityStatus::not_found, 0},
        {"北京' OR city <> '", CityStatus::not_found, 0},
        {"a%", CityStatus::not_found, 0},
        {"%", CityStatus::not_found, 0},
        {"O'", CityStatus::not_found, 0},
        // Parts of names, blanks inside a name and case are not ignored.
        {"北", CityStatus::not_found, 0},
        {"北 京", CityStatus::not_found, 0},
        {"o'brien", CityStatus::not_found, 0},
        {"北京市", CityStatus::not_found, 0},
        // Blanks around the name are no part of it: ASCII blanks, tabs and
        // the ideographic space of a Chinese input method.
        {"北京 ", CityStatus::found, 116.4f},
        {" 北京", CityStatus::found, 116.4f},
        {"\t北京\xE3\x80\x80", CityStatus::found, 116.4f},
        {"\xE3\x80\x80O'Brien ", CityStatus::found, 100.25f},
        // Nothing but blanks names no city.
        {"", CityStatus::no_name, 0},
        {" \t\xE3\x80\x80", CityStatus::no_name, 0},
    };
    for (const auto& r : rows) {
        CityLookup l = find_city(path, r.city);
        EXPECT_EQ(l.status, r.status) << r.city;
        EXPECT_EQ(l.longitude, r.longitude) << r.city;
        EXPECT_TRUE(l.error.empty()) << r.city;
    }
}

// A row is found whatever it holds; only numbers a place on the earth can
// have are coordinates. An empty field, a text or bytes is none: read as 0
// degrees it would move a birth by eight hours.
TEST_F(CityDbTest, OnlyNumbersAPlaceCanHaveAreCoordinates) {
    struct Row {
        const char* city;
        bool longitude_valid, latitude_valid;
    };
    const Row rows[] = {
        {"北京", true, true},       {"整数", true, true},       {"西经边界", true, true},
        {"东经边界", true, true},   {"南极", true, true},       {"空经度", false, true},
        {"文字经度", false, true},  {"字节经度", false, true},  {"经度过大", false, true},
        {"纬度过大", true, false},  {"空纬度", true, false},
    };
    for (const Row& r : rows) {
        const CityLookup l = find_city(path, r.city);
        EXPECT_EQ(l.status, CityStatus::found) << r.city;
        EXPECT_EQ(l.longitude_valid, r.longitude_valid) << r.city;
        EXPECT_EQ(l.latitude_valid, r.latitude_valid) << r.city;
    }
}

TEST_F(CityDbTest, ANameWithANulCharacterIsNotCutShort) {
    EXPECT_EQ(find_city(path, std::string("北京\0x", 8)).status, CityStatus::not_found);
}

TEST(CityDbFailure, UnusableFilesAreFailuresNotMissingCities) {
    TempCityDb db;
    struct Row { std::string name; std::string path; };
    const std::vector<Row> rows = {
        {"missing file", db.path("absent.db")},
        {"garbage file", db.write_garbage("garbage.db")},
        {"no DATA table", db.write_without_table("other.db")},
        {"a folder", db.path("")},
        {"empty path", ""},
    };
    for (const auto& r : rows) {
        CityLookup l = find_city(r.path, "北京");
        EXPECT_EQ(l.status, CityStatus::failed) << r.name;
        EXPECT_FALSE(l.error.empty()) << r.name;
    }
    // Read-only: looking into a missing file never creates it.
    EXPECT_FALSE(std::filesystem::exists(db.path("absent.db")));
}

// On a damaged page a lookup may find nothing as well as fail; a damaged
// database is a failed one, never an answer that the city is missing.
TEST(CityDbFailure, ADamagedDatabaseIsAFailureNotAMissingCity) {
    TempCityDb db;
    const std::string path = db.write_sql(
        "CREATE TABLE DATA (city TEXT, jingdu REAL, weidu REAL); CREATE INDEX by_city ON DATA (city);"
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000)"
        " INSERT INTO DATA SELECT '城市' || x, 100 + x % 50, 30 FROM n;",
        "damaged.db");
    // Found whole first, so a check remembered from then must not hide the damage.
    ASSERT_EQ(find_city(path, "城市1").status, CityStatus::found);
    test::damage_first_page_of_rows(path);
    const auto size = std::filesystem::file_size(path);
    for (const char* city : {"城市1", "城市1999", "没有的城市", " 城市1 "}) {
        const CityLookup l = find_city(path, city);
        EXPECT_EQ(l.status, CityStatus::failed) << city;
        EXPECT_FALSE(l.error.empty()) << city;
    }
    EXPECT_EQ(std::filesystem::file_size(path), size);
}

// A file whose DATA is not a city table is not a city database, whatever it
// holds: refused as a failure and left as it was.
TEST(CityDbFailure, AFileThatIsNotACityDatabaseIsRefused) {
    TempCityDb db;
    for (const std::string& path : db.write_foreign()) {
        const auto size = std::filesystem::file_size(path);
        const auto when = std::filesystem::last_write_time(path);
        for (const char* city : {"北京", "上海"}) {
            const CityLookup l = find_city(path, city);
            EXPECT_EQ(l.status, CityStatus::failed) << path << " " << city;
            EXPECT_FALSE(l.error.empty()) << path;
        }
        EXPECT_EQ(std::filesystem::file_size(path), size) << path;
        EXPECT_EQ(std::filesystem::last_write_time(path), when) << path;
    }
    // Other column types that keep the same meaning are a city table: an
    // index, extra columns and whole-number longitudes do no harm.
    const std::string wide = db.write_sql(
        "CREATE TABLE DATA (id INTEGER PRIMARY KEY, city VARCHAR(40), jingdu DOUBLE, weidu NUMERIC, note TEXT);"
        "CREATE INDEX by_city ON DATA (city); INSERT INTO DATA (city, jingdu, weidu) VALUES ('北京', 116, 40);",
        "wide.db");
    const CityLookup l = find_city(wide, "北京");
    EXPECT_EQ(l.status, CityStatus::found);
    EXPECT_EQ(l.longitude, 116.0f);
}

TEST(CityDbFailure, TheDatabaseIsNeverWritten) {
    TempCityDb db;
    const std::string path = db.write({{"北京", 116.4}});
    const auto before = std::filesystem::last_write_time(path);
    const auto size = std::filesystem::file_size(path);
    for (int i = 0; i < 3; ++i) find_city(path, "北京");
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    EXPECT_EQ(std::filesystem::file_size(path), size);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

}  // namespace
}  // namespace qv
