#include <gtest/gtest.h>

#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing_board.h"
#include "platform/ui/rich_text_box.h"
#include "tests/support/ziwei_page_host.h"
#include "tests/support/message_capture.h"
#include "tests/support/panel_input.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

using AppWindow = test::ZiweiPageHost;
using Line = ui::DrawingBoard::Line;

ui::DrawingBoard* board() { return ui::control<ui::DrawingBoard>("画板1"); }

// A chart laid by hand, so the screen can be checked apart from the cast:
// 紫微 alone, in 子.
void lay_small_chart(ZiweiPage& page) {
    zw::Chart c;
    c.bureau = Element::fire;
    for (int i = 0; i < 12; ++i) {
        zw::Palace& p = c.palaces[static_cast<std::size_t>(i)];
        p.stem = Stem::from_index(i + 2);
        p.role = zw::PalaceRole::parents;
        p.decade = 1;
    }
    c.star(zw::StarId::ziwei) = {Branch::from_index(0), zw::Brightness::even, {}};
    c.solar.year = 1990;
    c.lunar = LunarDate{1984, 1, 1, false};
    page.take_chart(c, false);
}

TEST(ChartArea, BoxesBoardAndLabelsCarryTheirTags) {
    AppWindow app;
    for (int t = 1; t <= 13; ++t)
        EXPECT_EQ(ui::ss(ui::find_unit_by_tag(t)->objectName()), "超级编辑框" + std::to_string(t));
    for (int t = 21; t <= 32; ++t)
        EXPECT_EQ(ui::ss(ui::find_unit_by_tag(t)->objectName()), "透明标签" + std::to_string(t - 20));
    EXPECT_EQ(board()->geometry(), QRect(161, 155, 319, 295));
}

TEST(ChartArea, RenderWritesColouredColumnsAndTheCentreText) {
    AppWindow app;
    lay_small_chart(app.page);
    app.page.render();
    auto* zi = ui::control<ui::RichTextBox>("超级编辑框2");
    const std::string text = zi->plain_text();
    ASSERT_EQ(text.substr(0, 3), "紫");
    EXPECT_EQ(zi->format_at(0).colour, palette::red);  // 紫
    // Row 3 starts after two rows of 20 units plus their line ends.
    const int row3 = static_cast<int>(QString::fromStdString(text).indexOf(QStringLiteral("平")));
    EXPECT_EQ(zi->format_at(row3).colour, palette::blue);
    ASSERT_EQ(board()->texts().size(), 1u);
    EXPECT_TRUE(ui::ss(board()->texts()[0].text).find("Qorvel紫微斗数排盘程序") != std::string::npos);
    EXPECT_EQ(board()->texts()[0].at, QPoint(20, 0));
    EXPECT_TRUE(board()->lines().empty());
    // Rendering again shows the same screen, not a doubled one.
    lay_small_chart(app.page);
    app.page.render();
    EXPECT_EQ(zi->plain_text(), text);
}

TEST(PalaceView, PressBeforeAnyCastAsksForOne) {
    AppWindow app;
    auto& messages = app.messages_from_here();
    app.page.press_palace(2);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请先排盘"});
    EXPECT_TRUE(board()->lines().empty());
}

TEST(PalaceView, FiguresJoinOppositeAndTrinePalacesInRed) {
    AppWindow app;
    struct Case { const char* name; Branch palace; std::vector<Line> want; };
    const Colour red = palette::red;
    const Case cases[] = {
        {"zi", Branch::from_index(0), {{{232, 295}, {79, 0}, red}, {{232, 295}, {317, 0}, red}, {{317, 0}, {0, 79}, red}, {{0, 79}, {232, 295}, red}}},
        {"mao_own_corners", Branch::from_index(3), {{{0, 231}, {319, 77}, red}, {{0, 231}, {317, 294}, red}, {{317, 294}, {231, 0}, red}, {{231, 0}, {0, 231}, red}}},
        {"hai_other_way_round", Branch::from_index(11), {{{317, 295}, {0, 0}, red}, {{317, 295}, {0, 222}, red}, {{0, 222}, {237, 0}, red}, {{237, 0}, {317, 295}, red}}},
    };
    for (const auto& c : cases) {
        board()->clear();
        app.page.draw_aspect_lines(c.palace);
        EXPECT_EQ(board()->lines(), c.want) << c.name;
        EXPECT_EQ(board()->pen_colour(), palette::black) << c.name;
    }
}

