// Texts that are no birth moment, on every road that reads a birth panel:
// 排盘 on both pages, a palace press and the flow entry, 校准 and 保存. Each
// refuses with the reason, once, and leaves everything as it was: the texts
// as typed, the report or chart on screen, the case file, the panel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "bazi/ui/bazi_page.h"
#include "cases/core/case_file.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/rich_text_box.h"
#include "solartime/ui/solartime_panel.h"
#include "tests/cases/case_file_fixture.h"
#include "tests/solartime/temp_city_db.h"
#include "tests/support/app_window.h"
#include "tests/support/message_capture.h"
#include "tests/support/panel_input.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

// One set of typed inputs and the reason that every road must give for refusing them. lunar picks
// the lunar button over the solar one, and leap sets the leap box.
struct Typed {
    const char* name;
    std::string year, month, day, hour, minute;
    bool lunar = false;
    bool leap = false;
    const char* refusal;
};

// refusal is the start of the expected message; each road may append its own tail.
const std::vector<Typed> kTyped = {
    {"February 31", "2023", "2", "31", "10", "0", false, false, "2023年2月没有31日"},
    {"April 31 of a year before the calendar", "1850", "4", "31", "10", "0", false, false, "1850年4月没有31日"},
    {"month 13", "2023", "13", "1", "10", "0", false, false, "月份应在1到12之间"},
    {"month 0", "2023", "0", "1", "10", "0", false, false, "月份应在1到12之间"},
    {"day 0", "2023", "2", "0", "10", "0", false, false, "日期应在1到31之间"},
    {"a month of letters", "2023", "xy", "1", "10", "0", false, false, "月份应为数字"},
    {"hour 24", "2023", "2", "3", "24", "0", false, false, "小时应在0到23之间"},
    {"hour -1", "2023", "2", "3", "-1", "0", false, false, "小时应在0到23之间"},
    {"minute 60", "2023", "2", "3", "10", "60", false, false, "分钟应在0到59之间"},
    {"an empty hour", "2023", "2", "3", "", "0", false, false, "小时不能为空"},
    {"a blank minute", "2023", "2", "3", "10", "  ", false, false, "分钟不能为空"},
    {"an empty year", "", "2", "3", "10", "0", false, false, "年份不能为空"},
    {"a unit after the number", "2023", "2", "3", "10", "5分", false, false, "分钟应为数字"},
    {"a lunar day the month lacks", "2023", "3", "30", "10", "0", true, false, "农历2023年三月没有30日"},
    {"a lunar 31st", "2023", "2", "31", "10", "0", true, false, "日期应在1到30之间"},
    {"a leap lunar day the month lacks", "2023", "2", "30", "10", "0", true, true, "农历2023年闰二月没有30日"},
};

class BirthRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops at once if the empty case file could not be created.
        ASSERT_TRUE(created);
        // The city database holds a single city, so calibration can reach the date check.
        test::city_calibrations().use_database(CityDatabase(city_db.write({{"北京", 116.4}})));
        // A report and a chart on screen that a refusal must leave alone.
        test::type_birth_date(kBaziPanelControls, "1984", "6", "15", "10", "30");
        ui::control<QAbstractButton>("按钮1")->click();
        test::type_birth_date(kZiweiPanelControls, "1984", "6", "15", "10", "30");
        ui::control<QAbstractButton>("确定")->click();
        // The two casts in SetUp must raise no messages, so each check later starts from a clean
        // capture.
        ASSERT_TRUE(messages.messages.empty());
    }

    static void type(const BirthPanelControls& p, const Typed& t) {
        test::type_birth_date(p, t.year, t.month, t.day, t.hour, t.minute);
        // The calendar button is clicked before the leap box is set.
        ui::control<QAbstractButton>(t.lunar ? p.lunar : p.solar)->click();
        ui::set_checked(p.leap, t.leap);
    }
    static std::vector<std::string> texts(const BirthPanelControls& p) {
        std::vector<std::string> v;
        for (const char* c : p.date) v.push_back(ui::text_of(c));
        return v;
    }

    test::TempFolder folder;
    // Members are built in declaration order: folder before path, path before created, and created
    // before app, which opens path.
    std::string path = folder.file("save.qrb");
    bool created = create_case_file(path);
    test::TempCityDb city_db;
    test::MessageCapture messages;
    test::AppWindow app{true, path};
};

