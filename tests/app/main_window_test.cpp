#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <stdexcept>

#include "almanac/core/almanac_tables.h"
#include "almanac/ui/almanac_page.h"
#include "cases/core/case_file.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "platform/core/program_dir.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lunar_date_box.h"
#include "platform/ui/popup_menu.h"
#include "tests/cases/case_file_fixture.h"
#include "ziwei/ui/ziwei_page.h"
#include "tests/support/app_window.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

using test::AppWindow;

const char* const kBaziFields[] = {"组合框9", "组合框10", "组合框11", "组合框12", "组合框13"};
const char* const kZwFields[] = {"组合框14", "组合框15", "组合框16", "组合框17", "组合框18"};

void select_page(int index) { ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(index); }

TEST(MainWindow, CaptionSizeAndPagesInOrder) {
    AppWindow app;
    EXPECT_EQ(ui::ss(app.window->windowTitle()), "Qorvel排盘择日专业版 V1.1");
    EXPECT_EQ(app.window->width(), 910);
    EXPECT_EQ(app.window->height(), 672);
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    ASSERT_EQ(tabs->count(), 4);
    const char* titles[] = {"Qorvel八字", "Qorvel紫微斗数", "Qorvel全息择日", "Qorvel网站"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui::ss(tabs->tabText(i)), titles[i]);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST(MainWindow, DesignStateBeforeTheCreatedEvent) {
    AppWindow app(/*run_created_event=*/false);
    EXPECT_EQ(ui::text_of("组合框9"), "2000");
    EXPECT_EQ(ui::text_of("组合框13"), "0");
    EXPECT_FALSE(ui::is_checked("单选框男"));
    EXPECT_FALSE(ui::is_checked("单选框女"));
    EXPECT_TRUE(ui::is_checked("单选框1"));
    EXPECT_TRUE(ui::is_checked("选择框4"));
    EXPECT_TRUE(ui::is_checked("单选框3"));
    EXPECT_EQ(ui::text_of("单选框3"), "完整盘(90颗星) ");
    // Both minute lists run 0..59: 60 is no minute.
    for (const char* name : {"组合框13", "组合框18"}) {
        auto* minutes = ui::control<QComboBox>(name);
        EXPECT_EQ(ui::ss(minutes->itemText(0)), "0") << name;
        EXPECT_EQ(ui::ss(minutes->itemText(minutes->count() - 1)), "59") << name;
        EXPECT_EQ(minutes->count(), 60) << name;
    }
    auto* years = ui::control<QComboBox>("组合框14");
    EXPECT_EQ(years->count(), 150);
    // The two panels offer the same items and design text in every date box.
    for (int i = 0; i < 5; ++i) {
        auto* bazi = ui::control<QComboBox>(kBaziFields[i]);
        auto* zw = ui::control<QComboBox>(kZwFields[i]);
        ASSERT_EQ(bazi->count(), zw->count()) << kBaziFields[i];
        for (int k = 0; k < bazi->count(); ++k) EXPECT_EQ(bazi->itemText(k), zw->itemText(k)) << kBaziFields[i] << " item " << k;
        EXPECT_EQ(bazi->currentText(), zw->currentText()) << kBaziFields[i];
    }
}

TEST(MainWindow, StartUpShowsNowAndTheDefaultsOnBothPanels) {
    DateParts before = split(now());
    AppWindow app;
    DateParts after = split(now());
    // The test may straddle a minute; either moment's texts are right.
    auto texts_of = [](const DateParts& p) {
        return std::vector<std::string>{to_text(p.year), to_text(p.month), to_text(p.day), to_text(p.hour), to_text(p.minute)};
    };
    std::vector<std::string> bazi, zw;
    for (int i = 0; i < 5; ++i) {
        bazi.push_back(ui::text_of(kBaziFields[i]));
        zw.push_back(ui::text_of(kZwFields[i]));
    }
    EXPECT_TRUE(bazi == texts_of(before) || bazi == texts_of(after));
    EXPECT_TRUE(zw == texts_of(before) || zw == texts_of(after));
    for (const char* on : {"选择框1", "选择框4", "单选框男", "单选框1", "单选框3"}) EXPECT_TRUE(ui::is_checked(on)) << on;
    for (const char* off : {"选择框2", "选择框3", "选择框5", "选择框6", "单选框女", "单选框2", "选择框7", "选择框8", "选择框9"})
        EXPECT_FALSE(ui::is_checked(off)) << off;
    EXPECT_FALSE(ui::find_control("选择框3")->isEnabled());
    EXPECT_FALSE(ui::find_control("选择框6")->isEnabled());
}

TEST(TabChange, CopiesTheFiveTextsExactlyAsTyped) {
    AppWindow app;
    const char* typed[] = {"abc", "60", "", "２", " 7"};
    for (int i = 0; i < 5; ++i) ui::set_text(kBaziFields[i], typed[i]);
    select_page(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ui::text_of(kZwFields[i]), typed[i]) << kZwFields[i];

    const char* back[] = {"1999", "13", "x", "0", "59"};
    for (int i = 0; i < 5; ++i) ui::set_text(kZwFields[i], back[i]);
    select_page(0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ui::text_of(kBaziFields[i]), back[i]) << kBaziFields[i];
}

// The birth texts follow the user from the birth page last in front, through
// the almanac or the web page, to the other birth page; back on the same
// birth page nothing is copied, so a birth entered there is never replaced
// by the other panel's older one.
TEST(TabChange, CopiesOnlyFromTheOtherBirthPageLastInFront) {
    struct Case {
        const char* name;
        std::vector<int> path;  // pages chosen in turn, from the four-pillars page
        const char* bazi_year;
        const char* zw_year;
    };
    const std::vector<Case> cases = {
        {"八字 → 紫微", {1}, "1984", "1984"},
        {"八字 → 择日 → 紫微", {2, 1}, "1984", "1984"},
        {"八字 → 网站 → 紫微", {3, 1}, "1984", "1984"},
        {"八字 → 择日 → 八字", {2, 0}, "1984", "2001"},
        {"紫微 → 择日 → 紫微", {1, -1, 2, 1}, "1984", "1970"},
        {"紫微 → 网站 → 紫微", {1, -1, 3, 1}, "1984", "1970"},
        {"紫微 → 八字", {1, -1, 0}, "1970", "1970"},
        {"紫微 → 择日 → 网站 → 八字", {1, -1, 2, 3, 0}, "1970", "1970"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppWindow app;
        ui::set_text("组合框9", "1984");
        ui::set_text("组合框14", "2001");
        for (int page : c.path) {
            if (page < 0) {
                ui::set_text("组合框14", "1970");  // typed on the Zi Wei page
                continue;
            }
            select_page(page);
        }
        EXPECT_EQ(ui::text_of("组合框9"), c.bazi_year);
        EXPECT_EQ(ui::text_of("组合框14"), c.zw_year);
    }
}

TEST(TabChange, CopiesTheDateTextsAloneAndTheWebPageChangesNothing) {
    AppWindow app;
    ui::set_text("组合框9", "1984");
    ui::set_text("组合框14", "2001");
    ui::set_checked("选择框4", false);
    ui::set_checked("选择框5", true);
    select_page(3);  // the web page: nothing copied
    EXPECT_EQ(ui::text_of("组合框9"), "1984");
    EXPECT_EQ(ui::text_of("组合框14"), "2001");
    select_page(1);  // from the web page to the chart: copies from the four-pillars panel
    EXPECT_EQ(ui::text_of("组合框14"), "1984");
    // Calendar, sex and options are never copied.
    EXPECT_FALSE(ui::is_checked("选择框4"));
    EXPECT_TRUE(ui::is_checked("选择框1"));
}

// The chart on screen, the Zi Wei panel and what 保存 stores stay one birth
// through a visit to another page.
TEST(TabChange, SavingAfterARoundTripStoresTheBirthTheChartShows) {
    test::TempFolder folder;
    const std::string path = folder.file("save.qrb");
    ASSERT_TRUE(create_case_file(path));
    AppWindow app(true, path);
    test::MessageCapture messages;
    select_page(1);
    const char* birth[] = {"1970", "3", "3", "3", "3"};
    for (int i = 0; i < 5; ++i) ui::set_text(kZwFields[i], birth[i]);
    ui::control<QAbstractButton>("确定")->click();
    const std::optional<std::string> chart = app.window->ziwei()->chart_text();
    for (int page : {2, 1, 3, 1}) select_page(page);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ui::text_of(kZwFields[i]), birth[i]) << kZwFields[i];
    EXPECT_EQ(app.window->ziwei()->chart_text(), chart);
    ui::set_text("编辑框5", "往返");
    ui::control<QAbstractButton>("按钮9")->click();
    std::vector<ListedCase> stored;
    ASSERT_EQ(read_cases(path, stored), CaseResult::ok);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].record.birth_moment, (BirthMoment{1970, 3, 3, 3, 3, 0}));
    EXPECT_TRUE(messages.messages.empty()) << messages.texts()[0];
}