struct FlowFixture : ::testing::Test {
    void SetUp() override {
        test::type_birth_date(kZiweiPanelControls, "1990", "5", "1", "12", "0");
        zw::Chart c;
        c.bureau = Element::water;  // decades from age 2 to 121
        app.page.take_chart(c, true);
        ASSERT_EQ(app.page.chart().max_decade_age(), 121);
    }
    AppWindow app;
};

TEST_F(FlowFixture, RefusedEntriesNameTheirRanges) {
    struct Case { const char* entry; const char* message; };
    const Case cases[] = {
        {"2112", "请输入流年在1990到2111之间"},
        {"122", "请输入年龄在1到121之间"},
        {"1989", "请输入年龄在1到121之间"},
        {"", "请输入年龄在1到121之间"},
        {"0", "请输入年龄在1到121之间"},
        {"-5", "请输入年龄在1到121之间"},
        {"abc", "请输入年龄在1到121之间"},
        {"99999999999999999999999999", "请输入流年在1990到2111之间"},
        {"-99999999999999999999999999", "请输入年龄在1到121之间"},
    };
    for (const auto& c : cases) {
        auto& messages = app.messages_from_here();
        ui::set_text("编辑框1", c.entry);
        app.page.flow_key(Qt::Key_Return);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message}) << c.entry;
        EXPECT_EQ(ui::text_of("编辑框1"), c.entry);
    }
}

TEST_F(FlowFixture, OtherKeysAndStepsOnAnEmptyEntryDoNothing) {
    auto& messages = app.messages_from_here();
    ui::set_text("编辑框1", "2024");
    app.page.flow_key('A');
    ui::set_text("编辑框1", "");
    app.page.step_flow(1);
    app.page.step_flow(-1);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(ui::text_of("编辑框1"), "");
}

TEST_F(FlowFixture, StepBackFromTheBirthYearIsReadAsAnAge) {
    auto& messages = app.messages_from_here();
    ui::set_text("编辑框1", "1990");
    app.page.step_flow(-1);
    EXPECT_EQ(ui::text_of("编辑框1"), "1989");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请输入年龄在1到121之间"});
}

TEST_F(FlowFixture, EntryBeforeAnyCastAsksForOne) {
    app.page.take_chart(app.page.chart(), false);
    auto& messages = app.messages_from_here();
    ui::set_text("编辑框1", "2024");
    app.page.flow_key(Qt::Key_Return);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请先排盘"});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Casting through the real panel and calendar.
struct CastFixture : ::testing::Test {
    void SetUp() override {
        test::type_birth_date(kZiweiPanelControls, "1990", "5", "1", "12", "0");
        app.page.cast();
        ASSERT_TRUE(app.page.chart_text() && !app.page.chart_text()->empty());
    }
    void enter(const char* text) {
        ui::set_text("编辑框1", text);
        app.page.flow_key(Qt::Key_Return);
    }
    AppWindow app;
};

TEST_F(CastFixture, YearsAndAgesOpenTheSameFlowView) {
    const zw::Chart& s = app.page.chart();
    const int first_age = s.bureau_number();
    const int b = 1990;
    for (const char* entry : {"2024", "35", "2024.7", "35.5"}) {
        auto& messages = app.messages_from_here();
        enter(entry);
        EXPECT_TRUE(messages.messages.empty()) << entry;
        const zw::ViewState& v = app.page.view();
        EXPECT_EQ(v.flow_year_stem, Stem::from_index(0)) << entry;       // 甲
        EXPECT_EQ(v.flow_year_palace, Branch::from_index(4)) << entry;   // 辰
        EXPECT_EQ(v.flow_decade, (2024 - b + 1 - first_age) / 10 + 1) << entry;
        EXPECT_FALSE(v.selected_palace.has_value());
        // The flow-year palace's figure is on the board, in red.
        ASSERT_EQ(board()->lines().size(), 4u) << entry;
        EXPECT_EQ(board()->lines()[0].from, QPoint(0, 74));
        EXPECT_EQ(board()->pen_colour(), palette::black);
    }
}

TEST_F(CastFixture, StepButtonsMoveTheYearAndRecast) {
    enter("2024");
    app.page.step_flow(1);
    EXPECT_EQ(ui::text_of("编辑框1"), "2025");
    EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(5));  // 巳
}