TEST_F(BirthRefusalTest, EveryRoadRefusesWithTheReasonAndChangesNothing) {
    ZiweiPage& zw = *app.window->ziwei();
    auto* flow = ui::control<QLineEdit>("编辑框1");
    struct Road {
        const char* name;
        const BirthPanelControls* panel;
        std::function<void()> go;
        // Text that the road appends after the reason; it is empty for casts and view actions.
        const char* tail;  // after the reason
    };
    const std::vector<Road> roads = {
        {"八字 排盘", &kBaziPanelControls, [] { ui::control<QAbstractButton>("按钮1")->click(); }, ""},
        {"八字 校准", &kBaziPanelControls,
         [] {
             ui::set_text("编辑框3", "北京");
             ui::control<QAbstractButton>("按钮6")->click();
         },
         "，时间未校准"},
        {"八字 保存", &kBaziPanelControls, [] { ui::control<QAbstractButton>("按钮8")->click(); }, "，案例未保存"},
        {"紫微 排盘", &kZiweiPanelControls, [] { ui::control<QAbstractButton>("确定")->click(); }, ""},
        {"紫微 宫位", &kZiweiPanelControls, [&zw] { zw.press_palace(5); }, ""},
        {"紫微 流年", &kZiweiPanelControls,
         [&zw, flow] {
             // The flow year is valid, so only the birth date can cause the refusal.
             flow->setText(QStringLiteral("2024"));
             zw.flow_key(Qt::Key_Return);
         },
         ""},
        {"紫微 流年箭头", &kZiweiPanelControls,
         [flow] {
             flow->setText(QStringLiteral("2024"));
             ui::control<QAbstractButton>("按钮5")->click();
         },
         ""},
        {"紫微 校准", &kZiweiPanelControls,
         [] {
             ui::set_text("编辑框2", "北京");
             ui::control<QAbstractButton>("按钮2")->click();
         },
         "，时间未校准"},
        {"紫微 保存", &kZiweiPanelControls, [] { ui::control<QAbstractButton>("按钮9")->click(); }, "，案例未保存"},
    };
    // These snapshots are taken once, so every road on every input must leave the same report,
    // chart, stars and flow decade.
    const std::string report = ui::text_of("超级编辑框");
    const std::optional<std::string> chart = zw.chart_text();
    const auto stars = zw.chart().stars;
    const zw::ViewState view = zw.view();
    for (const Typed& t : kTyped) {
        for (const Road& r : roads) {
            SCOPED_TRACE(std::string(t.name) + " / " + r.name);
            type(*r.panel, t);
            const std::vector<std::string> typed = texts(*r.panel);
            messages.messages.clear();
            r.go();
            // Exactly one message is allowed; a second message or none stops this combination.
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, std::string(t.refusal) + r.tail);
            EXPECT_EQ(texts(*r.panel), typed);
            EXPECT_EQ(ui::text_of("超级编辑框"), report);
            EXPECT_EQ(zw.chart_text(), chart);
            EXPECT_EQ(zw.chart().stars, stars);
            EXPECT_EQ(zw.view().flow_decade, view.flow_decade);
            // The case file was created empty and must stay empty through every refusal.
            EXPECT_EQ(test::count_rows(path), 0);
            // The city status must never show this text after a refused road.
            EXPECT_NE(ui::text_of(r.panel->city_status), "出生城市无数据或错误");
        }
    }
}

// A year that no date has is what is wrong with 30 February 20000000, not a
// February of another year: each road says the year is out of range in its
// own words, and none names a year the user did not type.
TEST_F(BirthRefusalTest, AYearNoDateHasIsOutOfRangeOnEveryRoad) {
    // The range text is shared by the ziwei cast message and the bazi report check.
    const std::string range = "1901年2月19日至2048年12月31日";
    struct Road {
        const char* name;
        const BirthPanelControls* panel;
        const char* button;
        std::string message;  // none: the report says it
    };
    const std::vector<Road> roads = {
        {"八字 排盘", &kBaziPanelControls, "按钮1", ""},
        {"八字 校准", &kBaziPanelControls, "按钮6", "出生年份超出可校准的范围（公元100年至9999年），时间未校准"},
        {"八字 保存", &kBaziPanelControls, "按钮8", "出生日期时间无效，案例未保存"},
        {"紫微 排盘", &kZiweiPanelControls, "确定", "出生日期超出可排盘的范围（公历" + range + "），请重新输入"},
        {"紫微 校准", &kZiweiPanelControls, "按钮2", "出生年份超出可校准的范围（公元100年至9999年），时间未校准"},
        {"紫微 保存", &kZiweiPanelControls, "按钮9", "出生日期时间无效，案例未保存"},
    };
    // These are years outside any valid date, from far negative to 1e300.
    for (const char* year : {"20000000", "-20000000", "1e300", "10000"}) {
        for (const Road& r : roads) {
            SCOPED_TRACE(std::string(year) + " / " + r.name);
            // The city is set first, so a calibrate road reaches the year check instead of
            // stopping at an empty city.
            ui::set_text(r.panel->city, "北京");
            type(*r.panel, Typed{"", year, "2", "30", "10", "0", false, false, ""});
            messages.messages.clear();
            ui::control<QAbstractButton>(r.button)->click();
            // The bazi cast writes its reason into the report instead of raising a message, so its
            // check looks for the range text in the report.
            if (r.message.empty()) {
                EXPECT_TRUE(messages.messages.empty()) << messages.texts()[0];
                EXPECT_NE(ui::text_of("超级编辑框").find("日期超出范围：只能排" + range + "之间的八字"), std::string::npos);
            } else {
                EXPECT_EQ(messages.texts(), std::vector<std::string>{r.message});
            }
            // No road adds a row, whatever year was typed.
            EXPECT_EQ(test::count_rows(path), 0);
        }
    }
}

}  // namespace
}  // namespace qv
