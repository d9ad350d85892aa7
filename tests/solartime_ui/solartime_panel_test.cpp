#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "bazi/ui/bazi_page.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "solartime/core/city_db.h"
#include "tests/solartime/temp_city_db.h"
#include "tests/support/app_window.h"
#include "tests/support/message_capture.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

using test::TempCityDb;

constexpr const char* kFailureMessage =
    "您输入的城市未录入数据库或名称有误,请重新输入城市名或输入距离出生地较近的其他城市名称";

// The controls of one birth panel, as the tests drive them.
struct Panel {
    const char* name;
    const char* city;
    const char* button;
    const char* status;
    std::vector<const char*> combos;  // year, month, day, hour, minute
    const char* gregorian;
    const char* lunar;
    const char* leap;
};

const Panel kBazi{"four pillars", "编辑框3", "按钮6", "标签5",
                  {"组合框9", "组合框10", "组合框11", "组合框12", "组合框13"},
                  "选择框1", "选择框2", "选择框3"};
const Panel kZiwei{"zi wei", "编辑框2", "按钮2", "标签3",
                   {"组合框14", "组合框15", "组合框16", "组合框17", "组合框18"},
                   "选择框4", "选择框5", "选择框6"};
const std::vector<const Panel*> kPanels = {&kBazi, &kZiwei};

const Panel& other(const Panel& p) { return &p == &kBazi ? kZiwei : kBazi; }

class SolarTimePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = db.write({{"零度", 120LL},
                         {"北京", 116.4},
                         {"上海", 121.47},
                         {"O'Brien", 120.0},
                         {"日喀则市", 88.88},
                         {"经度有误", 999999.0},
                         {"纬度有误", 116.4, std::string("北纬")}});
        test::city_calibrations().use_database(CityDatabase(path));
    }

    static void set_moment(const Panel& p, const std::vector<std::string>& v) {
        for (size_t i = 0; i < 5; ++i) ui::set_text(p.combos[i], v[i]);
    }
    static std::vector<std::string> moment(const Panel& p) {
        std::vector<std::string> v;
        for (const char* c : p.combos) v.push_back(ui::text_of(c));
        return v;
    }
    static void use_lunar(const Panel& p, bool leap) {
        ui::set_checked(p.gregorian, false);
        ui::set_checked(p.lunar, true);
        ui::set_checked(p.leap, leap);
    }
    // Presses 校准 with the city written into the box.
    static void calibrate(const Panel& p, const std::string& city) {
        ui::set_text(p.city, city);
        ui::control<QPushButton>(p.button)->click();
    }

    test::AppWindow app;
    TempCityDb db;
    std::string path;
};

// Blanks around the name are no part of it; a box of blanks alone names no
// city, and the status line then says nothing, as before any city was typed.
TEST_F(SolarTimePanelTest, StatusFollowsEveryChangeOfTheCityBox) {
    for (const Panel* p : kPanels) {
        auto* box = ui::control<QLineEdit>(p->city);
        box->setText("x");
        box->clear();
        EXPECT_EQ(ui::text_of(p->status), "") << p->name;
        struct Step { const char* typed; bool backspace; const char* status; };
        const std::vector<Step> steps = {
            {" ", false, ""},
            {"\xE3\x80\x80", false, ""},
            {"北", false, "注意：没有此城市数据"},
            {"京", false, "此城市可用"},
            {"市", false, "注意：没有此城市数据"},
            {"", true, "此城市可用"},
            {" ", false, "此城市可用"},
            {"\xE3\x80\x80", false, "此城市可用"},
            {"区", false, "注意：没有此城市数据"},
            {"", true, "此城市可用"},
        };
        for (const auto& s : steps) {
            if (s.backspace) box->backspace();
            else box->insert(QString::fromUtf8(s.typed));
            EXPECT_EQ(ui::text_of(p->status), s.status) << p->name << " after " << ui::text_of(p->city);
        }
        // The other panel's label is not touched.
        ui::set_text(other(*p).status, "untouched");
        box->insert("x");
        EXPECT_EQ(ui::text_of(other(*p).status), "untouched");
    }
}

