#pragma once
// The real main window with the almanac page, driven as a user would.
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

#include "almanac/core/almanac_page_state.h"
#include "almanac/core/almanac_tables.h"
#include "almanac/ui/almanac_page.h"
#include "platform/core/calendar.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lunar_date_box.h"
#include "tests/support/app_window.h"
#include "tests/support/day_table_cell.h"

namespace qv::test {

class AlmanacPage : public ::testing::Test {
protected:
    AlmanacPage() {
        app = std::make_unique<AppWindow>();
        AppWindow::drain_events();
        QObject::connect(box(), &ui::LunarDateBox::dateChanged, [this] { ++date_changes; });
    }
    ~AlmanacPage() override {
        set_almanac_clock(nullptr);
        set_almanac_day_table(nullptr);
    }

    // A copy of the day table that the page reads from now on, for a test
    // to plant its own texts in.
    DayAlmanac& planted_table() {
        if (!planted) {
            planted = std::make_unique<DayAlmanac>(day_almanac());
            set_almanac_day_table(planted.get());
        }
        return *planted;
    }

    static ui::LunarDateBox* box() { return ui::control<ui::LunarDateBox>("农历日期框1"); }
    static ui::GridControl* grid(const char* name = "高级表格2") { return ui::control<ui::GridControl>(name); }

    // Chooses a date as the date box would and lets the posted refresh run.
    void choose(int y, int m, int d) {
        box()->set_date(y, m, d);
        AppWindow::drain_events();
    }
    DateParts chosen() const { return split(box()->date()); }

    void enter_page() {
        ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(2);
        AppWindow::drain_events();
    }

    // A left click (press and release) on a cell of the month grid.
    static void click_cell(int row, int col) {
        ui::GridControl* g = grid();
        QPointF at = g->cell_rect(row, col).center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &e);
        }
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

    std::unique_ptr<AppWindow> app;
    std::unique_ptr<DayAlmanac> planted;
    int date_changes = 0;
};

}  // namespace qv::test