TEST_F(CastFixture, AnAgeBelowTheFirstDecadeShowsNoDecade) {
    const int first_age = app.page.chart().bureau_number();
    ASSERT_GT(first_age, 1);
    enter("1");
    EXPECT_FALSE(zw::palace_of_decade(app.page.chart(), app.page.view().flow_decade).has_value());
    EXPECT_FALSE(app.page.chart().decade_palace.has_value());
    EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(6));  // 1990 庚午
}

TEST_F(CastFixture, PressingAPalaceEndsTheFlowViewAndShowsOnlyItsFigure) {
    enter("2024");
    app.page.press_palace(2);
    const zw::ViewState& v = app.page.view();
    EXPECT_EQ(v.selected_palace, Branch::from_index(0));
    EXPECT_FALSE(v.flow_decade.has_value());
    EXPECT_FALSE(v.flow_year_palace.has_value());
    ASSERT_EQ(board()->lines().size(), 4u);
    EXPECT_EQ(board()->lines()[0], (Line{{232, 295}, {79, 0}, palette::red}));
    EXPECT_EQ(ui::text_of("编辑框1"), "2024");
}

TEST_F(CastFixture, ARefusedRecastLeavesChartViewAndBoardAsTheyWere) {
    app.page.press_palace(5);
    const zw::ViewState before = app.page.view();
    const auto lines_before = board()->lines();
    const std::string box_before = ui::control<ui::RichTextBox>("超级编辑框2")->plain_text();
    ui::set_text("组合框14", "2049");  // outside the calendar
    auto& messages = app.messages_from_here();
    app.page.press_palace(9);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(app.page.view(), before);
    EXPECT_EQ(board()->lines(), lines_before);
    EXPECT_EQ(ui::control<ui::RichTextBox>("超级编辑框2")->plain_text(), box_before);
}

// Ages from the first decade's first age on find their decade; the year
// birth + N is age N + 1, past the last decade, and shows no decade either.
TEST_F(CastFixture, AgesAndYearsFindTheirDecade) {
    const zw::Chart& s = app.page.chart();
    const int first_age = s.bureau_number();
    const int n = s.max_decade_age();
    ASSERT_EQ(n, first_age + 119);
    struct Case { std::string entry; int decade; };
    const std::vector<Case> cases = {
        {std::to_string(first_age), 1},
        {std::to_string(first_age + 9), 1},
        {std::to_string(first_age + 10), 2},
        {std::to_string(n), 12},
        {std::to_string(1990 + n - 1), 12},  // age n
        {std::to_string(1990 + n), 0},       // age n + 1: no decade
        {std::to_string(first_age - 1), 0},  // before the first decade: none
    };
    for (const Case& c : cases) {
        auto& messages = app.messages_from_here();
        enter(c.entry.c_str());
        EXPECT_TRUE(messages.messages.empty()) << c.entry;
        const zw::ViewState& v = app.page.view();
        if (c.decade == 0) {
            EXPECT_FALSE(s.decade_palace.has_value()) << c.entry;
            for (int b = 0; b < 12; ++b) EXPECT_EQ(zw::palace_labels(s, Branch::from_index(b)).decade_role, "") << c.entry;
        } else {
            EXPECT_EQ(v.flow_decade, c.decade) << c.entry;
            ASSERT_TRUE(s.decade_palace.has_value()) << c.entry;
            EXPECT_EQ(s.palace(*s.decade_palace).decade, c.decade) << c.entry;
            EXPECT_EQ(zw::palace_labels(s, *s.decade_palace).decade_role, "命宫") << c.entry;
        }
        // Every accepted entry draws the flow-year palace's figure.
        EXPECT_EQ(board()->lines().size(), 4u) << c.entry;
    }
}

// A lunar birth in the twelfth month whose Gregorian date lies in January of
// the next year: that next year is the birth year, age 1.
TEST_F(CastFixture, ALateTwelfthMonthBirthCountsFromItsGregorianYear) {
    ui::set_checked("选择框4", false);
    ui::set_checked("选择框5", true);
    ui::set_text("组合框14", "1990");
    ui::set_text("组合框15", "12");
    ui::set_text("组合框16", "10");  // lunar 1990-12-10 is 1991-01-25
    app.page.cast();
    ASSERT_EQ(app.page.chart().solar.year, 1991);
    for (const char* entry : {"1991", "1"}) {
        auto& messages = app.messages_from_here();
        enter(entry);
        EXPECT_TRUE(messages.messages.empty()) << entry;
        EXPECT_EQ(app.page.view().flow_year_stem, Stem::from_index(7)) << entry;      // 辛
        EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(7)) << entry;  // 未
    }
    auto& messages = app.messages_from_here();
    enter("1990");  // before the birth year: an age, and too large
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请输入年龄在1到" + std::to_string(app.page.chart().max_decade_age()) + "之间"});
}