// Choosing the almanac page lays its tables out and shows the chosen day
// with the filters as their boxes stand, at the window's clock.
// What a change of page runs is guarded like every other handler: a fault
// (here the almanac's clock failing as the page is entered) is said, and the
// window goes on as before.
TEST(TabChange, AFaultIsSaidAndTheWindowGoesOn) {
    bool broken = false;
    AppWindow app(true, {}, [&broken] {
        if (broken) throw std::runtime_error("时钟不可用");
        return join(2025, 3, 1, 12, 0);
    });
    test::MessageCapture messages;
    broken = true;
    select_page(2);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"切换页面出错：时钟不可用"});
    broken = false;
    messages.messages.clear();
    select_page(1);
    ui::control<QAbstractButton>("确定")->click();
    EXPECT_TRUE(app.window->ziwei()->has_chart());
    select_page(2);
    EXPECT_TRUE(messages.messages.empty()) << messages.texts()[0];
    EXPECT_EQ(app.window->pageInFront(), MainWindow::Page::almanac);
}

TEST(TabChange, TheAlmanacPageIsLaidOutAndRefreshedWhenChosen) {
    AppWindow app(true, {}, [] { return join(2025, 3, 1, 9, 30, 0); });
    AppWindow::drain_events();
    auto* hours = ui::control<ui::GridControl>("高级表格1");
    EXPECT_EQ(hours->cell(0, 0), "");  // not laid out before the page is chosen
    ui::control<ui::LunarDateBox>("农历日期框1")->set_date(2025, 3, 1);
    AppWindow::drain_events();
    ui::set_checked("选择框10", true);  // no event: only entering the page applies it
    select_page(2);
    AppWindow::drain_events();
    EXPECT_EQ(hours->cell(0, 0), "时  辰");
    EXPECT_EQ(ui::control<ui::GridControl>("高级表格")->cell(1, 4), "9");  // 公历 row, hour column
    const AlmanacPage& page = *app.window->almanac();
    ASSERT_FALSE(page.lucky_days().empty());
    auto* grid = ui::control<ui::GridControl>("高级表格2");
    for (int day : page.lucky_days()) {
        bool yellow = false;
        for (int r = 1; r <= 6; ++r)
            for (int c = 0; c < 7; ++c)
                if (page.grid_date(r, c) == join(2025, 3, day)) yellow = grid->back_colour(r, c) == palette::yellow;
        EXPECT_TRUE(yellow) << day;
    }
}

