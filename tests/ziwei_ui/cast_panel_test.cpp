/*
 * Drives the Zi Wei page through its named panel controls as a user would. fill_panel types the
 * birth parts and picks solar or lunar, clicking 确定 casts, and captured messages carry each
 * refusal. Tests that need the lunar calendar skip themselves when a known conversion fails. The
 * cases cover reading typed parts, radio buttons and check boxes, refusals outside the castable
 * range, the late 子 hour, the leap flag, and how casting and recasting treat the view on screen
 * and the flow-star labels.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <array>
#include <string>
#include <vector>

#include "platform/core/calendar.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "tests/support/ziwei_page_host.h"
#include "tests/support/panel_input.h"
#include "tests/support/message_capture.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

using AppWindow = test::ZiweiPageHost;

// Clicks the named button itself, so the page's handlers run as they would for a user's click.
void click(const char* name) { ui::control<QAbstractButton>(name)->click(); }

// The parts are kept as the strings typed. leap is applied only when lunar is set.
struct PanelDate {
    std::string year, month, day, hour, minute;
    bool lunar = false;
    bool leap = false;
};

// Clicks the solar or lunar box instead of setting it, so the partner behaviour checked below
// runs. The leap box is set only for lunar dates, because choosing solar unchecks and disables it.
void fill_panel(const PanelDate& d) {
    test::type_birth_date(kZiweiPanelControls, d.year, d.month, d.day, d.hour, d.minute);
    click(d.lunar ? "选择框5" : "选择框4");
    if (d.lunar) ui::set_checked("选择框6", d.leap);
}

// Probes one conversion that a working calendar always has. Having no value means the calendar
// cannot be used yet.
bool calendar_ready() {
    return solar_to_lunar(join(1984, 2, 2)).has_value();
}

// Skips the current test with a reason. It is used as the first statement of the tests that cast
// real dates.
#define REQUIRE_CALENDAR() \
    if (!calendar_ready()) GTEST_SKIP() << "the lunar calendar is not available yet"

// Clicking an already checked box leaves it checked. Choosing solar clears the lunar box and the
// leap box, and it disables the leap box.
TEST(ZiweiPanel, SolarAndLunarBoxesArePartners) {
    AppWindow app;
    click("选择框5");
    EXPECT_TRUE(ui::is_checked("选择框5"));
    EXPECT_FALSE(ui::is_checked("选择框4"));
    EXPECT_TRUE(ui::find_control("选择框6")->isEnabled());
    ui::set_checked("选择框6", true);
    click("选择框5");  // clicking the checked box keeps it checked
    EXPECT_TRUE(ui::is_checked("选择框5"));
    EXPECT_TRUE(ui::is_checked("选择框6"));
    click("选择框4");
    EXPECT_TRUE(ui::is_checked("选择框4"));
    EXPECT_FALSE(ui::is_checked("选择框5"));
    EXPECT_FALSE(ui::is_checked("选择框6"));
    EXPECT_FALSE(ui::find_control("选择框6")->isEnabled());
    click("选择框4");
    EXPECT_TRUE(ui::is_checked("选择框4"));
}

// The rows map 单选框3 to 6 onto the four levels. A panel with none of them checked falls back to
// minimal, and the mode stays all_brightness for every row.
TEST(ZiweiPanel, ReadsDetailSexAndOptions) {
    AppWindow app;
    struct Row { const char* radio; zw::ChartDetail detail; };
    using enum zw::ChartDetail;
    const std::vector<Row> rows = {{"单选框3", full}, {"单选框4", common}, {"单选框5", simple}, {"单选框6", minimal}, {nullptr, minimal}};
    for (const Row& r : rows) {
        // Checks exactly the row's radio button, or none at all for the null row.
        for (const char* n : {"单选框3", "单选框4", "单选框5", "单选框6"}) ui::set_checked(n, r.radio && std::string(n) == r.radio);
        auto in = app.page.read_input();
        ASSERT_TRUE(in.has_value());
        EXPECT_EQ(in->detail, r.detail) << (r.radio ? r.radio : "none");
        EXPECT_EQ(in->mode, zw::ChartMode::all_brightness);
    }
    ui::set_checked("单选框1", false);
    ui::set_checked("单选框2", true);
    ui::set_checked("选择框7", true);
    ui::set_checked("选择框8", true);
    auto in = app.page.read_input();
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->sex, Sex::female);
    EXPECT_TRUE(in->split_zi_hour);
    EXPECT_TRUE(in->tianshang_by_yinyang);
    // Neither sex chosen: the Zi Wei chart is a man's.
    ui::set_checked("单选框2", false);
    // Dereferenced without a check, because the same panel was just read successfully above.
    EXPECT_EQ(app.page.read_input()->sex, Sex::male);
}

// Typed whole numbers are read as they stand (full-width digits and blanks
// around them too, a fraction truncated); a date or time that does not exist
// is refused with its reason, never moved to one that does.
TEST(ZiweiPanel, TypedPartsAreReadAsTheyStandOrRefused) {
    AppWindow app;
    // y to mi are the expected moment when the input is accepted. refusal is the exact reason when
    // it is refused.
    struct Row { const char* name; PanelDate in; int y, m, d, h, mi; const char* refusal; };
    // The month is judged before the later parts. In month13, the month is named although the hour
    // and minute are also out of range. In not_numbers, "abc" is refused before the empty day. A
    // 23-digit month counts as out of range, not as a non-number.
    const std::vector<Row> rows = {
        {"full_width", {"１９９０", "３", "４", "５", "６"}, 1990, 3, 4, 5, 6, nullptr},
        {"blanks", {" 1990 ", "3 ", " 4", "5\t", "　6"}, 1990, 3, 4, 5, 6, nullptr},
        {"fractions", {"1990.7", "3.2", "4.9", "5.5", "6.1"}, 1990, 3, 4, 5, 6, nullptr},
        {"feb30", {"1990", "2", "30", "10", "5"}, 0, 0, 0, 0, 0, "1990年2月没有30日"},
        {"month13", {"1990", "13", "31", "25", "61"}, 0, 0, 0, 0, 0, "月份应在1到12之间"},
        {"not_numbers", {"1990", "abc", "", "x", "-3"}, 0, 0, 0, 0, 0, "月份应为数字"},
        {"long_digits", {"1990", "99999999999999999999999", "1", "0", "0"}, 0, 0, 0, 0, 0, "月份应在1到12之间"},
        {"minute60", {"1990", "3", "4", "5", "60"}, 0, 0, 0, 0, 0, "分钟应在0到59之间"},
    };
    for (const Row& r : rows) {
        fill_panel(r.in);
        std::string refusal;
        // On refusal, read_input writes its reason through the pointer. A failed ASSERT below
        // prints that reason.
        auto in = app.page.read_input(&refusal);
        if (r.refusal) {
            EXPECT_FALSE(in.has_value()) << r.name;
            EXPECT_EQ(refusal, r.refusal) << r.name;
            continue;
        }
        ASSERT_TRUE(in.has_value()) << r.name << ": " << refusal;
        EXPECT_EQ(in->moment, join(r.y, r.m, r.d, r.h, r.mi)) << r.name;
    }
}

// With a working calendar, a valid chart is cast first so there is a real chart to keep.
// take_chart then puts back the same chart with a view, so the test can check that each refusal
// leaves both untouched.
TEST(ZiweiPanel, RefusedCastSaysTheDateIsOutOfRangeAndKeepsTheChart) {
    AppWindow app;
    auto& messages = app.messages_from_here();
    const bool real = calendar_ready();
    if (real) {
        fill_panel({"1984", "1", "1", "0", "0", true});
        click("确定");
        ASSERT_TRUE(messages.messages.empty());
    }
    zw::ViewState looking;  // some view the user is looking at
    looking.selected_palace = Branch::from_index(5);
    looking.flow_decade = 3;
    app.page.take_chart(app.page.chart(), app.page.has_chart(), looking);
    const zw::Chart before = app.page.chart();
    const std::optional<std::string> text_before = app.page.chart_text();

    // Dates just outside 1901 to 2048 (e.g. the day before 1901-02-19), a year too long to read,
    // and a lunar 2050. The message for each must name both ends of the range.
    const std::vector<PanelDate> refused = {
        {"2049", "1", "1", "0", "0"},
        {"1901", "2", "18", "12", "0"},
        {"99999999999999999999", "1", "1", "0", "0"},
        {"2050", "1", "1", "0", "0", true},
    };
    for (const PanelDate& d : refused) {
        // Cleared before each date, so the count of one refers to this cast's message alone.
        messages.messages.clear();
        fill_panel(d);
        click("确定");
        ASSERT_EQ(messages.messages.size(), 1u) << d.year;
        const std::string& t = messages.messages[0].text;
        EXPECT_NE(t.find("1901"), std::string::npos) << t;
        EXPECT_NE(t.find("2048"), std::string::npos) << t;
        EXPECT_EQ(app.page.view(), looking);
        EXPECT_EQ(app.page.chart().palaces, before.palaces);
        EXPECT_EQ(app.page.chart().stars, before.stars);
        EXPECT_EQ(zw::bureau_text(app.page.chart()), zw::bureau_text(before));
        EXPECT_EQ(app.page.chart_text(), text_before);
        // recast reads the same refused panel again. It returns false, posts one message, and
        // keeps the view.
        messages.messages.clear();
        EXPECT_FALSE(app.page.recast());
        EXPECT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(app.page.view(), looking);
    }
}

// Unsplit, a 23:30 birth on 2048-12-31 is cast on 2049-01-01, which is out of range. Checking 选择框7
// keeps the day, and the cast goes through with solar year 2048.
TEST(ZiweiPanel, LateZiHourOnTheLastDayIsRefusedUnlessSplit) {
    REQUIRE_CALENDAR();
    AppWindow app;
    auto& messages = app.messages_from_here();
    fill_panel({"2048", "12", "31", "23", "30"});
    click("确定");
    ASSERT_EQ(messages.messages.size(), 1u);
    // The real reason: the day the stars need, not a range that holds the date.
    EXPECT_EQ(messages.messages[0].text,
              "2048年12月31日23时以后出生，不分早晚子时便要按2049年1月1日排盘，超出可排盘的范围"
              "（公历1901年2月19日至2048年12月31日）；勾选是否分早晚子时可以排盘");
    messages.messages.clear();
    ui::set_checked("选择框7", true);
    click("确定");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(app.page.chart().solar.year, 2048);
}

TEST(ZiweiPanel, NonexistentLunarDayIsRefusedWithItsOwnMessage) {
    REQUIRE_CALENDAR();
    AppWindow app;
    auto& messages = app.messages_from_here();
    // Find a 29-day month of 1990 and ask for its 30th day.
    int month = 1;
    while (month <= 12 && lunar_month_days(1990, month, false) != 29) ++month;
    // month reaches 13 only if no month of 1990 has 29 days.
    ASSERT_LE(month, 12);
    fill_panel({"1990", std::to_string(month), "30", "0", "0", true});
    click("确定");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "农历1990年" + lunar_month_name(month, false) + "没有30日");
}

// The worked chart: lunar 1984 month 1, 子 hour, a man.
TEST(ZiweiPanel, CastOfTheWorkedLunarChart) {
    // For the man, 命 and 身 both stand in 寅. The decades start at 6 in 寅 and run backward, so 丑
    // holds the last one, 116-125, and 6 + 119 = 125 is the maximum age.
    REQUIRE_CALENDAR();
    AppWindow app;
    auto& messages = app.messages_from_here();
    fill_panel({"1984", "1", "1", "0", "0", true});
    click("确定");
    ASSERT_TRUE(messages.messages.empty());
    // A reference to the page's chart, so the checks after the second cast read the recast chart.
    const zw::Chart& s = app.page.chart();
    const Branch zi = Branch::from_index(0), chou = zi.next(1), yin = zi.next(2), mao = zi.next(3);
    EXPECT_EQ(zw::palace_name(s.palace(yin)), "命◆身");
    EXPECT_EQ(zw::bureau_text(s), "火六局(炉中火)");
    // The decade text is padded to seven characters: "6-15" plus three blanks.
    EXPECT_EQ(zw::decade_text(s, s.palace(yin)), "6-15   ");
    EXPECT_EQ(zw::decade_text(s, s.palace(chou)), "116-125");
    EXPECT_EQ(zw::master_text(s.life_master), "禄存星");
    EXPECT_EQ(zw::master_text(s.body_master), "铃  星");
    EXPECT_EQ(s.max_decade_age(), 125);
    EXPECT_EQ(s.lunar.year, 1984);
    EXPECT_EQ(s.lunar.month, 1);
    EXPECT_EQ(s.lunar.day, 1);
    // As a woman only the direction of the decades changes.
    ui::set_checked("单选框1", false);
    ui::set_checked("单选框2", true);
    click("确定");
    // For the woman the decades run forward from 寅: 丑 becomes 16-25, and 卯 takes the last decade,
    // 116-125.
    EXPECT_EQ(zw::decade_text(s, s.palace(yin)), "6-15   ");
    EXPECT_EQ(zw::decade_text(s, s.palace(chou)), "16-25  ");
    EXPECT_EQ(zw::decade_text(s, s.palace(mao)), "116-125");
    EXPECT_EQ(zw::palace_name(s.palace(yin)), "命◆身");
}

// The leap flag counts only for the year's leap month (1990 has a leap 5th
// month, not a leap 3rd one).
TEST(ZiweiPanel, LeapFlagOfAMonthWithoutLeapCastsTheOrdinaryMonth) {
    REQUIRE_CALENDAR();
    AppWindow app;
    auto& messages = app.messages_from_here();
    fill_panel({"1990", "3", "10", "8", "0", true, false});
    click("确定");
    // Copied, because the next cast replaces the chart the page holds.
    const zw::Chart plain = app.page.chart();
    fill_panel({"1990", "3", "10", "8", "0", true, true});
    click("确定");
    EXPECT_TRUE(messages.messages.empty());
    const zw::Chart& flagged = app.page.chart();
    auto solar_fields = [](const zw::Chart& c) {
        return std::array<int, 5>{c.solar.year, c.solar.month, c.solar.day, c.solar.hour, c.solar.minute};
    };
    // Same solar moment, same palaces, and no leap mark: the flag is ignored for the 3rd month.
    EXPECT_EQ(solar_fields(flagged), solar_fields(plain));
    EXPECT_EQ(flagged.palaces, plain.palaces);
    EXPECT_FALSE(flagged.lunar.leap);
    // The real leap month casts with its own date and the flag.
    fill_panel({"1990", "5", "10", "8", "0", true, true});
    click("确定");
    EXPECT_TRUE(app.page.chart().lunar.leap);
    EXPECT_EQ(app.page.chart().month(), 5);
}

// The cast button resets the view to empty. recast_with_view installs a flow view, and a plain
// recast keeps that view.
TEST(ZiweiPanel, CastButtonClearsTheViewAndRecastKeepsIt) {
    REQUIRE_CALENDAR();
    AppWindow app;
    fill_panel({"1990", "6", "15", "10", "30"});
    zw::ViewState looking;
    looking.selected_palace = Branch::from_index(3);
    app.page.take_chart(app.page.chart(), app.page.has_chart(), looking);
    click("确定");
    EXPECT_EQ(app.page.view(), zw::ViewState{});
    zw::ViewState flow;
    flow.flow_year_palace = Branch::from_index(4);  // 辰
    flow.flow_year_stem = Stem::from_index(0);      // 甲
    flow.flow_decade = 2;
    ASSERT_TRUE(app.page.recast_with_view(flow));
    EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(4));
    EXPECT_EQ(app.page.view().flow_decade, 2);
    // The chart's decade palace is the one holding decade 2.
    EXPECT_EQ(app.page.chart().decade_palace, zw::palace_of_decade(app.page.chart(), 2));
    EXPECT_TRUE(app.page.chart().decade_palace.has_value());
    ASSERT_TRUE(app.page.recast());
    EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(4));
}

// Unsplit, 23:30 counts as the next lunar day. Split, it keeps its own date's day. The hour is 子
// both times.
TEST(ZiweiPanel, LateZiHourTakesTheNextLunarDayUnlessSplit) {
    REQUIRE_CALENDAR();
    AppWindow app;
    fill_panel({"1990", "6", "15", "23", "30"});
    click("确定");
    const zw::Chart& s = app.page.chart();
    const int late_day = s.day();
    const Branch hour = s.hour();
    // The hour, the day and the pillars are copied before the second cast, because s then refers
    // to the recast chart.
    const auto pillars = s.pillars;
    ui::set_checked("选择框7", true);
    click("确定");
    EXPECT_EQ(s.hour(), Branch::from_index(0));
    EXPECT_EQ(hour, Branch::from_index(0));
    // Split, the late 子 hour keeps its date's day pillar; the others stay.
    EXPECT_EQ(s.pillars[2], pillars[2].next(-1));
    EXPECT_EQ(s.pillars[3], pillars[3]);
    EXPECT_EQ(s.pillars[0], pillars[0]);
    const std::optional<LunarDate> own_day = solar_to_lunar(join(1990, 6, 15));
    const std::optional<LunarDate> next_day = solar_to_lunar(join(1990, 6, 16));
    ASSERT_TRUE(own_day && next_day);
    const LunarDate own = *own_day, next = *next_day;
    EXPECT_EQ(late_day, next.day);
    EXPECT_EQ(s.day(), own.day);
}

// The label number is the branch index + 1. So 巳, index 5, is label 6, and 丑, index 1, is label 2.
std::string label_of_branch(int branch) { return ui::text_of(("透明标签" + std::to_string(branch)).c_str()); }

// The flow stars stand in the lower two lines of each palace's label; the
// cast button and a cast without flow overlays leave only the empty lines.
TEST(ZiweiPanel, LabelsCarryTheFlowStarsOfTheView) {
    REQUIRE_CALENDAR();
    AppWindow app;
    auto& messages = app.messages_from_here();
    fill_panel({"1990", "6", "15", "10", "30"});
    click("确定");
    ASSERT_TRUE(messages.messages.empty());
    // An empty label is six line ends, i.e. seven blank lines. The flow stars fill the last two.
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(label_of_branch(b), "\n\n\n\n\n\n") << b;

    zw::ViewState flow;
    flow.flow_year_palace = Branch::from_index(4);  // 辰
    flow.flow_year_stem = Stem::from_index(0);      // 甲
    ASSERT_TRUE(app.page.recast_with_view(flow));
    // The same 甲辰 flow year as the stage test. The 巳 and 丑 lines match that test's lines.
    EXPECT_EQ(label_of_branch(6), "\n\n\n\n\n流流\n昌喜");  // 巳: 流昌, then 流喜
    EXPECT_EQ(label_of_branch(2), "\n\n\n\n\n流流\n陀魁");  // 丑
    EXPECT_EQ(label_of_branch(1), "\n\n\n\n\n\n");

    // 排盘 ends the flow view: no roles, no flow months, no flow stars.
    click("确定");
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(label_of_branch(b), "\n\n\n\n\n\n") << b;
    for (int b = 0; b < 12; ++b) {
        const zw::PalaceLabels l = zw::palace_labels(app.page.chart(), Branch::from_index(b));
        for (std::string_view name : {l.focus_role, l.decade_role, l.flow_month}) EXPECT_EQ(name, "") << b;
    }
    ASSERT_TRUE(app.page.recast_with_view(flow));
    ASSERT_EQ(label_of_branch(6), "\n\n\n\n\n流流\n昌喜");

    // A level-0 recast of the same view draws no flow stars.
    ui::set_checked("单选框3", false);
    ui::set_checked("单选框6", true);
    ASSERT_TRUE(app.page.recast());
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(label_of_branch(b), "\n\n\n\n\n\n") << b;
    for (int b = 0; b < 12; ++b) {
        const zw::PalaceLabels l = zw::palace_labels(app.page.chart(), Branch::from_index(b));
        for (std::string_view name : {l.doctor, l.year_front, l.general_front, l.focus_role, l.decade_role, l.flow_month})
            EXPECT_EQ(name, "") << b;
    }
    EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace qv