// A press recasts from the panel as it is now, and the text copy is of the
// chart it shows; pressing shows only the pressed palace's figure.
TEST_F(CastFixture, PressesReadThePanelAnewAndShowOnlyTheirFigure) {
    ASSERT_NE(app.page.chart_text()->find("1990-05-01 12:00"), std::string::npos);
    app.page.press_palace(2);
    const auto first = board()->lines();
    app.page.press_palace(2);
    EXPECT_EQ(board()->lines(), first);
    app.page.press_palace(11);
    ASSERT_EQ(board()->lines().size(), 4u);
    EXPECT_EQ(board()->lines()[0], (Line{{317, 74}, {0, 222}, palette::red}));
    // Edited birth data: the press casts them, and the text copy follows.
    ui::set_text("组合框14", "1984");
    ui::set_text("组合框15", "2");
    ui::set_text("组合框16", "2");
    ui::set_text("组合框17", "0");
    app.page.press_palace(11);
    EXPECT_EQ(app.page.chart().solar.year, 1984);
    EXPECT_EQ(zw::bureau_text(app.page.chart()), "火六局(炉中火)");
    const std::string shown = app.page.chart_text().value_or("");
    EXPECT_NE(shown.find("1984-02-02 00:00"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("1990-05-01"), std::string::npos) << shown;
    // 排盘 clears the figure: the board shows the centre text alone.
    app.page.cast();
    EXPECT_TRUE(board()->lines().empty());
    EXPECT_EQ(board()->texts().size(), 1u);
}

// A press during a flow view ends it: no flow stars, flow months or decade
// roles; the roles count from the pressed palace. At a lower level the roles
// stay blank, while the transformations and the figure are the same.
TEST_F(CastFixture, APressEndsTheFlowViewAtEveryLevel) {
    enter("2024");
    app.page.press_palace(2);  // 子
    const zw::Chart& s = app.page.chart();
    for (int b = 1; b <= 12; ++b)
        EXPECT_EQ(ui::text_of(("透明标签" + std::to_string(b)).c_str()), "\n\n\n\n\n\n") << b;
    EXPECT_EQ(zw::palace_labels(s, Branch::from_index(0)).focus_role, "命宫");
    EXPECT_EQ(zw::palace_labels(s, Branch::from_index(1)).focus_role, "父母");
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(zw::palace_labels(s, Branch::from_index(b)).decade_role, "") << b;
        EXPECT_EQ(zw::palace_labels(s, Branch::from_index(b)).flow_month, "") << b;
    }
    std::vector<std::string> full_stars;
    for (zw::StarId k : zw::kAllStars) full_stars.push_back(zw::star_text(s, k));
    const auto full_lines = board()->lines();

    ui::set_checked("单选框3", false);
    ui::set_checked("单选框6", true);
    app.page.press_palace(2);
    for (int b = 0; b < 12; ++b) EXPECT_EQ(zw::palace_labels(s, Branch::from_index(b)).focus_role, "") << b;
    for (zw::StarId k : zw::kAllStars)
        if (zw::index_of(k) < 26) {
            EXPECT_EQ(zw::star_text(s, k), full_stars[zw::index_of(k)]) << zw::star_name(k);
        }
    EXPECT_EQ(board()->lines(), full_lines);
}

// Every palace box holds exactly the runs of its palace, each character in
// its run's colour, in a flow view of the full chart.
TEST_F(CastFixture, BoxesHoldTheirPalaceRunsCharacterByCharacter) {
    enter("2024");
    const zw::Chart& s = app.page.chart();
    for (int p = 1; p <= 13; ++p) {
        auto* box = qobject_cast<ui::RichTextBox*>(ui::find_unit_by_tag(p));
        ASSERT_NE(box, nullptr) << p;
        const std::vector<TextRun> runs = p == 1 ? zw::centre_box_runs() : zw::palace_box_runs(s, branch_at(p));
        QString want;
        // Each character's colour; a line end has none of its own to compare.
        std::vector<std::optional<Colour>> colours;
        std::vector<bool> line_ends;
        for (const TextRun& r : runs) {
            const QString t = QString::fromStdString(r.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            want += t;
            for (QChar ch : t) {
                colours.push_back(r.format.colour);
                line_ends.push_back(ch == QLatin1Char('\n'));
            }
        }
        ASSERT_EQ(QString::fromStdString(box->plain_text()), want) << p;
        for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
            if (line_ends[static_cast<size_t>(i)]) continue;
            ASSERT_EQ(box->format_at(i).colour, colours[static_cast<size_t>(i)]) << "box " << p << " at " << i;
        }
    }
}

