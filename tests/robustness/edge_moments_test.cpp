// Birth moments at the edges of the calendar's range, through every handler
// of both panels: a random sweep seldom lands on them.
#include <QTabWidget>

#include <string>
#include <vector>

#include "bazi/ui/bazi_page.h"
#include "cases/ui/case_lists.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/list_view.h"
#include "solartime/ui/solartime_panel.h"
#include "tests/robustness/sweep.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv::test {
namespace {

// One birth moment as typed into a panel: five texts in the order year, month, day, hour, minute.
// `lunar` chooses the calendar the panel shows, and `leap` is the state written into its leap box.
struct Edge {
    const char* name;
    const char* date[5];
    bool lunar;
    bool leap;
};

// The entries sit on, just before and just after the ends their names give: 1901-02-19 is the
// first day and 2049-01-01 is the day after the last. The list also holds texts that no panel
// should accept, such as hour 24, minute 60, negative parts and 1e308. The last entry turns on
// both the lunar and the leap flags.
const std::vector<Edge> kEdges = {
    {"first day at midnight", {"1901", "2", "19", "0", "0"}, false, false},
    {"first day at the late zi hour", {"1901", "2", "19", "23", "30"}, false, false},
    {"the minute before the first day", {"1901", "2", "18", "23", "59"}, false, false},
    {"start of 1901", {"1901", "1", "1", "0", "0"}, false, false},
    {"spring start 1901", {"1901", "2", "4", "12", "0"}, false, false},
    {"last day at the late zi hour", {"2048", "12", "31", "23", "59"}, false, false},
    {"last day at noon", {"2048", "12", "31", "12", "0"}, false, false},
    {"winter solstice 2048", {"2048", "12", "21", "8", "0"}, false, false},
    {"the day after the last", {"2049", "1", "1", "0", "0"}, false, false},
    {"hour 24 and minute 60 of the last day", {"2048", "12", "31", "24", "60"}, false, false},
    {"lunar new year 1901", {"1901", "1", "1", "0", "0"}, true, false},
    {"lunar year before the range", {"1900", "12", "30", "23", "0"}, true, false},
    {"lunar 2048 eleventh month end", {"2048", "11", "30", "23", "30"}, true, false},
    {"lunar 2048 twelfth month", {"2048", "12", "1", "0", "0"}, true, false},
    {"lunar 2048 last day", {"2048", "12", "29", "23", "59"}, true, false},
    {"lunar 2049", {"2049", "1", "1", "0", "0"}, true, false},
    {"lunar leap flag off a leap year", {"2047", "5", "30", "12", "0"}, true, true},
    {"lunar day 30 of a short month", {"1901", "2", "30", "12", "0"}, true, false},
    {"year 100", {"100", "1", "1", "0", "0"}, false, false},
    {"year 9999", {"9999", "12", "31", "23", "59"}, false, false},
    {"year 10000", {"10000", "1", "1", "0", "0"}, false, false},
    {"every part negative", {"-1", "-1", "-1", "-1", "-1"}, false, false},
    {"every part huge", {"1e308", "1e308", "1e308", "1e308", "1e308"}, false, false},
    {"every part minus huge", {"-1e308", "-1e308", "-1e308", "-1e308", "-1e308"}, true, true},
};

// Every edge moment is calibrated once in each of these cities, on both pages.
const std::vector<const char*> kCities = {"乌鲁木齐", "台北", "北京"};
// Texts typed into the flow box before Return is pressed: a fraction, small years, the two years
// around the range's end, and 1e309, which a double cannot hold.
const std::vector<std::string> kFlowEntries = {"0.5", "1", "122", "2048", "2049", "1e309"};

// Uses the Sweep fixture for its window, its case file and its message capture, but calls no
// random actions.
class EdgeMoments : public Sweep {
protected:
    EdgeMoments() : Sweep(1) {}

    // Finds the panel widget by comparing the address of `p` with kBaziPanelControls, so any other
    // controls are treated as the ziwei panel. The texts go in first; then the calendar is
    // switched, and the leap box is set last.
    static void fill(const BirthPanelControls& p, const Edge& e) {
        for (size_t i = 0; i < 5; ++i) ui::set_text(p.date[i], e.date[i]);
        BirthPanel* panel = &p == &kBaziPanelControls ? test::main_window().bazi()->panel()
                                                      : test::main_window().ziwei()->panel();
        if (e.lunar) panel->showLunar();
        else panel->showSolar();
        ui::set_checked(p.leap, e.leap);
    }

