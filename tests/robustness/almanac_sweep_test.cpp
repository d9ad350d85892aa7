// The almanac page driven with random dates, month steps, grid clicks and
// filters, with tab changes between them.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabWidget>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "almanac/ui/almanac_page.h"
#include "app/ui/main_window.h"
#include "platform/core/datetime.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lunar_date_box.h"
#include "tests/robustness/sweep.h"

namespace qv::test {
namespace {

// Both helpers look their control up by name on every call rather than keeping a pointer.
ui::LunarDateBox* date_box() { return ui::control<ui::LunarDateBox>("农历日期框1"); }
ui::GridControl* month_grid() { return ui::control<ui::GridControl>("高级表格2"); }

// The time the sweep's clock shows, set up before the window that reads it.
struct SweepClock {
    // The lambda that AlmanacSweep passes to Sweep reads this value each time it is called, so the
    // actions and the edge test can move the clock by assigning to it.
    double clock = 45000.5;
};

// SweepClock is listed before Sweep because bases are built in declaration order, so clock already
// holds its value when Sweep's constructor receives the lambda that reads it.
class AlmanacSweep : protected SweepClock, public Sweep {
protected:
    // A clock of the sweep's own, so the hour table does not follow the time of the run.
    AlmanacSweep() : Sweep(17530101, [this] { return DateTime{clock}; }) {
        // Every test starts on tab 2, the tab that the tab-change action favours, and pending
        // events are drained so the switch has settled before the first action.
        ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(2);
        AppWindow::drain_events();
    }
    // This dereferences what almanac() returns, so the main window must have an almanac page for
    // the whole test.
    static AlmanacPage& page() { return *test::main_window().almanac(); }

    // The box always shows a day of its range.
    void check_date() {
        const DateParts d = split(date_box()->date());
        // Packs the date as yyyymmdd so that one integer comparison orders dates; for example,
        // 1901-02-19 becomes 19010219. This works because month and day each stay below 100.
        const int key = d.year * 10000 + d.month * 100 + d.day;
        EXPECT_GE(key, 19010219);
        EXPECT_LE(key, 20481231);
    }

    // The press and the release go to the viewport at the cell's centre. The press reports the
    // left button as held, but the release reports no button, because the buttons field describes
    // the state after the event. The note records the cell so a failing run can be replayed.
    void click_cell(int row, int col) {
        ui::GridControl* g = month_grid();
        const QPointF at = g->cell_rect(row, col).center();
        note("  cell " + std::to_string(row) + "," + std::to_string(col));
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &e);
        }
    }

    // Half the time this returns one of the listed values: not-a-number, the infinities, huge
    // magnitudes, zero, a negative value, the range constants and a value just past the maximum.
    // Otherwise it returns a whole number in [-800000, 3200000] plus 0.25, so the value always has
    // a fractional part.
    double odd_date_value() {
        const std::vector<double> v = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(), 1e300, -1e300, 0.0, -1.0,
                                       kMinDateTime, kMaxDateTime, kMaxDateTime + 0.999, 2958465.5, -693593.0};
        return text.chance(0.5) ? text.pick(v) : text.between(-800000, 3200000) + 0.25;
    }

    std::vector<Action> actions() {
        return {
            {"writes a date", 8, [this] {
                 // 80% of the years fall near the valid range and the rest go far outside it.
                 // Months and days each run one step past both valid bounds.
                 const int y = text.chance(0.8) ? text.between(1899, 2050) : text.between(-5000, 1000000);
                 const int m = text.between(-1, 14), d = text.between(-1, 32);
                 note("  date " + std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d));
                 date_box()->set_date(y, m, d);
             }},
            {"writes a date value", 3, [this] {
                 const double v = odd_date_value();
                 note("  date value " + std::to_string(v));
                 date_box()->set_date(DateTime{v});
             }},
            {"edge of the range", 3, [this] {
                 const bool first = text.chance(0.5);
                 // This picks 1901-02-19..28 or 2048-12-01..31, so the first branch never goes
                 // below 19 February, the lowest key that check_date accepts.
                 date_box()->set_date(first ? 1901 : 2048, first ? 2 : 12, first ? text.between(19, 28) : text.between(1, 31));
             }},
            {"previous month", 6, [] { page().previous_month(); }},
            {"next month", 6, [] { page().next_month(); }},
            {"clicks a month button", 3, [this] {
                 // Clicks one of the two named buttons with equal chance, so that path goes
                 // through the button's own signal rather than a direct call.
                 ui::control<QAbstractButton>(text.chance(0.5) ? "按钮3" : "按钮7")->click();
             }},
            {"clicks a grid cell", 8, [this] { click_cell(text.between(0, 6), text.between(0, 6)); }},
            {"grid mouse up", 2, [this] { page().on_month_grid_mouse_up(text.between(-5, 400), text.between(-5, 400), text.between(0, 7)); }},
            {"selects the grid day", 2, [] { page().select_month_grid_day(); }},
            {"star filter", 4, [this] {
                 // The box state is set first and then the handler is called directly, so the
                 // handler runs with the box both ticked and unticked.
                 tick("选择框10", text.chance(0.5));
                 page().on_star_filter_clicked();
             }},
            {"activity filter", 4, [this] {
                 tick("选择框11", text.chance(0.5));
                 page().on_activity_filter_clicked();
             }},
            {"clicks a filter box", 3, [this] {
                 ui::control<QAbstractButton>(text.chance(0.5) ? "选择框10" : "选择框11")->click();
             }},
            {"chooses an activity", 4, [this] {
                 auto* c = ui::control<QComboBox>("组合框1");
                 // Picks an index within the box's current item count.
                 const int i = text.between(0, c->count() - 1);
                 note("  activity " + std::to_string(i));
                 c->setCurrentIndex(i);
                 // setCurrentIndex does not emit activated, because Qt emits that signal only for
                 // user choices, so it is emitted by hand to reach whatever is connected to it.
                 emit c->activated(i);
             }},
            {"activity handler", 1, [] { page().on_activity_selected(); }},
            {"applies the filters", 2, [] { page().apply_day_filters(); }},
            {"date changed handler", 2, [] { page().refresh(); }},
            {"shows the day view", 1, [] { page().show_day_view(); }},
            {"highlight", 1, [] { page().update_month_grid_highlight(); }},
            {"moves the clock", 2, [this] {
                 // Whole days from 1 to 60000 plus a whole number of minutes as a fraction of a
                 // day; for example, 720 minutes adds 720/1440 = 0.5.
                 clock = text.between(1, 60000) + text.between(0, 1439) / 1440.0;
                 note("  clock " + std::to_string(clock));
             }},
            {"changes tab", 3, [this] {
                 // Tab 2 is chosen directly 60% of the time; the other 40% draw any tab from 0 to
                 // 3, which can also be 2.
                 const int t = text.chance(0.6) ? 2 : text.between(0, 3);
                 note("  tab " + std::to_string(t));
                 ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(t);
             }},
            {"paints the page", 1, [] {
                 auto* tabs = ui::control<QTabWidget>("高级选择夹1");
                 // grab() renders the current tab into a pixmap, and a null pixmap fails the test.
                 EXPECT_FALSE(tabs->currentWidget()->grab().isNull());
             }},
            {"sets up the page", 1, [] { page().setup(); }},
        };
    }
};