TEST(Controls, RadioWriteLeavesThePartnerAsItWas) {
    AppWindow app;
    ASSERT_TRUE(ui::is_checked("单选框男"));
    ui::set_checked("单选框女", true);
    EXPECT_TRUE(ui::is_checked("单选框男"));
    EXPECT_TRUE(ui::is_checked("单选框女"));
}

TEST(Controls, MissingControlIsAProgramFaultNotACrash) {
    AppWindow app;
    EXPECT_THROW(ui::find_control("没有这个控件"), std::logic_error);
    EXPECT_THROW(ui::control<QComboBox>("选择框1"), std::logic_error);
}

TEST(Controls, MessageBoxesGoThroughOneCapturableRoad) {
    test::MessageCapture capture;
    message_box("请先排盘");
    message_box("数据库打开失败", "信息：");
    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_EQ(capture.messages[0].caption, "信息：");
    EXPECT_EQ(capture.texts()[1], "数据库打开失败");
}

TEST(Controls, ColoursArriveAsBgr) {
    EXPECT_EQ(ui::qcolor(Colour::from_bgr(0x0000FF)), QColor(255, 0, 0));
    EXPECT_EQ(ui::qcolor(Colour::from_bgr(0xFF0000)), QColor(0, 0, 255));
    EXPECT_EQ(ui::qcolor(Colour::from_bgr(0x800000)), QColor(0, 0, 128));
    EXPECT_EQ(ui::colour_of(QColor(0, 128, 0)), Colour::from_bgr(0x008000));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The created event's steps in their order, seen from inside step 7: a case
// file that cannot be opened makes the case-list refresh show its message,
// and at that moment steps 1..6 must be done and steps 8..11 not begun.
TEST(CreatedEvent, StepsRunInTheirOrder) {
    struct Snapshot {
        bool taken = false;
        std::vector<std::string> bazi, zw;
        bool bazi_solar = false, bazi_leap_enabled = true, male = false, zw_solar = false, zw_leap_enabled = true;
        DateTime date_box;
    } snap;
    AppWindow app(/*run_created_event=*/false, "/nonexistent-qorvel-folder/save.qrb");
    MessageSink previous = set_message_sink([&](const Message& m) {
        if (m.text != "数据库打开失败" || snap.taken) return;
        snap.taken = true;
        for (int i = 0; i < 5; ++i) {
            snap.bazi.push_back(ui::text_of(kBaziFields[i]));
            snap.zw.push_back(ui::text_of(kZwFields[i]));
        }
        snap.bazi_solar = ui::is_checked("选择框1");
        snap.bazi_leap_enabled = ui::find_control("选择框3")->isEnabled();
        snap.male = ui::is_checked("单选框男");
        snap.zw_solar = ui::is_checked("选择框4");
        snap.zw_leap_enabled = ui::find_control("选择框6")->isEnabled();
        snap.date_box = ui::control<ui::LunarDateBox>("农历日期框1")->date();
    });
    const DateParts before = split(now());
    app.window->start();
    set_message_sink(previous);

    ASSERT_TRUE(snap.taken);
    const std::string year = to_text(before.year);
    EXPECT_EQ(snap.bazi[0], year);
    EXPECT_EQ(snap.zw[0], year);
    EXPECT_EQ(snap.bazi, snap.zw);
    EXPECT_TRUE(snap.bazi_solar);
    EXPECT_FALSE(snap.bazi_leap_enabled);
    EXPECT_TRUE(snap.male);
    EXPECT_TRUE(snap.zw_solar);
    EXPECT_FALSE(snap.zw_leap_enabled);
    EXPECT_EQ(year_of(snap.date_box), before.year);
    EXPECT_EQ(day_of(snap.date_box), day_of(now()));
    EXPECT_EQ(ui::control<QTabWidget>("高级选择夹1")->currentIndex(), 0);
}

// Writing a check box, a radio button or a combo box raises none of its
// events; only the user's own action does.
TEST(Controls, WritesRaiseNoEvents) {
    AppWindow app;
    int clicks = 0;
    const char* buttons[] = {"选择框1", "选择框2", "选择框3", "选择框4", "选择框5", "选择框6", "选择框10", "选择框11",
                             "单选框男", "单选框女", "单选框1", "单选框2", "单选框3", "单选框6"};
    for (const char* n : buttons) {
        auto* b = ui::control<QAbstractButton>(n);
        QObject::connect(b, &QAbstractButton::clicked, b, [&clicks] { ++clicks; });
        for (bool on : {true, false, true}) {
            ui::set_checked(n, on);
            EXPECT_EQ(ui::is_checked(n), on) << n;
        }
    }
    EXPECT_EQ(clicks, 0);
    // Had a write reached the 农历 handler, 公历 would be off and 是否闰月 enabled.
    EXPECT_TRUE(ui::is_checked("选择框1"));
    EXPECT_FALSE(ui::find_control("选择框3")->isEnabled());

    int commits = 0;
    auto* activity = ui::control<QComboBox>("组合框1");
    QObject::connect(activity, &QComboBox::activated, activity, [&commits] { ++commits; });
    ui::set_text("组合框1", ui::ss(activity->itemText(activity->count() - 1)));
    EXPECT_EQ(ui::text_of("组合框1"), ui::ss(activity->itemText(activity->count() - 1)));
    EXPECT_EQ(commits, 0);
}

TEST(Controls, TheUsersRadioClickExcludesItsPartnerOnly) {
    AppWindow app;
    ui::control<QAbstractButton>("单选框女")->click();
    EXPECT_TRUE(ui::is_checked("单选框女"));
    EXPECT_FALSE(ui::is_checked("单选框男"));
    EXPECT_TRUE(ui::is_checked("单选框1"));  // the other panel's sex stays
    ui::control<QAbstractButton>("单选框2")->click();
    EXPECT_FALSE(ui::is_checked("单选框1"));
    EXPECT_TRUE(ui::is_checked("单选框3"));  // the detail level is a choice of its own
    ui::control<QAbstractButton>("单选框5")->click();
    EXPECT_FALSE(ui::is_checked("单选框3"));
    EXPECT_TRUE(ui::is_checked("单选框2"));
}

// A click of the mouse on the chosen sex keeps it chosen, as on any pair of
// radio buttons, on both panels; the Zi Wei panel also holds the detail
// levels' radios, which neither join the choice nor lose their own. The
// chart and the case 保存 stores then have the sex the panel shows.
TEST(SexRadios, AClickOnTheChosenSexKeepsItChosen) {
    struct Pair {
        const char* page;
        int tab;
        const char *male, *female, *cast, *save, *name;
    };
    const Pair pairs[] = {{"four pillars", 0, "单选框男", "单选框女", "按钮1", "按钮8", "编辑框4"},
                          {"zi wei", 1, "单选框1", "单选框2", "确定", "按钮9", "编辑框5"}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.page);
        test::TempFolder folder;
        const std::string path = folder.file("save.qrb");
        ASSERT_TRUE(create_case_file(path));
        AppWindow app(true, path);
        app.window->show();
        select_page(p.tab);
        auto* male = ui::control<QAbstractButton>(p.male);
        auto* female = ui::control<QAbstractButton>(p.female);
        int click = 0;
        for (QAbstractButton* chosen : {female, female, male, male, female, female}) {
            ++click;
            QTest::mouseClick(chosen, Qt::LeftButton);
            EXPECT_TRUE(chosen->isChecked()) << "click " << click;
            EXPECT_NE(male->isChecked(), female->isChecked()) << "click " << click;
            EXPECT_TRUE(ui::is_checked("单选框3")) << "click " << click << ": the detail level stays chosen";
        }
        ui::control<QAbstractButton>(p.cast)->click();
        if (p.tab == 1) {
            EXPECT_EQ(app.window->ziwei()->chart().input.sex, Sex::female);
        } else {
            EXPECT_NE(ui::text_of("超级编辑框").find("坤造"), std::string::npos);
        }
        ui::set_text(p.name, "两次");
        ui::control<QAbstractButton>(p.save)->click();
        std::vector<ListedCase> stored;
        ASSERT_EQ(read_cases(path, stored), CaseResult::ok);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].record.sex, "女");
    }
}

