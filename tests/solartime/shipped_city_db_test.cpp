#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solartime/core/city_db.h"

namespace qv {
namespace {

// The database the build puts beside the program (and beside this test).
TEST(ShippedCityDb, KnowsTheCitiesUsersTypeByTheirShortAndFullNames) {
    struct Row { const char* city; double longitude; };
    const std::vector<Row> rows = {
        {"北京", 116.40},  {"北京市", 116.40}, {"上海", 121.47}, {"上海市", 121.47},
        {"天津", 117.20},  {"重庆", 106.55},  {"广州", 113.26}, {"广州市", 113.26},
        {"香港", 114.17},  {"澳门", 113.54},  {"台北", 121.56},
    };
    const std::string path = city_database_path();
    for (const auto& r : rows) {
        CityLookup l = find_city(path, r.city);
        ASSERT_EQ(l.status, CityStatus::found) << r.city << " in " << path << ": " << l.error;
        EXPECT_NEAR(l.longitude, r.longitude, 0.011) << r.city;
    }
    EXPECT_EQ(find_city(path, "北").status, CityStatus::not_found);
    EXPECT_EQ(find_city(path, "").status, CityStatus::not_found);
}

}  // namespace
}  // namespace qv