TEST_F(AlmanacSweep, AnyDateClickAndFilterKeepsThePageWhole) {
    std::vector<Action> a = actions();
    // Each action's run is wrapped so that check_date follows every step. The old run is copied
    // into inner first, so the new lambda calls the old body rather than itself.
    for (Action& x : a) {
        auto inner = x.run;
        x.run = [this, inner] {
            inner();
            check_date();
        };
    }
    // The wrapped list is handed to run with a step count of 1200.
    run(a, 1200);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The first and last days of the range at every hour of the clock, with both
// filters on: the hour table and the filters reach past the range there.
TEST_F(AlmanacSweep, TheEdgesOfTheRangeAtEveryHour) {
    // Both filters are on for every day and hour, so the filters take part in each step.
    ui::set_checked("选择框10", true);
    ui::set_checked("选择框11", true);
    struct Day { int y, m, d; };
    // The two ends that check_date accepts, 1901-02-19 and 2048-12-31, each with a neighbouring
    // day, plus 1901-03-01.
    for (const Day& day : {Day{1901, 2, 19}, Day{1901, 2, 20}, Day{1901, 3, 1}, Day{2048, 12, 30}, Day{2048, 12, 31}}) {
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE(std::to_string(day.y) + "-" + std::to_string(day.m) + "-" + std::to_string(day.d) + " " +
                         std::to_string(hour) + "h");
            // One clock value per hour, offset by half a minute: for example, hour 6 gives 45000 +
            // 0.25 + 0.000347. The half minute keeps the clock off the exact hour boundary.
            clock = 45000.0 + hour / 24.0 + 0.5 / 1440.0;
            // The message count is taken before the steps, so only messages raised for this day
            // and hour become failures.
            const size_t before = capture.messages.size();
            EXPECT_TRUE(date_box()->set_date(day.y, day.m, day.d));
            EXPECT_NO_THROW(AppWindow::drain_events());
            // Stepping forward and then back crosses the month boundary at each end of the range
            // and returns.
            EXPECT_NO_THROW(page().next_month());
            EXPECT_NO_THROW(page().previous_month());
            EXPECT_NO_THROW(AppWindow::drain_events());
            // Rows 1 to 6 in column hour % 7, so across the 24 hours every column is clicked.
            for (int r = 1; r <= 6; ++r) click_cell(r, hour % 7);
            EXPECT_NO_THROW(AppWindow::drain_events());
            // Each new captured message fails the test and carries its text.
            for (size_t i = before; i < capture.messages.size(); ++i) ADD_FAILURE() << capture.messages[i].text;
            check_date();
        }
    }
}

}  // namespace
}  // namespace qv::test