TEST(Controls, PopupMenuOpensThreePixelsRightAndBelowThePointer) {
    AppWindow app;
    auto* menu = app.window->findChild<QMenu*>(QStringLiteral("案例菜单"));
    ASSERT_NE(menu, nullptr);
    QCursor::setPos(QPoint(120, 90));
    const QPoint cursor = QCursor::pos();
    ui::popup_menu(menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), cursor + QPoint(3, 3));
    menu->close();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(StartUp, TheCurrentDirectoryBecomesTheProgramsOwn) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    enter_program_directory();
    EXPECT_EQ(std::filesystem::current_path().string(), program_directory());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(program_directory()) / "test_app"));
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The window's own sink hears what its pages, case lists and calibrations
// say; nothing takes the program's message road past it.
TEST(MainWindow, MessagesGoToTheSinkTheWindowWasGiven) {
    test::MessageLog said;
    test::MessageCapture program_road;
    std::unique_ptr<MainWindow> window(create_main_window(WindowOptions{.browser = false,
                                                                        .case_file = "/nonexistent-qorvel-folder/save.qrb",
                                                                        .city_database = "/nonexistent-qorvel-folder/city.db",
                                                                        .notify = said.sink()}));
    ui::set_lookup_root(window.get());
    window->start();
    ui::set_text("编辑框3", "北京");
    ui::control<QAbstractButton>("按钮6")->click();  // 校准 on the four-pillars panel
    ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(1);
    ui::set_text("编辑框1", "2024");
    ui::control<QAbstractButton>("按钮5")->click();  // a flow year with no chart cast
    ui::set_lookup_root(nullptr);

    const std::vector<std::string> texts = said.texts();
    auto heard = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(heard("数据库打开失败"));           // the case lists at start and on the tab change
    EXPECT_TRUE(heard("城市数据库打开失败，时间未校准"));  // the calibrations
    EXPECT_TRUE(heard("请先排盘"));                  // the Zi Wei page
    EXPECT_TRUE(program_road.messages.empty());
}

}  // namespace
}  // namespace qv