    // Runs one handler; nothing escapes and every message says something.
    ZiweiPage& zw() { return *test::main_window().ziwei(); }
    // Applies the same checks as Sweep::run to a single named handler. Unlike run, it does not
    // stop at a failure and keeps no history, so every later handler still runs.
    void call(const std::string& what, const std::function<void()>& f) {
        const size_t before = capture.messages.size();
        EXPECT_NO_THROW(f()) << what;
        EXPECT_NO_THROW(AppWindow::drain_events()) << what;
        for (size_t i = before; i < capture.messages.size(); ++i) {
            EXPECT_FALSE(capture.messages[i].text.empty()) << what;
            EXPECT_FALSE(is_fault_report(capture.messages[i].text)) << capture.messages[i].text << " in " << what;
        }
    }
};

TEST_F(EdgeMoments, EveryHandlerAnswersAtTheEdgesOfTheRange) {
    for (const Edge& e : kEdges) {
        SCOPED_TRACE(e.name);
        // Both ways of the 子 hour and both sexes for the casts; the chart
        // views, saves and calibrations once.
        for (int variant = 0; variant < 4; ++variant) {
            // Bit 0 of `variant` turns on the split 子 hour and bit 1 chooses female. For example,
            // variant 3 is female with the split hour.
            const bool split_zi = variant & 1, female = variant & 2;
            // The same setting goes into the matching boxes on both pages.
            ui::set_checked("选择框7", split_zi);
            ui::set_checked("选择框9", split_zi);
            ui::set_checked("单选框女", female);
            ui::set_checked("单选框男", !female);
            ui::set_checked("单选框2", female);
            ui::set_checked("单选框1", !female);
            // The bazi panel is refilled before every cast, so each variant starts from the edge's
            // own texts.
            fill(kBaziPanelControls, e);
            call("four pillars " + std::to_string(variant), [] { test::main_window().bazi()->cast(); });
            // Variants 0 and 3 between them give each box both of its states with only two chart
            // casts.
            if (variant == 0 || variant == 3) {
                fill(kZiweiPanelControls, e);
                call("chart " + std::to_string(variant), [this] { zw().cast(); });
            }
        }
        // Acts on the chart from variant 3, the last chart cast.
        call("palace", [this] { zw().press_palace(13); });
        for (const std::string& f : kFlowEntries) {
            ui::set_text("编辑框1", f);
            call("flow entry " + f, [this] { zw().flow_key(Qt::Key_Return); });
        }
        // Runs after the last flow entry, 1e309.
        call("next flow year", [this] { zw().step_flow(1); });
        // Each edge saves one case on each page. These cases are the rows loaded back at the end
        // of the test.
        call("bazi save", [] { test::case_list_on(kBaziPanelControls).save(); });
        call("ziwei save", [] { test::case_list_on(kZiweiPanelControls).save(); });
        for (const char* city : kCities) {
            // Refills both panels for each city, so a calibration starts from the edge's texts and
            // not from whatever the previous city left behind.
            fill(kBaziPanelControls, e);
            fill(kZiweiPanelControls, e);
            ui::set_text("编辑框3", city);
            ui::set_text("编辑框2", city);
            call(std::string("bazi calibration in ") + city,
                 [] { emit test::main_window().bazi()->panel()->calibrateRequested(); });
            // Casts from whatever the calibration left in the bazi panel.
            call("four pillars after calibration", [] { test::main_window().bazi()->cast(); });
            call(std::string("ziwei calibration in ") + city, 
                 [] { emit test::main_window().ziwei()->panel()->calibrateRequested(); });
        }
    }
    // The saved cases load back (a chart costs more than a report: a sample of them).
    for (int page = 0; page < 2; ++page) {
        // Switches the tab and drains the event loop before the list is read.
        ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(page);
        AppWindow::drain_events();
        auto* list = ui::control<ui::ListView>(page == 0 ? "超级列表框1" : "超级列表框2");
        // Page 0 loads every row. Page 1 loads rows 1, 4, 7 and so on.
        for (int r = page; r < list->row_count(); r += page == 0 ? 1 : 3) {
            // Clears the selection so that only row r is selected when load_selected runs.
            list->clearSelection();
            list->topLevelItem(r)->setSelected(true);
            call("load row " + std::to_string(r),
                 [page] { test::case_list_on(page == 0 ? kBaziPanelControls : kZiweiPanelControls).load_selected(); });
        }
    }
}

}  // namespace
}  // namespace qv::test
