/*
 * Checks the city database that sits beside the program, first through find_city with the names
 * users type and every provincial and prefecture-level city, then with read-only SQLite queries
 * straight on its DATA table. Both kinds of test reach the same file through
 * CityDatabase::beside_program().path(). The fixture's helpers each prepare, step once and
 * finalize their own statement, so no statement outlives a call and TearDown only has to close the
 * connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include "solartime/core/city_db.h"

namespace qv {
namespace {

// The database the build puts beside the program (and beside this test).

TEST(ShippedCityDb, KnowsTheCitiesUsersTypeByTheirShortAndFullNames) {
    // Longitudes are degrees east, given to two decimals as in the file.
    struct Row { const char* city; double longitude; };
    const std::vector<Row> rows = {
        {"北京", 116.40},  {"北京市", 116.40}, {"上海", 121.47}, {"上海市", 121.47},
        {"天津", 117.20},  {"重庆", 106.55},  {"广州", 113.26}, {"广州市", 113.26},
        {"香港", 114.17},  {"澳门", 113.54},  {"台北", 121.52}, {"乌鲁木齐", 87.62},
        {"拉萨", 91.13},   {"哈尔滨", 126.63}, {"平遥", 112.17}, {"平遥县", 112.17},
        {"祁县", 112.33},  {"岫岩", 123.28},  {"延边", 129.50}, {"甘孜", 101.97},
        // A county's short name never takes a prefecture's: 朝阳 is the
        // city in Liaoning, not the district of Beijing.
        {"朝阳", 120.45},  {"吉林", 126.55},
        // A city and the county around it share a short name: it is the city's.
        {"伊宁", 81.32},
    };
    // The path is taken once so every lookup and every failure message names the same file.
    const std::string path = CityDatabase::beside_program().path();
    for (const auto& r : rows) {
        CityLookup l = find_city(path, r.city);
        // ASSERT rather than EXPECT ends the test at the first city not found, and prints
        // find_city's error text, which tells a missing city from a file that would not open.
        ASSERT_EQ(l.status, CityStatus::found) << r.city << " in " << path << ": " << l.error;
        // 0.011 degrees lets a two-decimal figure survive float storage: 116.40 held as a float
        // reads back a few millionths off.
        EXPECT_NEAR(l.longitude, r.longitude, 0.011) << r.city;
    }
    // Each name comes with the reason it must stay unknown, printed when the check fails.
    struct Missing { const char* city; const char* why; };
    for (const Missing& m : {Missing{"北", "part of a name"},
                              Missing{"北 京", "a blank inside the name"},
                              Missing{"祁", "a one-character short name is too vague"},
                              Missing{"海南", "the province, not the Qinghai prefecture"},
                              Missing{"宝山", "two districts of that name"}})
        EXPECT_EQ(find_city(path, m.city).status, CityStatus::not_found) << m.city << ": " << m.why;
    // Compared with the plain lookup instead of a number, so it tests only that an ASCII space
    // before and an ideographic space after the name are dropped.
    EXPECT_EQ(find_city(path, " 北京\xE3\x80\x80").longitude, find_city(path, "北京").longitude) << "blanks around it";
    // An empty name is no_name, never not_found, so callers can tell "nothing typed" from "no such
    // city".
    EXPECT_EQ(find_city(path, "").status, CityStatus::no_name);
}

TEST(ShippedCityDb, HasEveryProvincialAndPrefectureLevelCity) {
    const std::vector<const char*> names = {
        "北京", "天津", "上海", "重庆", "香港", "澳门", "台北", "石家庄", "唐山", "秦皇岛", "邯郸", "邢台", "保定",
        "张家口", "承德", "沧州", "廊坊", "衡水", "太原", "大同", "阳泉", "长治", "晋城", "朔州", "晋中", "运城",
        "忻州", "临汾", "吕梁", "呼和浩特", "包头", "乌海", "赤峰", "通辽", "鄂尔多斯", "呼伦贝尔", "巴彦淖尔",
        "乌兰察布", "兴安", "锡林郭勒", "阿拉善", "沈阳", "大连", "鞍山", "抚顺", "本溪", "丹东", "锦州", "营口",
        "阜新", "辽阳", "盘锦", "铁岭", "朝阳", "葫芦岛", "长春", "吉林", "四平", "辽源", "通化", "白山", "松原",
        "白城", "延边", "哈尔滨", "齐齐哈尔", "鸡西", "鹤岗", "双鸭山", "大庆", "伊春", "佳木斯", "七台河", "牡丹江",
        "黑河", "绥化", "大兴安岭", "南京", "无锡", "徐州", "常州", "苏州", "南通", "连云港", "淮安", "盐城",
        "扬州", "镇江", "泰州", "宿迁", "杭州", "宁波", "温州", "嘉兴", "湖州", "绍兴", "金华", "衢州", "舟山",
        "台州", "丽水", "合肥", "芜湖", "蚌埠", "淮南", "马鞍山", "淮北", "铜陵", "安庆", "黄山", "滁州", "阜阳",
        "宿州", "六安", "亳州", "池州", "宣城", "福州", "厦门", "莆田", "三明", "泉州", "漳州", "南平", "龙岩",
        "宁德", "南昌", "景德镇", "萍乡", "九江", "新余", "鹰潭", "赣州", "吉安", "宜春", "抚州", "上饶", "济南",
        "青岛", "淄博", "枣庄", "东营", "烟台", "潍坊", "济宁", "泰安", "威海", "日照", "临沂", "德州", "聊城",
        "滨州", "菏泽", "郑州", "开封", "洛阳", "平顶山", "安阳", "鹤壁", "新乡", "焦作", "濮阳", "许昌", "漯河",
        "三门峡", "南阳", "商丘", "信阳", "周口", "驻马店", "武汉", "黄石", "十堰", "宜昌", "襄阳", "鄂州", "荆门",
        "孝感", "荆州", "黄冈", "咸宁", "随州", "恩施", "长沙", "株洲", "湘潭", "衡阳", "邵阳", "岳阳", "常德",
        "张家界", "益阳", "郴州", "永州", "怀化", "娄底", "湘西", "广州", "韶关", "深圳", "珠海", "汕头", "佛山",
        "江门", "湛江", "茂名", "肇庆", "惠州", "梅州", "汕尾", "河源", "阳江", "清远", "东莞", "中山", "潮州",
        "揭阳", "云浮", "南宁", "柳州", "桂林", "梧州", "北海", "防城港", "钦州", "贵港", "玉林", "百色", "贺州",
        "河池", "来宾", "崇左", "海口", "三亚", "三沙", "儋州", "成都", "自贡", "攀枝花", "泸州", "德阳", "绵阳",
        "广元", "遂宁", "内江", "乐山", "南充", "眉山", "宜宾", "广安", "达州", "雅安", "巴中", "资阳", "阿坝",
        "甘孜", "凉山", "贵阳", "六盘水", "遵义", "安顺", "毕节", "铜仁", "黔西南", "黔东南", "黔南", "昆明",
        "曲靖", "玉溪", "保山", "昭通", "丽江", "普洱", "临沧", "楚雄", "红河", "文山", "西双版纳", "大理", "德宏",
        "怒江", "迪庆", "拉萨", "日喀则", "昌都", "林芝", "山南", "那曲", "阿里", "西安", "铜川", "宝鸡", "咸阳",
        "渭南", "延安", "汉中", "榆林", "安康", "商洛", "兰州", "嘉峪关", "金昌", "白银", "天水", "武威", "张掖",
        "平凉", "酒泉", "庆阳", "定西", "陇南", "临夏", "甘南", "西宁", "海东", "海北", "黄南", "果洛", "玉树",
        "海西", "银川", "石嘴山", "吴忠", "固原", "中卫", "乌鲁木齐", "克拉玛依", "吐鲁番", "哈密", "昌吉", "博尔塔拉",
        "巴音郭楞", "阿克苏", "克孜勒苏", "喀什", "和田", "伊犁", "塔城", "阿勒泰",
    };
    const std::string path = CityDatabase::beside_program().path();
    // EXPECT, not ASSERT, so one run lists every name that is missing.
    for (const char* n : names) EXPECT_EQ(find_city(path, n).status, CityStatus::found) << n;
}

// Whole-table checks straight on the file.
class ShippedCityTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Read-only mode never creates or changes the file and fails on a missing one; a fatal
        // failure here keeps the test body from running, while TearDown still closes the handle.
        ASSERT_EQ(sqlite3_open_v2(CityDatabase::beside_program().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db); }
    // Returns the first column of the first row as a 64-bit integer, or -1 when no row comes back,
    // which makes a count check fail rather than pass as zero.
    long long scalar(const char* sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        long long v = -1;
        if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    }
    // The first row of that name: longitude, latitude; false when none.
    bool place(const std::string& city, double& longitude, double& latitude) {
        // The name is bound as a parameter, so quotes in it are plain characters; only the first
        // row returned is read.
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT jingdu, weidu FROM DATA WHERE city = ?1", -1, &st, nullptr) != SQLITE_OK)
            return false;
        // SQLITE_TRANSIENT makes SQLite copy the text, and length -1 reads it up to its
        // terminating NUL.
        sqlite3_bind_text(st, 1, city.c_str(), -1, SQLITE_TRANSIENT);
        const bool found = sqlite3_step(st) == SQLITE_ROW;
        if (found) {
            // sqlite3_column_double converts whatever the column holds, so the type check lives in
            // the whole-table test instead.
            longitude = sqlite3_column_double(st, 0);
            latitude = sqlite3_column_double(st, 1);
        }
        sqlite3_finalize(st);
        return found;
    }
    sqlite3* db = nullptr;
};

// The cities most births are entered under lie at their centres: a tenth of
// a degree is 24 s of correction, enough to move a time to the next minute.
TEST_F(ShippedCityTable, ProvincialCapitalsLieAtTheirCityCentres) {
    struct Row { const char* city; double longitude, latitude; };
    const std::vector<Row> rows = {
        {"北京", 116.40, 39.90},   {"天津", 117.20, 39.13},   {"上海", 121.47, 31.23},
        {"重庆", 106.55, 29.56},   {"石家庄", 114.51, 38.04}, {"太原", 112.55, 37.87},
        {"呼和浩特", 111.75, 40.84}, {"沈阳", 123.43, 41.80}, {"长春", 125.32, 43.88},
        {"哈尔滨", 126.63, 45.75}, {"南京", 118.78, 32.06},   {"杭州", 120.16, 30.27},
        {"合肥", 117.23, 31.82},   {"福州", 119.30, 26.08},   {"南昌", 115.86, 28.68},
        {"济南", 117.00, 36.65},   {"郑州", 113.63, 34.75},   {"武汉", 114.30, 30.59},
        {"长沙", 112.94, 28.23},   {"广州", 113.26, 23.13},   {"南宁", 108.37, 22.82},
        {"海口", 110.35, 20.02},   {"成都", 104.07, 30.66},   {"贵阳", 106.63, 26.65},
        {"昆明", 102.71, 25.04},   {"拉萨", 91.13, 29.65},    {"西安", 108.94, 34.26},
        {"兰州", 103.83, 36.06},   {"西宁", 101.78, 36.62},   {"银川", 106.23, 38.49},
        {"乌鲁木齐", 87.62, 43.83}, {"香港", 114.17, 22.28},   {"澳门", 113.55, 22.19},
        {"台北", 121.56, 25.04},
    };
    for (const auto& r : rows) {
        double longitude = 0, latitude = 0;
        ASSERT_TRUE(place(r.city, longitude, latitude)) << r.city;
        // 0.05 degrees is 12 s of correction, half the tenth of a degree that could move a time to
        // the next minute.
        EXPECT_NEAR(longitude, r.longitude, 0.05) << r.city;
        EXPECT_NEAR(latitude, r.latitude, 0.05) << r.city;
    }
}

TEST_F(ShippedCityTable, EveryRowIsAPlaceInChinaWithOneName) {
    // More than 4000 rows guards against a truncated or wrong file.
    EXPECT_GT(scalar("SELECT count(*) FROM DATA"), 4000);
    // typeof must be 'real', which rejects whole numbers, text, bytes and NULL; the bounds 73 to
    // 136 east and 3 to 54 north box every row into China.
    EXPECT_EQ(scalar("SELECT count(*) FROM DATA WHERE typeof(jingdu) <> 'real' OR "
                     "typeof(weidu) <> 'real' OR jingdu < 73 OR jingdu > 136 OR "
                     "weidu < 3 OR weidu > 54"),
              0);
    // Names are unique, so whichever row a lookup takes first is never a choice between two
    // places.
    EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT city FROM DATA GROUP BY city "
                     "HAVING count(*) > 1)"),
              0);
    // trim() with no second argument strips only ASCII spaces, so this catches empty names and
    // names with spaces around them.
    EXPECT_EQ(scalar("SELECT count(*) FROM DATA WHERE city = '' OR city <> trim(city)"), 0);
}

}  // namespace
}  // namespace qv