TEST_F(SolarTimePanelTest, QuotesInTheCityAreLiteral) {
    for (const Panel* p : kPanels) {
        struct Row { const char* city; const char* status; };
        for (const Row& r : {Row{"O'Brien", "此城市可用"}, Row{"O'", "注意：没有此城市数据"},
                             Row{"' OR '1'='1", "注意：没有此城市数据"},
                             Row{"零度' --", "注意：没有此城市数据"}}) {
            ui::set_text(p->city, r.city);
            EXPECT_EQ(ui::text_of(p->status), r.status) << p->name << " " << r.city;
        }
    }
}

TEST_F(SolarTimePanelTest, AnUnusableDatabaseIsReportedWhileTyping) {
    std::vector<std::string> bad = {db.path("absent.db"), db.write_garbage("bad.db"),
                                    db.write_without_table("t.db")};
    for (const std::string& foreign : db.write_foreign()) bad.push_back(foreign);
    for (const Panel* p : kPanels) {
        for (const auto& where : bad) {
            test::city_calibrations().use_database(CityDatabase(where));
            ui::set_text(p->city, "零");
            ui::set_text(p->city, "北京");
            EXPECT_EQ(ui::text_of(p->status), "数据库出错") << p->name << " " << where;
        }
    }
}

TEST_F(SolarTimePanelTest, GregorianCalibrationWritesTheCorrectedMoment) {
    struct Case {
        std::string name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    const std::vector<Case> cases = {
        {"back over the leap day", {"2000", "3", "1", "0", "5"}, {"2000", "2", "29", "23", "53"}},
        // 15 April 2001: an equation of time of -4 s, no whole minute.
        {"blanks around the numbers", {" 2001", "4 ", "15", " 10 ", "0"}, {"2001", "4", "15", "10", "0"}},
        {"back within the last day", {"2001", "12", "31", "23", "59"}, {"2001", "12", "31", "23", "56"}},
    };
    for (const Panel* p : kPanels) {
        for (const auto& c : cases) {
            test::MessageCapture messages;
            set_moment(*p, c.in);
            set_moment(other(*p), {"1990", "5", "6", "7", "8"});
            ui::set_text(other(*p).status, "untouched");
            ui::set_checked(other(*p).leap, true);
            ui::set_checked(p->gregorian, true);
            ui::set_checked(p->leap, true);  // not read on the Gregorian road
            calibrate(*p, "零度");
            EXPECT_EQ(moment(*p), c.out) << p->name << ": " << c.name;
            EXPECT_EQ(ui::text_of(p->status), "时间已校准为真太阳时") << p->name;
            EXPECT_TRUE(ui::is_checked(p->leap)) << p->name;
            EXPECT_TRUE(messages.messages.empty()) << p->name;
            // The other panel is neither read nor written.
            EXPECT_EQ(moment(other(*p)), (std::vector<std::string>{"1990", "5", "6", "7", "8"}));
            EXPECT_EQ(ui::text_of(other(*p).status), "untouched");
            EXPECT_TRUE(ui::is_checked(other(*p).leap));
        }
    }
}

TEST_F(SolarTimePanelTest, ThePanelsUseTheDatabaseBesideTheProgram) {
    test::city_calibrations().use_database(CityDatabase::beside_program());
    for (const Panel* p : kPanels) {
        ui::set_text(p->city, "北京");
        EXPECT_EQ(ui::text_of(p->status), "此城市可用") << p->name;
        // 116.4°E: -864 s of longitude and -740 s on 1 March 2000.
        set_moment(*p, {"2000", "3", "1", "0", "5"});
        ui::set_checked(p->gregorian, true);
        calibrate(*p, "北京");
        EXPECT_EQ(moment(*p), (std::vector<std::string>{"2000", "2", "29", "23", "38"})) << p->name;
    }
}

// A city the database lacks is the user's to correct; a database that cannot
// be used is said to be so, since the city may well be in it.
TEST_F(SolarTimePanelTest, FailedCalibrationChangesNothingAndSaysWhyOnce) {
    struct Case { std::string name; std::string city; std::string database; bool database_failed; };
    std::vector<Case> cases = {
        {"no such city", "南京", path, false},
        {"a part of a name", "零", path, false},
        {"apostrophe", "零度' OR '1'='1", path, false},
        {"missing database", "零度", db.path("absent.db"), true},
        {"corrupt database", "零度", db.write_garbage("bad.db"), true},
        {"database without the table", "零度", db.write_without_table("t.db"), true},
    };
    for (const std::string& foreign : db.write_foreign()) cases.push_back({foreign, "北京", foreign, true});
    const std::vector<std::string> before = {"2000", "3", "1", "0", "5"};
    for (const Panel* p : kPanels) {
        for (bool gregorian : {true, false}) {
            for (const auto& c : cases) {
                test::city_calibrations().use_database(CityDatabase(c.database));
                set_moment(*p, before);
                ui::set_checked(p->gregorian, gregorian);
                ui::set_checked(p->leap, false);
                test::MessageCapture messages;
                calibrate(*p, c.city);
                const std::string what = std::string(p->name) + ": " + c.name;
                EXPECT_EQ(moment(*p), before) << what;
                EXPECT_FALSE(ui::is_checked(p->leap)) << what;
                ASSERT_EQ(messages.messages.size(), 1u) << what;
                if (c.database_failed) {
                    EXPECT_EQ(ui::text_of(p->status), "数据库出错") << what;
                    EXPECT_EQ(messages.messages[0].text, "城市数据库打开失败，时间未校准") << what;
                } else {
                    EXPECT_EQ(ui::text_of(p->status), "出生城市无数据或错误") << what;
                    EXPECT_EQ(messages.messages[0].text, kFailureMessage) << what;
                    EXPECT_EQ(messages.messages[0].caption, "出生地城市有误") << what;
                }
            }
        }
    }
}

TEST_F(SolarTimePanelTest, LunarCalibrationComesBackAsALunarDate) {
    struct Case {
        std::string name;
        std::vector<std::string> in;
        bool leap_in;
        std::string city;
        std::vector<std::string> out;
        bool leap_out;
    };
    const std::vector<Case> cases = {
        {"back across a lunar year end", {"2000", "1", "1", "0", "5"}, false, "零度",
         {"1999", "12", "29", "23", "51"}, false},
        {"out of a leap month", {"2020", "4", "1", "0", "5"}, true, "北京", {"2020", "4", "30", "23", "54"}, false},
        {"into a leap month", {"2020", "4", "30", "23", "58"}, false, "零度", {"2020", "4", "1", "0", "1"}, true},
    };
    for (const Panel* p : kPanels) {
        for (const auto& c : cases) {
            test::MessageCapture messages;
            set_moment(*p, c.in);
            use_lunar(*p, c.leap_in);
            calibrate(*p, c.city);
            EXPECT_EQ(moment(*p), c.out) << p->name << ": " << c.name;
            EXPECT_EQ(ui::is_checked(p->leap), c.leap_out) << p->name << ": " << c.name;
            EXPECT_EQ(ui::text_of(p->status), "时间已校准为真太阳时");
            EXPECT_TRUE(messages.messages.empty());
        }
    }
}

// A calibration that corrects nothing says why in its own words: the city is
// blamed only when the database lacks it.
TEST_F(SolarTimePanelTest, EachRefusalSaysItsOwnReasonAndChangesNothing) {
    struct Case {
        std::string name;
        std::vector<std::string> in;
        bool lunar;
        std::string city;
        std::string status, message;
    };
    const std::string range = "（公历1901年2月19日至2048年12月31日）";
    const std::vector<Case> cases = {
        {"ten nines in every box", {"9999999999", "9999999999", "9999999999", "9999999999", "9999999999"}, false,
         "北京", "时间未校准", "月份应在1到12之间，时间未校准"},
        {"February 31", {"2023", "2", "31", "10", "0"}, false, "北京", "时间未校准", "2023年2月没有31日，时间未校准"},
        {"an empty year", {"", "2", "3", "10", "0"}, false, "北京", "时间未校准", "年份不能为空，时间未校准"},
        {"a month that is no number", {"2023", "ab", "3", "10", "0"}, false, "北京", "时间未校准",
         "月份应为数字，时间未校准"},
        {"hour 24", {"2001", "4", "15", "24", "0"}, false, "北京", "时间未校准", "小时应在0到23之间，时间未校准"},
        {"minute 60", {"2001", "4", "15", "10", "60"}, false, "北京", "时间未校准", "分钟应在0到59之间，时间未校准"},
        {"year 0", {"0", "6", "1", "12", "0"}, false, "北京", "时间未校准",
         "出生年份超出可校准的范围（公元100年至9999年），时间未校准"},
        // The year is what is wrong, not a February of another year.
        {"30 February of a year no date has", {"20000000", "2", "30", "12", "0"}, false, "北京", "时间未校准",
         "出生年份超出可校准的范围（公元100年至9999年），时间未校准"},
        {"no city typed", {"2000", "3", "1", "0", "5"}, false, "", "未输入出生城市", "未输入出生城市，时间未校准"},
        {"blanks alone", {"2000", "3", "1", "0", "5"}, false, " \xE3\x80\x80", "未输入出生城市",
         "未输入出生城市，时间未校准"},
        {"a lunar day the month lacks", {"1999", "12", "30", "12", "0"}, true, "零度", "时间未校准",
         "农历1999年腊月没有30日，时间未校准"},
        {"a lunar year before the calendar", {"1800", "1", "1", "12", "0"}, true, "零度", "时间未校准",
         "农历日期超出历法的范围" + range + "，时间未校准"},
        {"corrected to a day before the calendar", {"1901", "1", "1", "0", "5"}, true, "零度", "时间未校准",
         "校准后的日期超出历法的范围" + range + "，时间未校准"},
        {"a longitude no place has", {"2000", "3", "1", "0", "5"}, false, "经度有误", "此城市数据无效",
         "城市数据库中此城市的经度无效"},
        {"a latitude that is text", {"2000", "3", "1", "0", "5"}, false, "纬度有误", "此城市数据无效",
         "城市数据库中此城市的纬度无效"},
    };
    for (const Panel* p : kPanels) {
        for (const auto& c : cases) {
            const std::string what = std::string(p->name) + ": " + c.name;
            set_moment(*p, c.in);
            if (c.lunar)
                use_lunar(*p, true);
            else
                ui::control<QAbstractButton>(p->gregorian)->click();
            test::MessageCapture messages;
            calibrate(*p, c.city);
            EXPECT_EQ(moment(*p), c.in) << what;
            EXPECT_EQ(ui::is_checked(p->leap), c.lunar) << what;
            EXPECT_EQ(ui::text_of(p->status), c.status) << what;
            ASSERT_EQ(messages.messages.size(), 1u) << what;
            EXPECT_EQ(messages.messages[0].text, c.message) << what;
        }
    }
}

// 校准 always corrects the moment the user typed: pressed again on its own
// answer it corrects the typed moment again (with the city now in the box),
// never the answer; any edit in between makes the boxes the typed moment.
TEST_F(SolarTimePanelTest, PressedAgainItCorrectsTheTypedMomentNotItsOwnAnswer) {
    // 15 April 2001: -4 s of equation of time; 北京 116.4°E -864 s (-14
    // min), 上海 121.47°E +353 s (+6 min).
    const std::vector<std::string> typed = {"2001", "4", "15", "23", "30"};
    const std::vector<std::string> beijing = {"2001", "4", "15", "23", "16"};
    const std::vector<std::string> shanghai = {"2001", "4", "15", "23", "36"};
    for (const Panel* p : kPanels) {
        ui::control<QAbstractButton>(p->gregorian)->click();
        set_moment(*p, typed);
        calibrate(*p, "北京");
        EXPECT_EQ(moment(*p), beijing) << p->name;
        calibrate(*p, "北京");
        EXPECT_EQ(moment(*p), beijing) << p->name << ": twice gives what once gives";
        calibrate(*p, "上海");
        EXPECT_EQ(moment(*p), shanghai) << p->name << ": another city corrects the typed moment";
        EXPECT_EQ(ui::text_of(p->status), "时间已校准为真太阳时");

        // An edit, even back to the very text it held, makes the boxes typed.
        ui::set_text(p->combos[4], "37");
        ui::set_text(p->combos[4], "36");
        calibrate(*p, "上海");
        EXPECT_EQ(moment(*p), (std::vector<std::string>{"2001", "4", "15", "23", "42"})) << p->name;

        // A refused press keeps what the boxes came from.
        set_moment(*p, typed);
        calibrate(*p, "北京");
        calibrate(*p, "南京");
        EXPECT_EQ(moment(*p), beijing);
        calibrate(*p, "上海");
        EXPECT_EQ(moment(*p), shanghai) << p->name;
    }
}

// On the lunar road the typed moment includes 是否闰月: the correction that
// moves into a leap month is taken back by pressing again with another city.
TEST_F(SolarTimePanelTest, PressedAgainOnTheLunarRoadKeepsTheTypedLeapMonth) {
    for (const Panel* p : kPanels) {
        set_moment(*p, {"2020", "4", "30", "23", "58"});
        use_lunar(*p, false);
        calibrate(*p, "零度");  // +3 min: into 闰四月初一
        EXPECT_EQ(moment(*p), (std::vector<std::string>{"2020", "4", "1", "0", "1"}));
        EXPECT_TRUE(ui::is_checked(p->leap));
        calibrate(*p, "北京");  // -11 min from the typed 23:58
        EXPECT_EQ(moment(*p), (std::vector<std::string>{"2020", "4", "30", "23", "47"})) << p->name;
        EXPECT_FALSE(ui::is_checked(p->leap)) << p->name;
    }
}

// The failure message comes after the status has changed: the user reads
// the new status behind the box.
TEST_F(SolarTimePanelTest, TheFailureMessageFollowsTheNewStatus) {
    for (const Panel* p : kPanels) {
        ui::set_text(p->city, "零度");
        ASSERT_EQ(ui::text_of(p->status), "此城市可用");
        std::vector<std::string> status_when_shown;
        const MessageSink previous = set_message_sink(
            [&](const Message&) { status_when_shown.push_back(ui::text_of(p->status)); });
        ui::set_text(p->city, "南京");
        ui::control<QPushButton>(p->button)->click();
        set_message_sink(previous);
        EXPECT_EQ(status_when_shown, std::vector<std::string>{"出生城市无数据或错误"}) << p->name;
    }
}

// The city is the name between the blanks typed around it, ASCII or the
// ideographic space of a Chinese input method.
TEST_F(SolarTimePanelTest, BlanksAroundTheCityAreNoPartOfIt) {
    for (const Panel* p : kPanels) {
        for (const char* city : {" 北京 ", "北京\t", "\xE3\x80\x80北京", " \xE3\x80\x80北京\xE3\x80\x80 "}) {
            const std::string what = std::string(p->name) + ": [" + city + "]";
            ui::set_text(p->city, city);
            EXPECT_EQ(ui::text_of(p->status), "此城市可用") << what;
            ui::control<QAbstractButton>(p->gregorian)->click();
            set_moment(*p, {"2000", "3", "1", "0", "5"});
            test::MessageCapture messages;
            ui::control<QPushButton>(p->button)->click();
            EXPECT_EQ(moment(*p), (std::vector<std::string>{"2000", "2", "29", "23", "38"})) << what;
            EXPECT_EQ(ui::text_of(p->status), "时间已校准为真太阳时") << what;
            EXPECT_TRUE(messages.messages.empty()) << what;
            EXPECT_EQ(ui::text_of(p->city), city) << what << ": the box keeps what was typed";
        }
    }
}

void select_page(int index) { ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(index); }
int page_of(const Panel& p) { return &p == &kBazi ? 0 : 1; }

// A change of page carries the texts 校准 wrote to the other panel. Read there
// as they were read here, they are the same corrected moment: its 校准
// corrects the moment typed, once, with the city in its own box. Read
// otherwise (the other calendar, the other 是否闰月), they are a moment typed
// anew, which its 校准 corrects as it stands.
TEST_F(SolarTimePanelTest, ACorrectedMomentCarriedToTheOtherPanelIsCorrectedOnce) {
    struct Calendar {
        bool lunar, leap;
    };
    struct Case {
        const char* name;
        Calendar from, to;
        bool carried;
    };
    // 闰四月 2020: its 15th stays in the leap month when corrected.
    const Case cases[] = {
        {"Gregorian on both", {false, false}, {false, false}, true},
        {"lunar on both", {true, false}, {true, false}, true},
        {"lunar with 是否闰月 on both", {true, true}, {true, true}, true},
        {"Gregorian here, lunar there", {false, false}, {true, false}, false},
        {"lunar here, Gregorian there", {true, false}, {false, false}, false},
        {"是否闰月 here only", {true, true}, {true, false}, false},
    };
    for (const Panel* p : kPanels) {
        for (const Case& c : cases) {
            const std::string what = std::string(p->name) + ": " + c.name;
            const std::vector<std::string> typed = c.from.leap ? std::vector<std::string>{"2020", "4", "15", "12", "0"}
                                                               : std::vector<std::string>{"2000", "3", "1", "12", "0"};
            const Panel& to = other(*p);
            test::AppWindow app_here;  // a window of its own: no earlier copy or calibration
            test::city_calibrations().use_database(CityDatabase(path));
            auto choose = [](const Panel& panel, Calendar k) {
                if (k.lunar) use_lunar(panel, k.leap);
                else ui::control<QAbstractButton>(panel.gregorian)->click();
            };
            select_page(page_of(*p));
            choose(to, c.to);
            ui::set_text(to.city, "日喀则市");
            choose(*p, c.from);
            set_moment(*p, typed);
            calibrate(*p, "日喀则市");
            const std::vector<std::string> once = moment(*p);
            ASSERT_NE(once, typed) << what;
            calibrate(*p, "日喀则市");
            ASSERT_EQ(moment(*p), once) << what << ": twice on one panel";
            ASSERT_EQ(ui::is_checked(p->leap), c.from.leap) << what;

            select_page(page_of(to));
            ASSERT_EQ(moment(to), once) << what << ": the texts are carried";
            EXPECT_EQ(ui::text_of(to.status), c.carried ? "时间已校准为真太阳时" : "此城市可用") << what;
            test::MessageCapture messages;
            ui::control<QPushButton>(to.button)->click();
            EXPECT_TRUE(messages.messages.empty()) << what;
            if (c.carried) {
                EXPECT_EQ(moment(to), once) << what << ": the typed moment corrected once";
            } else {
                // As 校准 corrects those texts typed by hand.
                const std::vector<std::string> got = moment(to);
                set_moment(to, once);
                calibrate(to, "日喀则市");
                EXPECT_EQ(got, moment(to)) << what;
                EXPECT_NE(got, once) << what;
            }
        }
    }
}

// Among them the case the user met: 2000-03-01 12:00 at 日喀则市 is 9:43 on
// both pages, however often and wherever 校准 is pressed.
TEST_F(SolarTimePanelTest, NineFortyThreeOnBothPages) {
    const std::vector<std::string> corrected = {"2000", "3", "1", "9", "43"};
    set_moment(kBazi, {"2000", "3", "1", "12", "0"});
    calibrate(kBazi, "日喀则市");
    ASSERT_EQ(moment(kBazi), corrected);
    select_page(1);
    calibrate(kZiwei, "日喀则市");
    EXPECT_EQ(moment(kZiwei), corrected);
    calibrate(kZiwei, "日喀则市");
    EXPECT_EQ(moment(kZiwei), corrected);
    select_page(0);
    calibrate(kBazi, "日喀则市");
    EXPECT_EQ(moment(kBazi), corrected);
}

// The status line says 时间已校准为真太阳时 only while the boxes show what
// 校准 wrote; once another birth comes into them (an edit, a loaded case, a
// change of page carrying another birth) it says what the city check says.
TEST_F(SolarTimePanelTest, TheStatusSaysCalibratedOnlyWhileTheBoxesShowTheCorrection) {
    struct Case {
        const char* name;
        std::function<void(const Panel&)> change;
    };
    const std::vector<Case> cases = {
        {"an edit of a date box", [](const Panel& p) { ui::set_text(p.combos[3], "8"); }},
        {"the other calendar", [](const Panel& p) { ui::control<QAbstractButton>(p.lunar)->click(); }},
        {"a loaded case",
         [](const Panel& p) {
             const BirthTexts birth{"1990", "5", "6", "7", "8", true, false};
             if (&p == &kBazi) test::main_window().bazi()->cast_case(birth, Sex::male, "张三");
             else test::main_window().ziwei()->cast_case(birth, Sex::male, "张三");
         }},
        {"another birth carried from the other page",
         [](const Panel& p) {
             select_page(page_of(other(p)));
             set_moment(other(p), {"1990", "5", "6", "7", "8"});
             select_page(page_of(p));
         }},
    };
    for (const Panel* p : kPanels) {
        for (const Case& c : cases) {
            const std::string what = std::string(p->name) + ": " + c.name;
            select_page(page_of(*p));
            ui::control<QAbstractButton>(p->gregorian)->click();
            set_moment(*p, {"2000", "3", "1", "12", "0"});
            calibrate(*p, "北京");
            ASSERT_EQ(ui::text_of(p->status), "时间已校准为真太阳时") << what;
            c.change(*p);
            EXPECT_EQ(ui::text_of(p->status), "此城市可用") << what;
            // With no city in the box, nothing, as before any 校准.
            calibrate(*p, "北京");
            ASSERT_EQ(ui::text_of(p->status), "时间已校准为真太阳时") << what;
            ui::set_text(p->city, "");
            ui::set_text(p->combos[3], "9");
            EXPECT_EQ(ui::text_of(p->status), "") << what;
            ui::set_text(p->city, "北京");
        }
    }
}

}  // namespace
}  // namespace qv