// Keys other than Enter leave the palace view on screen as it is.
TEST_F(CastFixture, KeysOtherThanEnterChangeNothing) {
    app.page.press_palace(4);
    const zw::ViewState before = app.page.view();
    const auto lines_before = board()->lines();
    ui::set_text("编辑框1", "2024");
    for (int key : {int('2'), int('A'), 27, 9, 0x01000012 /* left arrow */}) {
        auto& messages = app.messages_from_here();
        app.page.flow_key(key);
        EXPECT_TRUE(messages.messages.empty()) << key;
        EXPECT_EQ(app.page.view(), before) << key;
        EXPECT_EQ(board()->lines(), lines_before) << key;
    }
}

// An entry the calendar refuses, for the birth date itself or for the recast
// it asks for, keeps the palace view on screen: chart, view and board.
TEST_F(CastFixture, AnEntryTheCalendarRefusesLeavesChartViewAndBoardAsTheyWere) {
    struct Case {
        const char* name;
        bool lunar;
        const char *year, *month, *day, *hour, *minute;
        const char* entry;
    };
    const Case cases[] = {
        // The birth year is read, but the star moment of the recast falls in 2049.
        {"recast_refused", false, "2048", "12", "31", "23", "30", "2050"},
        // No lunar month has a 31st day: no birth year at all.
        {"birth_date_refused", true, "1990", "2", "31", "12", "0", "2024"},
    };
    for (const Case& c : cases) {
        app.page.press_palace(5);
        const zw::ViewState before = app.page.view();
        ASSERT_EQ(before.selected_palace, Branch::from_index(3)) << c.name;
        const auto lines_before = board()->lines();
        const zw::Chart chart_before = app.page.chart();
        ui::set_checked("选择框4", !c.lunar);
        ui::set_checked("选择框5", c.lunar);
        ui::set_text("组合框14", c.year);
        ui::set_text("组合框15", c.month);
        ui::set_text("组合框16", c.day);
        ui::set_text("组合框17", c.hour);
        ui::set_text("组合框18", c.minute);
        auto& messages = app.messages_from_here();
        enter(c.entry);
        EXPECT_EQ(messages.messages.size(), 1u) << c.name;
        EXPECT_EQ(app.page.view(), before) << c.name;
        EXPECT_EQ(board()->lines(), lines_before) << c.name;
        EXPECT_EQ(app.page.chart().palaces, chart_before.palaces) << c.name;
        EXPECT_EQ(app.page.chart().stars, chart_before.stars) << c.name;
        ui::set_checked("选择框4", true);
        ui::set_checked("选择框5", false);
        SetUp();  // back to the birth the fixture cast
    }
}

TEST_F(CastFixture, ALunarBirthDateTheCalendarRefusesIsNamedAsSuch) {
    ui::set_checked("选择框4", false);
    ui::set_checked("选择框5", true);
    struct Case {
        const char* day;
        const char* message;
    };
    const Case cases[] = {
        {"31", "日期应在1到30之间"},      // no lunar month has a 31st day
        {"30", "农历2023年三月没有30日"},  // the third month of 2023 has 29
    };
    ui::set_text("组合框14", "2023");
    ui::set_text("组合框15", "3");
    for (const Case& c : cases) {
        ui::set_text("组合框16", c.day);
        auto& messages = app.messages_from_here();
        enter("2024");
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.texts()[0], c.message);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

struct AgeJustUnderOne : ::testing::Test {
    AppWindow app;
};

TEST_F(AgeJustUnderOne, IsNoAgeAndDrawsNoFlowFigure) {
    test::type_birth_date(kZiweiPanelControls, "1990", "5", "1", "12", "0");
    app.page.cast();
    ui::set_text("编辑框1", "0.99999999");
    auto& messages = app.messages_from_here();
    app.page.flow_key(Qt::Key_Return);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(app.page.view().flow_decade.has_value());
    EXPECT_TRUE(board()->lines().empty());
}

}  // namespace
}  // namespace qv
