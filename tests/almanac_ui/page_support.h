#pragma once
// The almanac page alone, on a page widget of its own as the window lays it
// out, with a clock and a day table of the test's own, driven as a user
// would. The page widget stands in for the window whose controls the tests
// reach by their layout names.
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "almanac/core/almanac_tables.h"
#include "almanac/ui/almanac_page.h"
#include "platform/core/calendar.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lunar_date_box.h"
#include "tests/support/app_window.h"
#include "tests/support/day_table_cell.h"
#include "tests/support/message_capture.h"

namespace qv::test {

class AlmanacPage : public ::testing::Test {
protected:
    AlmanacPage()
        : widget(std::make_unique<QWidget>()),
          page(*new qv::AlmanacPage(widget.get(), [this] { return clock; }, table, log.sink())) {
        widget->resize(904, 688);
        ui::set_lookup_root(widget.get());
        page.show_date(clock);  // as the window's creation leaves the box
        AppWindow::drain_events();
        QObject::connect(box(), &ui::LunarDateBox::date_changed, [this] { ++date_changes; });
    }
    ~AlmanacPage() override { ui::set_lookup_root(nullptr); }

    // The day table the page reads, a copy of the program's own for a test
    // to plant its own texts in.
    DayAlmanac& planted_table() { return table; }

    static ui::LunarDateBox* box() { return ui::control<ui::LunarDateBox>("农历日期框1"); }
    static ui::GridControl* grid(const char* name = "高级表格2") { return ui::control<ui::GridControl>(name); }

    // Chooses a date as the date box would and lets the posted refresh run.
    void choose(int y, int m, int d) {
        box()->set_date(y, m, d);
        AppWindow::drain_events();
    }
    DateParts chosen() const { return split(box()->date()); }

    // What choosing the page's tab does.
    void enter_page() {
        page.enter();
        AppWindow::drain_events();
    }

    // The date behind a cell of the month grid, columns counted from 1.
    std::optional<DateTime> grid_date(int row, int col) const { return page.grid_date(row, col - 1); }

    // A left click (press and release) at a point of a widget, in its own
    // coordinates.
    static void click_at(QWidget* w, QPointF at) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    // A left click on a cell of the month grid.
    static void click_cell(int row, int col) {
        ui::GridControl* g = grid();
        click_at(g->viewport(), g->cell_rect(row, col).center());
    }
    static void tick(const char* box_name) {
        ui::control<QAbstractButton>(box_name)->click();
        AppWindow::drain_events();
    }
    static void choose_activity(const char* activity) {
        auto* c = ui::control<QComboBox>("组合框1");
        int i = c->findText(QString::fromUtf8(activity));
        ASSERT_GE(i, 0) << activity;
        c->setCurrentIndex(i);
        emit c->activated(i);
        AppWindow::drain_events();
    }

    // What the page said.
    MessageLog log;
    // The time the page's clock shows.
    DateTime clock = join(2025, 3, 15, 12, 0, 0);
    DayAlmanac table = day_almanac();
    std::unique_ptr<QWidget> widget;
    qv::AlmanacPage& page;
    int date_changes = 0;
};

}  // namespace qv::test
