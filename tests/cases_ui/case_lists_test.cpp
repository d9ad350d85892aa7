/*
 * Drives the main window's two case lists, on the four-pillars page (tab 0) and the Zi Wei page
 * (tab 1), through their named controls against a case file made fresh for each test. Each test
 * then checks what an operation left in the file, in the list rows and in the captured messages.
 * The helpers fill a birth panel, bring its page to the front, select a row, and read columns,
 * panel dates or the stored cases back. Because the lists act on the page in front and its
 * selected row, every load or delete here is preceded by show_page and select. Several tests
 * repeat one table of cases over both pages so that both lists are held to the same rules.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bazi/ui/bazi_page.h"
#include "cases/core/case_file.h"
#include "cases/ui/case_lists.h"
#include "platform/core/calendar.h"
#include "platform/ui/birth_panel.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/rich_text_box.h"
#include "tests/cases/case_file_fixture.h"
#include "tests/support/app_window.h"
#include "tests/support/message_capture.h"
#include "tests/support/report_view.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The single message every operation gives when the case file cannot be opened or read. The
// date-refusal test requires a different text, so a refused date can't pass as a file failure.
constexpr const char* kOpenFailed = "数据库打开失败";

// A birth panel with its page index, and its case list's save and load.
struct PanelNames : BirthPanelControls {
    // Index of the panel's tab in 高级选择夹1. show_page switches to it before the panel is filled or
    // its list is read.
    int page;
    // Both calls go through test::case_list_on, the case list tied to these controls, rather than
    // through a button. load acts on whichever row is selected at the time of the call.
    void save() const { test::case_list_on(*this).save(); }
    void load() const { test::case_list_on(*this).load_selected(); }
};

// The tables below hold pointers to these two, so one set of steps runs on either page.
const PanelNames kBazi{kBaziPanelControls, 0};
const PanelNames kZiwei{kZiweiPanelControls, 1};

// What fill writes into a panel. Each radio pair is driven by one flag: male false checks female,
// and solar false checks lunar.
struct PanelState {
    // fill and panel_dates read exactly five entries, so a state must always carry all five texts.
    std::vector<std::string> date;  // year, month, day, hour, minute texts
    bool male = true;
    bool solar = true;
    bool leap = false;
    std::string name;
};

// Members are built in declaration order, so the case file exists before app is built and the
// window's lists open it. messages captures every text the program reports while the test runs.
class CaseListsTest : public ::testing::Test {
protected:
    // Looks the view up by control name on every call, so it always returns the control in the
    // live window.
    static ui::ListView* list(const PanelNames& p) { return ui::control<ui::ListView>(p.case_list); }

    // Changing the tab is itself an event the lists respond to: the busy-file test shows that
    // entering a page refreshes its list.
    static void show_page(int index) { ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(index); }

    // Both boxes of each pair are set explicitly, so the panel ends in the stated state whatever
    // it showed before.
    static void fill(const PanelNames& p, const PanelState& s) {
        for (int i = 0; i < 5; ++i) ui::set_text(p.date[i], s.date[static_cast<size_t>(i)]);
        ui::set_checked(p.male, s.male);
        ui::set_checked(p.female, !s.male);
        ui::set_checked(p.solar, s.solar);
        ui::set_checked(p.lunar, !s.solar);
        ui::set_checked(p.leap, s.leap);
        ui::set_text(p.name, s.name);
    }

    // The panel's page is brought to the front first, because only the list in front is refilled
    // after a save.
    static void save(const PanelNames& p, const PanelState& s) {
        show_page(p.page);
        fill(p, s);
        p.save();
    }

    // A failed ASSERT here returns only from this helper; the calling test goes on with whatever
    // row is current.
    static void select(const PanelNames& p, int row) {
        ui::ListView* l = list(p);
        l->setCurrentItem(l->topLevelItem(row));
        ASSERT_EQ(l->selected_row(), row);
    }

    // Reads one column top to bottom. The row count is read again on each pass, so the result
    // reflects the list as it stands now.
    static std::vector<std::string> column(const PanelNames& p, int col) {
        std::vector<std::string> out;
        for (int r = 0; r < list(p)->row_count(); ++r) out.push_back(list(p)->item_text(r, col));
        return out;
    }

    // Returns the texts in the order of p.date, which is also the order of PanelState::date, so
    // the result compares directly with a state's date.
    static std::vector<std::string> panel_dates(const PanelNames& p) {
        std::vector<std::string> out;
        for (const char* c : p.date) out.push_back(ui::text_of(c));
        return out;
    }

    // Reads the file itself, not the list. A failed read is recorded as a test failure, and the
    // function still returns whatever read_cases left in out.
    std::vector<ListedCase> stored() const {
        std::vector<ListedCase> out;
        EXPECT_EQ(read_cases(path, out), CaseResult::ok);
        return out;
    }

    test::TempFolder folder;
    std::string path = folder.file("save.qrb");
    bool created = create_case_file(path);
    test::MessageCapture messages;
    // The window works on the test's own case file from its first list on.
    test::AppWindow app{true, path};
};

// The date cell leaves out parts that are zero. Hour 12 with minute 0 lists as 12时; hour 0 with
// minute 0 gives the date alone; hour 0 with minute 30 still shows 0时30分. Full-width digits are
// stored as ordinary numbers, and the leap text appears only for a lunar case.
TEST_F(CaseListsTest, SavingStoresAndListsWhatThePanelShows) {
    struct Row {
        const char* label;
        const PanelNames* panel;
        PanelState state;
        std::vector<std::string> cells;  // name, date text, sex, calendar, leap month
    };
    const std::vector<Row> rows = {
        {"solar ignores the leap box", &kBazi, {{"1990", "5", "10", "12", "30"}, true, true, true, "张三"},
         {"张三", "1990年5月10日12时30分", "男", "公历", ""}},
        {"lunar leap month", &kBazi, {{"1990", "5", "10", "12", "0"}, false, false, true, "李四"},
         {"李四", "1990年5月10日12时", "女", "农历", "闰月"}},
        {"lunar plain month", &kZiwei, {{"1990", "5", "10", "0", "0"}, false, false, false, "王五"},
         {"王五", "1990年5月10日", "女", "农历", ""}},
        {"half past midnight", &kZiwei, {{"1990", "5", "10", "0", "30"}, true, true, false, "赵六"},
         {"赵六", "1990年5月10日0时30分", "男", "公历", ""}},
        {"full-width digits", &kBazi, {{"１９８８", "２", "２９", "２３", "５９"}, true, true, false, "钱七"},
         {"钱七", "1988年2月29日23时59分", "男", "公历", ""}},
    };
    for (const auto& r : rows) {
        messages.messages.clear();
        save(*r.panel, r.state);
        EXPECT_TRUE(messages.texts().empty()) << r.label;
        ui::ListView* l = list(*r.panel);
        // Both pages list every case in file order, so the newest case is the last row. For
        // example, the fourth save, made on the Zi Wei panel, sits at row 3 and shows record
        // number 4.
        const int last = l->row_count() - 1;
        ASSERT_GE(last, 0) << r.label;
        for (int c = 0; c < 5; ++c) EXPECT_EQ(l->item_text(last, c), r.cells[static_cast<size_t>(c)]) << r.label << c;
        EXPECT_EQ(l->item_text(last, 5), std::to_string(last + 1)) << r.label;
    }
    // Five saves across the two pages give five cases in the file.
    EXPECT_EQ(stored().size(), rows.size());
}

// A case saved on the Zi Wei page appears on the four-pillars list as soon as that page is entered
// again. Record numbers count over all cases, whichever page saved them.
TEST_F(CaseListsTest, BothPagesListEveryCaseWhoeverSavedIt) {
    save(kZiwei, {{"2001", "3", "4", "5", "6"}, false, true, false, "紫微"});
    show_page(0);
    EXPECT_EQ(column(kBazi, 0), std::vector<std::string>{"紫微"});
    save(kBazi, {{"2002", "3", "4", "5", "6"}, true, true, false, "八字"});
    show_page(1);
    EXPECT_EQ(column(kZiwei, 0), (std::vector<std::string>{"紫微", "八字"}));
    EXPECT_EQ(column(kZiwei, 2), (std::vector<std::string>{"女", "男"}));
    EXPECT_EQ(column(kZiwei, 5), (std::vector<std::string>{"1", "2"}));
}

// The second save stores the panel exactly as the first save left it. The two equal records still
// get separate rows and the numbers 1 and 2.
TEST_F(CaseListsTest, SavingTwiceAppendsTwoEqualCases) {
    const PanelState s{{"1990", "5", "10", "12", "30"}, true, true, false, "同"};
    save(kBazi, s);
    kBazi.save();
    EXPECT_EQ(column(kBazi, 0), (std::vector<std::string>{"同", "同"}));
    EXPECT_EQ(column(kBazi, 5), (std::vector<std::string>{"1", "2"}));
}

// Each refused date gives exactly one message, which is not the open-failure text, and adds
// nothing to the file or the list. The February 29th row of 1990 ticks the leap box on a solar
// date: the box is ignored, and the date is refused as Gregorian.
TEST_F(CaseListsTest, UnreadableBirthDatesAreRefusedAndNothingIsAppended) {
    struct Row {
        const char* label;
        const PanelNames* panel;
        PanelState state;
    };
    const std::vector<Row> rows = {
        {"minute 60 of the list", &kBazi, {{"1990", "5", "10", "12", "60"}, true, true, false, "甲"}},
        {"hour 24", &kZiwei, {{"1990", "5", "10", "24", "0"}, true, true, false, "甲"}},
        {"April 31", &kBazi, {{"1990", "4", "31", "0", "0"}, true, true, false, "甲"}},
        {"Gregorian 30th of February", &kZiwei, {{"1990", "2", "30", "0", "0"}, true, true, false, "甲"}},
        {"Gregorian 29th of February in a common year", &kBazi, {{"1990", "2", "29", "0", "0"}, true, true, true, "甲"}},
        {"lunar 31st", &kBazi, {{"1990", "1", "31", "0", "0"}, true, false, false, "甲"}},
        {"year text", &kBazi, {{"abc", "5", "10", "0", "0"}, true, true, false, "甲"}},
        {"empty minute", &kBazi, {{"1990", "5", "10", "12", "x"}, true, true, false, "甲"}},
        {"huge number", &kZiwei, {{"99999999999999999999", "5", "10", "0", "0"}, true, true, false, "甲"}},
    };
    // No case is ever saved in this test, so the list must still be empty after every row.
    for (const auto& r : rows) {
        messages.messages.clear();
        save(*r.panel, r.state);
        ASSERT_EQ(messages.texts().size(), 1u) << r.label;
        EXPECT_NE(messages.texts()[0], kOpenFailed) << r.label;
        EXPECT_TRUE(stored().empty()) << r.label;
        // Zero rows also shows that the failed save added no row to the list.
        EXPECT_EQ(list(*r.panel)->row_count(), 0) << r.label;
    }
}

TEST_F(CaseListsTest, LunarDayMissingFromItsMonthIsRefused) {
    // Find a 29-day lunar month through the calendar; its 30th does not exist.
    int year = 0, month = 0;
    // Month 2 is skipped, and every other Gregorian month has a 30th day. A refusal of the 30th
    // can therefore come only from the lunar calendar.
    for (int y = 1990; y < 2000 && !year; ++y)
        for (int m = 1; m <= 12 && !year; ++m)
            if (m != 2 && lunar_month_days(y, m, false) == 29) year = y, month = m;
    // If no 29-day month is found in the decade, the lunar calendar is treated as unavailable.
    if (!year) GTEST_SKIP() << "the lunar calendar is not available";
    save(kBazi, {{std::to_string(year), std::to_string(month), "30", "8", "0"}, true, false, false, "无此日"});
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(stored().empty());
    // The 29th of the same month is a real day and is kept.
    messages.messages.clear();
    save(kBazi, {{std::to_string(year), std::to_string(month), "29", "8", "0"}, true, false, false, "有此日"});
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(stored().size(), 1u);
}

// The first lunar year from 1901 that passes the test; 0 when none does.
template <class Test>
int lunar_year_where(Test test) {
    // Returning 0 when no year passes lets callers use the result directly as a truth value.
    for (int y = kCalendarFirstYear; y <= kCalendarLastYear; ++y)
        if (test(y)) return y;
    return 0;
}

// Dereferences whatever ziwei() returns, so it needs the test's main window to exist.
ZiweiPage& zw_page() { return *test::main_window().ziwei(); }

// The Zi Wei page as before any cast, its chart and view left on screen.
void forget_zw_chart_text() {
    // Called before each Zi Wei cast or load whose chart text is compared, so the text read
    // afterwards can't be one left over from an earlier cast.
    ZiweiPage& p = zw_page();
    p.take_chart(p.chart(), false, p.view());
}

// What the page's cast shows for the panel as it stands; "" for nothing.
std::string cast_text(const PanelNames& p) {
    // The report box is emptied before the cast, so the returned text is only what this cast wrote
    // for the panel as filled.
    if (p.page == kBazi.page) {
        ui::control<ui::RichTextBox>("超级编辑框")->replace_all("");
        test::main_window().bazi()->cast();
        return ui::text_of("超级编辑框");
    }
    forget_zw_chart_text();
    zw_page().cast();
    // An absent chart becomes "", which the callers' empty checks then catch.
    return zw_page().chart_text().value_or("");
}

// Lunar days whose Gregorian namesake does not exist (二月三十, and 二月廿九
// in a year that is no Gregorian leap year) are real births: they are saved,
// listed, loaded and cast on both pages, and deleted like any other case.
// A lunar day the calendar lacks is still refused.
TEST_F(CaseListsTest, LunarDaysAreCheckedByTheLunarCalendarOnly) {
    // A negative leap month for 1990 is taken to mean the lunar calendar is unavailable.
    if (leap_month_of(1990) < 0) GTEST_SKIP() << "the lunar calendar is not available";
    // Each search looks above 1950. The first three years must exist, and the leap-2 year is
    // optional.
    const int long_second = lunar_year_where([](int y) { return y > 1950 && lunar_month_days(y, 2, false) == 30; });
    const int short_second = lunar_year_where([](int y) { return y > 1950 && lunar_month_days(y, 2, false) == 29; });
    const int common_year = lunar_year_where([](int y) { return y > 1950 && !is_leap_year(y); });
    // A year with a leap month 2 shorter than its plain month 2: the leap
    // flag decides whether its 30th exists.
    const int short_leap_second = lunar_year_where([](int y) {
        return y > 1950 && !is_leap_year(y) && leap_month_of(y) == 2 && lunar_month_days(y, 2, true) == 29 &&
               lunar_month_days(y, 2, false) == 30;
    });
    // All three years are needed for the fixed rows below.
    ASSERT_TRUE(long_second && short_second && common_year);

    struct Row {
        std::string label;
        int year, month, day;
        bool leap, kept;
        const char* hour;
        const char* minute;
        std::string listed;  // the date cell
    };
    auto y = [](int year) { return std::to_string(year); };
    // Rows whose kept flag is false have an empty listed text, because they never reach a list.
    std::vector<Row> rows = {
        {"30th of month 2", long_second, 2, 30, false, true, "12", "30", y(long_second) + "年2月30日12时30分"},
        {"29th of month 2 in a common year", common_year, 2, 29, false, true, "0", "0", y(common_year) + "年2月29日"},
        {"30th of a 29-day month 2", short_second, 2, 30, false, false, "8", "0", ""},
    };
    // The three leap-month rows are added only when such a year exists in the calendar's range.
    if (short_leap_second) {
        const std::string year = y(short_leap_second);
        rows.push_back({"30th of the plain month 2 of a leap-2 year", short_leap_second, 2, 30, false, true, "0", "30",
                        year + "年2月30日0时30分"});
        rows.push_back({"29th of a leap month 2", short_leap_second, 2, 29, true, true, "23", "0", year + "年2月29日23时"});
        rows.push_back({"30th of a 29-day leap month 2", short_leap_second, 2, 30, true, false, "0", "30", ""});
    }

    // Every row is saved from each page and then loaded on each page: two savers times the rows
    // times two loaders. Each case is saved as a female lunar case named after its label.
    for (const PanelNames* saver : {&kBazi, &kZiwei}) {
        for (const auto& r : rows) {
            const std::string label = r.label + " saved on " + saver->case_list;
            messages.messages.clear();
            // The file keeps growing across both saver passes, so growth is measured from the
            // count taken just before this save.
            const size_t before = stored().size();
            save(*saver, {{y(r.year), std::to_string(r.month), std::to_string(r.day), r.hour, r.minute}, false, false,
                          r.leap, r.label});
            if (!r.kept) {
                EXPECT_EQ(messages.texts().size(), 1u) << label;
                EXPECT_EQ(stored().size(), before) << label;
                continue;
            }
            EXPECT_TRUE(messages.texts().empty()) << label;
            ASSERT_EQ(stored().size(), before + 1) << label;
            // Hour and minute come from the row's texts (for example "0" and "30"). The leap month
            // text is present only when the row has its leap flag.
            const CaseRecord expected{r.label, kFemale,
                                      BirthMoment{r.year, r.month, r.day, std::stoi(r.hour), std::stoi(r.minute)},
                                      kLunarCalendar, r.leap ? kLeapMonth : ""};
            EXPECT_EQ(stored().back().record, expected) << label;

            // The case just saved is the last row on either page, since both lists show every case
            // in file order.
            for (const PanelNames* loader : {&kBazi, &kZiwei}) {
                show_page(loader->page);
                const int row = list(*loader)->row_count() - 1;
                ASSERT_GE(row, 0) << label;
                EXPECT_EQ(list(*loader)->item_text(row, 1), r.listed) << label;
                EXPECT_EQ(list(*loader)->item_text(row, 3), kLunarCalendar) << label;

                // The same numbers typed in by hand cast to this.
                fill(*loader, {{y(r.year), std::to_string(r.month), std::to_string(r.day), r.hour, r.minute}, false,
                               false, r.leap, r.label});
                const std::string typed = cast_text(*loader);

                // The panel is then filled with the opposite of the row, with leap flipped too, so
                // a load that wrote nothing would fail the checks below.
                fill(*loader, {{"2011", "3", "4", "5", "6"}, true, true, !r.leap, "旧"});
                messages.messages.clear();
                select(*loader, row);
                loader->load();
                EXPECT_EQ(panel_dates(*loader),
                          (std::vector<std::string>{y(r.year), std::to_string(r.month), std::to_string(r.day), r.hour,
                                                    r.minute}))
                    << label << " loaded on " << loader->case_list;
                EXPECT_TRUE(ui::is_checked(loader->lunar)) << label;
                EXPECT_EQ(ui::is_checked(loader->leap), r.leap) << label;
                // After a lunar load the leap box must be usable, or the user couldn't change it.
                EXPECT_TRUE(ui::find_control(loader->leap)->isEnabled()) << label;
                // Loading also casts, so the report or chart is read straight after load, with no
                // cast call in between.
                const std::string loaded = loader->page == kBazi.page ? ui::text_of("超级编辑框")
                                                                      : zw_page().chart_text().value_or("");
                EXPECT_FALSE(loaded.empty()) << label << " cast on " << loader->case_list;
                EXPECT_EQ(loaded, typed) << label << " cast on " << loader->case_list;
                EXPECT_TRUE(messages.texts().empty()) << label << " loaded on " << loader->case_list;
            }
        }
    }

    // Each such row is recognised as its own case when it is deleted.
    show_page(kZiwei.page);
    messages.messages.clear();
    // Deletes the top row until the list is empty. Each delete must remove exactly one case, even
    // though some rows have the same numbers and differ only in the leap flag.
    while (list(kZiwei)->row_count() > 0) {
        const size_t before = stored().size();
        select(kZiwei, 0);
        test::case_lists().delete_selected();
        ASSERT_EQ(stored().size(), before - 1);
    }
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(CaseListsTest, UserTextsAreStoredListedAndLoadedExactly) {
    // The names cover an SQL quote, leading zeros, an empty text, surrounding spaces, and quote,
    // backslash and percent signs. Each must come back byte for byte.
    const std::vector<std::string> names = {"O'B'); DROP TABLE x;--", "007", "", " 前后空格 ", "a\"b\\c%s"};
    for (const auto& n : names) save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, n});
    EXPECT_EQ(column(kBazi, 0), names);
    for (size_t i = 0; i < names.size(); ++i) {
        // 编辑框4 is the name box a load writes to. Setting it to another text first means a load
        // that wrote nothing would fail.
        ui::set_text("编辑框4", "别的");
        select(kBazi, static_cast<int>(i));
        kBazi.load();
        EXPECT_EQ(ui::text_of("编辑框4"), names[i]);
    }
    EXPECT_EQ(stored().size(), names.size());
}

// Record numbers are positions in the list, not stored ids. Deleting row 2 (三) leaves 一 二 四 五
// numbered 1 to 4, and row 2 then holds 四.
TEST_F(CaseListsTest, DeletingTheSelectedRowRenumbersTheRest) {
    for (const char* n : {"一", "二", "三", "四", "五"})
        save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, n});
    select(kBazi, 2);
    test::case_lists().delete_selected();
    EXPECT_EQ(column(kBazi, 0), (std::vector<std::string>{"一", "二", "四", "五"}));
    EXPECT_EQ(column(kBazi, 5), (std::vector<std::string>{"1", "2", "3", "4"}));
    select(kBazi, 2);
    test::case_lists().delete_selected();
    EXPECT_EQ(column(kBazi, 0), (std::vector<std::string>{"一", "二", "五"}));
    EXPECT_TRUE(messages.texts().empty());

    // The Zi Wei page deletes from its own list.
    show_page(1);
    select(kZiwei, 0);
    test::case_lists().delete_selected();
    EXPECT_EQ(column(kZiwei, 0), (std::vector<std::string>{"二", "五"}));
    select(kZiwei, 1);
    test::case_lists().delete_selected();
    select(kZiwei, 0);
    test::case_lists().delete_selected();
    EXPECT_EQ(list(kZiwei)->row_count(), 0);
    EXPECT_TRUE(stored().empty());
}

// Both with no case at all and with a case but no selection, a delete asks for a row and leaves
// the file alone.
TEST_F(CaseListsTest, DeleteWithoutASelectedRowAsksForOne) {
    test::case_lists().delete_selected();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请选择一条记录"});
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    messages.messages.clear();
    list(kBazi)->clearSelection();
    test::case_lists().delete_selected();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请选择一条记录"});
    EXPECT_EQ(stored().size(), 1u);
}

// Page 2 has no case list, so the row still selected on page 0 is not acted on, and no message is
// given.
TEST_F(CaseListsTest, DeleteOnAPageWithoutAListDoesNothing) {
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    select(kBazi, 0);
    show_page(2);
    test::case_lists().delete_selected();
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(stored().size(), 1u);
}

// delete_case, given a key and a record, removes a case from outside the list, as a second copy of
// the program would. The list still shows three rows.
TEST_F(CaseListsTest, StaleListDeletesNothingAndIsRefilled) {
    for (const char* n : {"一", "二", "三"}) save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, n});
    const auto before = stored();
    // Another copy of the program deletes the last case after this list was
    // filled; the last row's number would now point past the end.
    ASSERT_EQ(delete_case(path, before[2].key, before[2].record), CaseResult::ok);
    select(kBazi, 2);
    messages.messages.clear();
    test::case_lists().delete_selected();
    // The refused delete gives one message and refills the list from the file.
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_EQ(column(kBazi, 0), (std::vector<std::string>{"一", "二"}));

    // A case changed in place is not deleted either.
    ASSERT_TRUE(test::run_sql(path, "UPDATE cases SET sex = '女' WHERE name = '一'"));
    select(kBazi, 0);
    test::case_lists().delete_selected();
    EXPECT_EQ(stored().size(), 2u);
    // The refill shows the changed sex, which proves the list was read again.
    EXPECT_EQ(column(kBazi, 2), (std::vector<std::string>{"女", "男"}));
}

TEST_F(CaseListsTest, FailedDeleteIsReportedAndChangesNothing) {
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    const std::string bytes = test::file_bytes(path);
    select(kBazi, 0);
    messages.messages.clear();
    {
        // The delete runs only while the JournalRefused object is alive. The block ends it before
        // the checks run.
        test::JournalRefused refused;
        test::case_lists().delete_selected();
    }
    // The failure must be reported once, leave the file byte for byte as it was, and keep the row.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"案例删除失败"});
    EXPECT_EQ(test::file_bytes(path), bytes);
    EXPECT_EQ(column(kBazi, 0), std::vector<std::string>{"一"});
}

TEST_F(CaseListsTest, FailedSaveIsReportedAndChangesNothing) {
    const std::string bytes = test::file_bytes(path);
    {
        test::JournalRefused refused;
        // A refused save must add no row, because the list shows only what is in the file.
        save(kZiwei, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"案例保存失败"});
    EXPECT_EQ(test::file_bytes(path), bytes);
    EXPECT_EQ(list(kZiwei)->row_count(), 0);
}

// A file whose identities are used up to the largest 64-bit integer takes
// no new case: the save says why and the list shows the file as it is.
TEST_F(CaseListsTest, ASaveOnAFileWithoutFreeIdentitiesSaysWhy) {
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    // 9223372036854775807 is 2^63 − 1, the largest signed 64-bit integer, so no higher identity is
    // left for a new case.
    ASSERT_TRUE(test::run_sql(path, "INSERT INTO cases (id, name) VALUES (9223372036854775807, '末')"));
    const std::string bytes = test::file_bytes(path);
    for (const PanelNames* p : {&kBazi, &kZiwei}) {
        messages.messages.clear();
        save(*p, {{"1991", "6", "11", "1", "2"}, true, true, false, "二"});
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"案例文件中已无可用的记录编号，案例未保存"})
            << p->case_list;
        // Each page's list is refilled and shows the file as it is, with 一 and 末, even though its
        // save failed.
        EXPECT_EQ(column(*p, 0), (std::vector<std::string>{"一", "末"})) << p->case_list;
    }
    // The comparison uses EXPECT_TRUE, so a failure doesn't print the whole file.
    EXPECT_TRUE(test::file_bytes(path) == bytes);
}

// However long a text the file holds, a cell shows a bounded start of it
// (its tooltip, the cell's text, with it), so that filling the list costs
// what ordinary names cost; names of ordinary length show whole. Loading
// gives the panel the whole name, and saving the panel stores it whole.
TEST_F(CaseListsTest, LongTextsAreCutInTheListAndLoadWhole) {
    auto repeat = [](const std::string& t, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += t;
        return out;
    };
    // Each 名 is three bytes in UTF-8, so huge is about three megabytes. huge_word is a million
    // one-byte letters.
    const std::string huge = repeat("名", 1'000'000);
    const std::string huge_word = repeat("x", 1'000'000);
    struct Row {
        const char* label;
        CaseRecord record;
        std::vector<std::string> cells;  // name, sex, calendar, leap month
    };
    // Count a Chinese character as two and a letter or the ellipsis as one. Texts up to 64 show
    // whole (32 名, 64 a). Longer texts are cut so that the kept start plus the ellipsis comes to
    // at most 63: 62 letters, 31 名, or "a" and 30 名.
    const std::vector<Row> rows = {
        {"32 Chinese characters", {repeat("名", 32), kMale, BirthMoment{1990, 5, 10}, kSolarCalendar, ""},
         {repeat("名", 32), kMale, kSolarCalendar, ""}},
        {"64 letters", {repeat("a", 64), kMale, BirthMoment{1990, 5, 10}, kSolarCalendar, ""},
         {repeat("a", 64), kMale, kSolarCalendar, ""}},
        {"65 letters", {repeat("a", 65), kMale, BirthMoment{1990, 5, 10}, kSolarCalendar, ""},
         {repeat("a", 62) + "…", kMale, kSolarCalendar, ""}},
        {"a character across the bound", {"a" + repeat("名", 40), kFemale, BirthMoment{1990, 5, 10}, kLunarCalendar, kLeapMonth},
         {"a" + repeat("名", 30) + "…", kFemale, kLunarCalendar, kLeapMonth}},
        {"a million Chinese characters", {huge, kMale, BirthMoment{1990, 5, 10, 12, 30}, kSolarCalendar, ""},
         {repeat("名", 31) + "…", kMale, kSolarCalendar, ""}},
        {"huge words", {"词", huge_word, BirthMoment{1990, 5, 10}, huge_word, huge_word},
         {"词", repeat("x", 62) + "…", repeat("x", 62) + "…", repeat("x", 62) + "…"}},
    };
    // Records are appended straight to the file, so texts the panel would never produce (a
    // million-letter sex or calendar) reach the lists.
    for (const Row& r : rows) ASSERT_EQ(append_case(path, r.record), CaseResult::ok) << r.label;
    for (const PanelNames* p : {&kBazi, &kZiwei}) {
        show_page(p->page);
        // A refresh after the direct appends makes the list read the file again.
        test::case_lists().refresh();
        ui::ListView* l = list(*p);
        ASSERT_EQ(l->row_count(), static_cast<int>(rows.size())) << p->case_list;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i);
            // Column 1 (the birth date) is left out: its text is built from numbers and is never
            // long.
            const int columns[4] = {0, 2, 3, 4};
            for (std::size_t k = 0; k < 4; ++k) {
                const std::string shown = l->item_text(row, columns[k]);
                // The tooltip must equal the cut text, not the whole one.
                const std::string tip = ui::ss(l->topLevelItem(row)->data(columns[k], Qt::ToolTipRole).toString());
                // Only the start of what is shown is printed: it may be a
                // million characters long.
                EXPECT_TRUE(shown == rows[i].cells[k] && tip == shown)
                    << rows[i].label << " on " << p->case_list << ", column " << columns[k] << ": " << shown.size()
                    << " bytes shown, " << tip.size() << " in the tooltip, starting " << shown.substr(0, 200);
            }
        }
    }
    EXPECT_TRUE(messages.texts().empty());

    // The whole name goes into the panel, and back into the file.
    select(kZiwei, 4);
    kZiwei.load();
    // Only the sizes are printed on failure, not three megabytes of text.
    EXPECT_TRUE(ui::text_of(kZiwei.name) == huge) << "the panel holds " << ui::text_of(kZiwei.name).size() << " bytes";
    kZiwei.save();
    EXPECT_TRUE(messages.texts().empty());
    ASSERT_EQ(stored().size(), rows.size() + 1);
    EXPECT_TRUE(stored().back().record.name == huge);
    // The new last row is cut the same way as the row loaded from.
    EXPECT_EQ(list(kZiwei)->item_text(static_cast<int>(rows.size()), 0), repeat("名", 31) + "…");
}

// A trigger stored in the case file would run on every save; it never does,
// so a save keeps every other case and is what it reports.
TEST_F(CaseListsTest, ATriggerInTheCaseFileNeverRuns) {
    for (const char* n : {"一", "二"}) save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, n});
    // After each insert the trigger would delete every other case. Three rows in the file prove it
    // did not run.
    ASSERT_TRUE(test::run_sql(path, "CREATE TRIGGER wipe AFTER INSERT ON cases BEGIN DELETE FROM cases WHERE id <> new.id; END"));
    messages.messages.clear();
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "三"});
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(column(kBazi, 0), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(stored().size(), 3u);
}

// Another program holding the case file: each operation waits briefly, says
// once that the file is in use, changes nothing, and the list keeps showing
// the cases, which are all still in the file.
TEST_F(CaseListsTest, ACaseFileInUseIsReportedOnceAndTheListIsKept) {
    // Each step must give its own single message while the list keeps showing 一 and 二.
    for (const char* n : {"一", "二"}) save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, n});
    const std::vector<std::string> names = {"一", "二"};
    struct Step { const char* label; std::function<void()> run; const char* message; };
    const std::vector<Step> steps = {
        {"save", [] { save(kBazi, {{"1991", "6", "11", "1", "2"}, true, true, false, "三"}); },
         "案例文件正被其他程序使用，案例未保存"},
        {"delete", [] { select(kBazi, 1); test::case_lists().delete_selected(); }, "案例文件正被其他程序使用，未删除任何案例"},
        {"refresh", [] { test::case_lists().refresh(); }, "案例文件正被其他程序使用，案例列表未更新"},
        {"entering the other page", [] { show_page(1); }, "案例文件正被其他程序使用，案例列表未更新"},
    };
    const std::string bytes = test::file_bytes(path);
    // A second connection holds the file with BEGIN EXCLUSIVE until the ROLLBACK below.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const Step& s : steps) {
        messages.messages.clear();
        s.run();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{s.message}) << s.label;
        EXPECT_EQ(column(kBazi, 0), names) << s.label;
    }
    // The Zi Wei list was never filled before the file was held, so entering it while the file is
    // held leaves it empty.
    EXPECT_EQ(list(kZiwei)->row_count(), 0);
    // Rolling back and closing releases the file. Its bytes must be exactly as they were before it
    // was held.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(test::file_bytes(path), bytes);
    // Once the file is free, the page entered fills its list.
    messages.messages.clear();
    // Page 1 is already current, so the test leaves it and comes back to enter it again.
    show_page(0);
    show_page(1);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(column(kZiwei, 0), names);
}

// name becomes the test-name suffix. make builds the bad file at the given path, or leaves nothing
// there for "missing".
struct BadFile {
    const char* name;
    void (*make)(const std::string& path);
};

class BadCaseFileUiTest : public CaseListsTest, public ::testing::WithParamInterface<BadFile> {};

// The lists are switched to the bad file with use_store, while the good file keeps its one case
// throughout.
TEST_P(BadCaseFileUiTest, EveryOperationReportsOnceAndTouchesNothing) {
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    ASSERT_EQ(list(kBazi)->row_count(), 1);
    const std::string other = folder.file("other.qrb");
    GetParam().make(other);
    const bool existed = fs::exists(other);
    // Bytes are recorded only when the file exists, to prove afterwards that nothing touched it.
    const std::string bytes = existed ? test::file_bytes(other) : std::string();
    test::case_lists().use_store(CaseStore(other));

    messages.messages.clear();
    select(kBazi, 0);
    // A refresh on the bad file gives one open-failure message and empties the list.
    test::case_lists().refresh();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kOpenFailed});
    EXPECT_EQ(list(kBazi)->row_count(), 0);

    // A save or a delete says it once, not again for the refresh that
    // follows; the list is emptied as a refresh empties it, since the file
    // it shows cannot be read.
    struct Step {
        const char* label;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"save", [] { save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "二"}); }},
        {"delete", [] { select(kBazi, 0); test::case_lists().delete_selected(); }},
    };
    for (const Step& s : steps) {
        // A row left from the good file, then the operation on the bad one.
        test::case_lists().use_store(CaseStore(path));
        test::case_lists().refresh();
        test::case_lists().use_store(CaseStore(other));
        ASSERT_EQ(list(kBazi)->row_count(), 1) << s.label;
        messages.messages.clear();
        s.run();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{kOpenFailed}) << s.label;
        EXPECT_EQ(list(kBazi)->row_count(), 0) << s.label;
    }

    // The bad file is neither created nor removed. Owner read permission is added so its bytes can
    // be read back, whatever make left.
    EXPECT_EQ(fs::exists(other), existed);
    if (existed) {
        fs::permissions(other, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(test::file_bytes(other), bytes);
    }
    // The good file still has its one case.
    EXPECT_EQ(stored().size(), 1u);
}

// Five files: one never created, one made read-only, one of plain text, one with damaged row
// pages, and one whose cases table uses a text id.
INSTANTIATE_TEST_SUITE_P(
    Files, BadCaseFileUiTest,
    ::testing::Values(BadFile{"missing", [](const std::string&) {}},
                      BadFile{"read_only",
                              [](const std::string& p) {
                                  ASSERT_TRUE(create_case_file(p));
                                  fs::permissions(p, fs::perms::owner_read);
                              }},
                      BadFile{"garbage", [](const std::string& p) { test::write_bytes(p, "not a case file at all"); }},
                      BadFile{"damaged",
                              [](const std::string& p) {
                                  ASSERT_TRUE(create_case_file(p));
                                  // Names padded to 300 digits over 100 rows come to 30,000 bytes,
                                  // more than one page at SQLite's default page size of 4096,
                                  // before the first row page is damaged.
                                  ASSERT_TRUE(test::run_sql(
                                      p, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100)"
                                         " INSERT INTO cases (name) SELECT printf('%0300d', x) FROM n"));
                                  test::damage_first_page_of_rows(p);
                              }},
                      BadFile{"not_ours",
                              [](const std::string& p) {
                                  ASSERT_TRUE(test::run_sql(p, "CREATE TABLE cases (id TEXT PRIMARY KEY, name TEXT, sex TEXT,"
                                                               " birth_moment TEXT, calendar TEXT, leap_month TEXT)"));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Cases appended without an hour load as hour "0" and minute "0". A sex text other than 男 loads as
// female. The leap box is enabled only for lunar cases and checked only when the leap text is
// present.
TEST_F(CaseListsTest, LoadingWritesTheRowIntoThePanel) {
    struct Row {
        const char* label;
        CaseRecord record;
        std::vector<std::string> date;
        bool male, solar, leap_checked, leap_enabled;
    };
    const std::vector<Row> rows = {
        {"date alone", {"甲", "男", BirthMoment{1990, 5, 10}, "公历", ""}, {"1990", "5", "10", "0", "0"}, true, true, false,
         false},
        {"half past midnight", {"乙", "女", BirthMoment{1990, 5, 10, 0, 30}, "公历", ""}, {"1990", "5", "10", "0", "30"},
         false, true, false, false},
        {"whole hour", {"丙", "男", BirthMoment{1990, 5, 10, 12}, "公历", ""}, {"1990", "5", "10", "12", "0"}, true, true,
         false, false},
        {"lunar plain month", {"丁", "女", BirthMoment{1984, 10, 2, 8, 5}, "农历", ""}, {"1984", "10", "2", "8", "5"}, false,
         false, false, true},
        {"lunar leap month", {"戊", "男", BirthMoment{1990, 5, 1, 23, 59}, "农历", "闰月"}, {"1990", "5", "1", "23", "59"}, true,
         false, true, true},
        {"unknown sex text", {"己", "?", BirthMoment{2000, 1, 1}, "公历", ""}, {"2000", "1", "1", "0", "0"}, false, true, false,
         false},
    };
    for (const auto& r : rows) ASSERT_EQ(append_case(path, r.record), CaseResult::ok);
    for (const PanelNames* p : {&kBazi, &kZiwei}) {
        show_page(p->page);
        test::case_lists().refresh();
        ASSERT_EQ(list(*p)->row_count(), static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            // Start from the opposite of what the row holds.
            fill(*p, {{"1", "1", "1", "1", "1"}, !r.male, !r.solar, !r.leap_checked, "旧"});
            ui::set_enabled(p->leap, !r.leap_enabled);
            select(*p, static_cast<int>(i));
            p->load();
            EXPECT_EQ(panel_dates(*p), r.date) << r.label;
            EXPECT_EQ(ui::text_of(p->name), r.record.name) << r.label;
            EXPECT_EQ(ui::is_checked(p->male), r.male) << r.label;
            EXPECT_EQ(ui::is_checked(p->female), !r.male) << r.label;
            EXPECT_EQ(ui::is_checked(p->solar), r.solar) << r.label;
            EXPECT_EQ(ui::is_checked(p->lunar), !r.solar) << r.label;
            EXPECT_EQ(ui::is_checked(p->leap), r.leap_checked) << r.label;
            EXPECT_EQ(ui::find_control(p->leap)->isEnabled(), r.leap_enabled) << r.label;
        }
    }
    EXPECT_TRUE(messages.texts().empty());
}

// A loaded case shows its report from the top, like a cast of the panel.
TEST_F(CaseListsTest, ALoadedCaseShowsItsReportFromTheTop) {
    ASSERT_EQ(append_case(path, {"甲", "男", BirthMoment{1984, 6, 15, 0, 30}, "公历", ""}), CaseResult::ok);
    app.window->show();
    show_page(kBazi.page);
    test::case_lists().refresh();
    auto* report = ui::control<ui::RichTextBox>("超级编辑框");
    // Clicking 按钮1 fills the report, and scrolling to the bottom makes a load that left the scroll
    // position in place detectable.
    ui::control<QAbstractButton>("按钮1")->click();
    report->verticalScrollBar()->setValue(report->verticalScrollBar()->maximum());
    select(kBazi, 0);
    kBazi.load();
    test::expect_report_from_top("loaded case");
    EXPECT_TRUE(messages.texts().empty());
}

// A lunar, leap, female case saved on the Zi Wei page loads into the four-pillars panel. 选择框9, set
// beforehand, must stay checked.
TEST_F(CaseListsTest, ACaseSavedOnOnePageLoadsOnTheOther) {
    const PanelState s{{"1979", "12", "29", "22", "15"}, false, false, true, "跨页"};
    save(kZiwei, s);
    show_page(0);
    ui::set_checked("选择框9", true);
    fill(kBazi, {{"2000", "1", "1", "0", "0"}, true, true, false, "旧"});
    select(kBazi, 0);
    kBazi.load();
    EXPECT_EQ(panel_dates(kBazi), s.date);
    EXPECT_EQ(ui::text_of("编辑框4"), "跨页");
    EXPECT_TRUE(ui::is_checked("单选框女"));
    EXPECT_TRUE(ui::is_checked("选择框2"));
    EXPECT_TRUE(ui::is_checked("选择框3"));
    EXPECT_TRUE(ui::is_checked("选择框9"));  // the Zi hour option is the page's own

    // A solar case saved on the Zi Wei page is cast on the four-pillars page.
    save(kZiwei, {{"1966", "6", "6", "6", "6"}, true, true, false, "回程"});
    show_page(0);
    ui::control<ui::RichTextBox>("超级编辑框")->replace_all("");
    select(kBazi, 1);
    kBazi.load();
    EXPECT_EQ(panel_dates(kBazi), (std::vector<std::string>{"1966", "6", "6", "6", "6"}));
    EXPECT_FALSE(ui::text_of("超级编辑框").empty());
    // The same case also loads back on its own page.
    show_page(1);
    select(kZiwei, 1);
    kZiwei.load();
    EXPECT_EQ(panel_dates(kZiwei), (std::vector<std::string>{"1966", "6", "6", "6", "6"}));
    EXPECT_TRUE(ui::is_checked("单选框1"));
    EXPECT_FALSE(ui::is_checked("单选框2"));
    EXPECT_TRUE(ui::is_checked("选择框4"));
}

TEST_F(CaseListsTest, LunarCasesLoadAndCastWithTheirLeapFlag) {
    // 1990 has a leap fifth month, which the two saves below need.
    if (leap_month_of(1990) != 5) GTEST_SKIP() << "the lunar calendar is not available";
    // 1990 has a leap fifth month: the same numbers name two different days.
    save(kBazi, {{"1990", "5", "1", "8", "0"}, true, false, true, "闰五月"});
    save(kBazi, {{"1990", "5", "1", "8", "0"}, true, false, false, "五月"});
    ASSERT_TRUE(messages.texts().empty());

    std::string reports[2];
    // For each row the report is emptied, the case loaded, and the leap box checked only for the
    // first row. The two reports must differ.
    for (int row = 0; row < 2; ++row) {
        ui::control<ui::RichTextBox>("超级编辑框")->replace_all("");
        select(kBazi, row);
        kBazi.load();
        EXPECT_EQ(ui::is_checked("选择框3"), row == 0);
        reports[row] = ui::text_of("超级编辑框");
        EXPECT_FALSE(reports[row].empty());
    }
    EXPECT_NE(reports[0], reports[1]);

    show_page(1);
    std::optional<std::string> charts[2];
    // On the Zi Wei page the lunar box is checked and the leap box enabled for both rows; the leap
    // box is checked only for row 0, and the charts must differ.
    for (int row = 0; row < 2; ++row) {
        forget_zw_chart_text();
        select(kZiwei, row);
        kZiwei.load();
        EXPECT_TRUE(ui::is_checked("选择框5"));
        EXPECT_TRUE(ui::find_control("选择框6")->isEnabled());
        EXPECT_EQ(ui::is_checked("选择框6"), row == 0);
        charts[row] = zw_page().chart_text();
        EXPECT_TRUE(charts[row] && !charts[row]->empty());
    }
    EXPECT_NE(charts[0], charts[1]);
    EXPECT_TRUE(messages.texts().empty());
}

// The activated signal with no selected row must leave the panel exactly as fill left it.
TEST_F(CaseListsTest, ActivatingWithoutASelectedRowChangesNothing) {
    save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, "一"});
    fill(kBazi, {{"2011", "2", "3", "4", "5"}, false, false, true, "现有"});
    list(kBazi)->clearSelection();
    emit list(kBazi)->activated();
    EXPECT_EQ(panel_dates(kBazi), (std::vector<std::string>{"2011", "2", "3", "4", "5"}));
    EXPECT_EQ(ui::text_of("编辑框4"), "现有");
    EXPECT_TRUE(ui::is_checked("单选框女"));
    EXPECT_TRUE(ui::is_checked("选择框3"));
}

// The right_clicked signal alone must pop up the menu. It is hidden afterwards.
TEST_F(CaseListsTest, RightClickPopsUpTheCaseMenu) {
    auto* menu = ui::lookup_root()->findChild<QMenu*>(QStringLiteral("案例菜单"));
    ASSERT_NE(menu, nullptr);
    emit list(kBazi)->right_clicked();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// Column widths are checked exactly, except for widened columns, which must only be wider than
// laid out. No header is hidden and sorting is off, so row order stays file order.
TEST_F(CaseListsTest, ListsShowTheirColumnsInOrder) {
    // Widths as laid out; a column too narrow for its fixed texts (the birth
    // date; 闰月 at 20 pixels) is widened to them, never narrowed.
    struct Column { const char* title; int width; bool widened = false; };
    struct Row { const PanelNames* panel; std::vector<Column> columns; };
    const std::vector<Row> rows = {
        {&kBazi, {{"姓名", 60}, {"出生日期", 90, true}, {"性别", 40}, {"公农历", 40}, {"闰月", 40}, {"记录号", 10}}},
        {&kZiwei, {{"姓名", 60}, {"出生日期", 90, true}, {"性别", 50}, {"公农历", 50}, {"闰月", 20, true}, {"记录", 10}}},
    };
    for (const auto& r : rows) {
        ui::ListView* l = list(*r.panel);
        ASSERT_EQ(l->columnCount(), static_cast<int>(r.columns.size())) << r.panel->case_list;
        EXPECT_FALSE(l->isHeaderHidden()) << r.panel->case_list;
        EXPECT_FALSE(l->isSortingEnabled()) << r.panel->case_list;
        for (int c = 0; c < l->columnCount(); ++c) {
            EXPECT_EQ(ui::ss(l->headerItem()->text(c)), r.columns[static_cast<size_t>(c)].title) << r.panel->case_list << c;
            const Column& col = r.columns[static_cast<size_t>(c)];
            if (col.widened) {
                EXPECT_GT(l->columnWidth(c), col.width) << r.panel->case_list << c;
            } else {
                EXPECT_EQ(l->columnWidth(c), col.width) << r.panel->case_list << c;
            }
        }
    }
}

// A right button pressed on the list's viewport, as the user does it.
void right_press(ui::ListView* l, QPoint at) {
    // The press and release are sent straight to the viewport, synchronously, with the global
    // position mapped from the local one.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), l->viewport()->mapToGlobal(QPointF(at)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), l->viewport()->mapToGlobal(QPointF(at)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &release);
}

// The menu must be open with 删除 as its only action. It is hidden before the action is triggered,
// so the delete runs with the menu closed.
void choose_delete() {
    auto* menu = ui::lookup_root()->findChild<QMenu*>(QStringLiteral("案例菜单"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(ui::ss(actions[0]->text()), "删除");
    menu->hide();
    actions[0]->trigger();
}

TEST_F(CaseListsTest, RightClickAnywhereOnAListDeletesThroughTheMenu) {
    for (const char* n : {"一", "二", "三"}) save(kBazi, {{"1990", "5", "10", "12", "30"}, true, true, false, n});
    ui::ListView* l = list(kBazi);
    app.window->show();
    // The window is shown and pending events handled, so item rectangles and the viewport size are
    // real.
    test::AppWindow::drain_events();

    // On a row: that row is selected and is the one deleted.
    const QPoint second(20, l->visualItemRect(l->topLevelItem(1)).center().y());
    right_press(l, second);
    EXPECT_EQ(l->selected_row(), 1);
    choose_delete();
    EXPECT_EQ(column(kBazi, 0), (std::vector<std::string>{"一", "三"}));

    // Below the rows: the menu opens all the same, and 删除 acts on the row
    // selected after the click, or asks for one when none is.
    select(kBazi, 0);
    messages.messages.clear();
    right_press(l, QPoint(20, l->viewport()->height() - 5));
    // A click below the rows may clear the selection or keep row 0. The branch below accepts
    // either outcome and checks its result.
    const std::optional<int> selected = l->selected_row();
    choose_delete();
    if (!selected) {
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"请选择一条记录"});
        EXPECT_EQ(stored().size(), 2u);
    } else {
        EXPECT_EQ(selected, 0);
        EXPECT_EQ(column(kBazi, 0), std::vector<std::string>{"三"});
    }

    // With nothing selected it asks for a row and deletes nothing.
    l->clearSelection();
    messages.messages.clear();
    const size_t before = stored().size();
    // The same click below the rows, with nothing selected, must still open the menu, ask for a
    // row and delete nothing.
    right_press(l, QPoint(20, l->viewport()->height() - 5));
    choose_delete();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请选择一条记录"});
    EXPECT_EQ(stored().size(), before);
}

// Loading writes the birth data and the calendar boxes only: the Zi hour
// options, the city boxes and the Zi Wei page's own settings stay.
TEST_F(CaseListsTest, LoadingTouchesOnlyTheBirthDataAndIsRepeatable) {
    // One lunar, leap, female case saved on the Zi Wei page is loaded twice on each page.
    save(kZiwei, {{"1985", "7", "8", "23", "40"}, false, false, true, "两次"});
    struct Kept { const char* control; bool checked; };
    // These boxes and the three edits 编辑框1, 编辑框3 and 编辑框2 are set beforehand and must be unchanged
    // after the loads.
    const std::vector<Kept> kept_boxes = {{"选择框9", true}, {"选择框7", true}, {"选择框8", true},
                                          {"单选框5", true}, {"单选框3", false}};
    for (const PanelNames* p : {&kBazi, &kZiwei}) {
        show_page(p->page);
        for (const auto& k : kept_boxes) ui::set_checked(k.control, k.checked);
        ui::set_text("编辑框1", "1999");
        ui::set_text("编辑框3", "八字城");
        ui::set_text("编辑框2", "紫微城");
        std::vector<std::vector<std::string>> seen;
        // Both passes start from the same filled panel, so any difference between them would come
        // from the load itself.
        for (int pass = 0; pass < 2; ++pass) {
            fill(*p, {{"2011", "2", "3", "4", "5"}, true, true, false, "旧"});
            select(*p, 0);
            p->load();
            std::vector<std::string> shown = panel_dates(*p);
            shown.push_back(ui::text_of(p->name));
            for (const char* box : {p->male, p->female, p->solar, p->lunar, p->leap})
                shown.push_back(ui::is_checked(box) ? "on" : "off");
            seen.push_back(shown);
        }
        EXPECT_EQ(seen[0], seen[1]) << p->case_list;
        // Male off, female on, solar off, lunar on, leap on: the saved case, whatever page loads
        // it.
        EXPECT_EQ(seen[0], (std::vector<std::string>{"1985", "7", "8", "23", "40", "两次", "off", "on", "off", "on",
                                                     "on"}))
            << p->case_list;
        for (const auto& k : kept_boxes) EXPECT_EQ(ui::is_checked(k.control), k.checked) << p->case_list << k.control;
        EXPECT_EQ(ui::text_of("编辑框1"), "1999") << p->case_list;
        EXPECT_EQ(ui::text_of("编辑框3"), "八字城") << p->case_list;
        EXPECT_EQ(ui::text_of("编辑框2"), "紫微城") << p->case_list;
    }
}

TEST_F(CaseListsTest, TheSameCaseCastsByThePagesZiHourOption) {
    // 23:30 falls in the late Zi hour: with the early/late option the day
    // pillar stays that of the day, without it the next day's is taken.
    save(kBazi, {{"1990", "5", "10", "23", "30"}, true, true, false, "子时"});
    auto* report = ui::control<ui::RichTextBox>("超级编辑框");
    std::string reports[3];
    // The first two loads, both with the option off, must give the same report, which shows a load
    // is repeatable. The third, with the option on, must give a different one.
    const bool option[3] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        ui::set_checked("选择框9", option[i]);
        report->replace_all("");
        select(kBazi, 0);
        kBazi.load();
        reports[i] = ui::text_of("超级编辑框");
        EXPECT_FALSE(reports[i].empty());
    }
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_NE(reports[0], reports[2]);
}

}  // namespace
}  // namespace qv
