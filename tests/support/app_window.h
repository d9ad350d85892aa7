#pragma once
// The real main window for widget tests: every control built (the browser
// left out), optionally the created event run. Message boxes are recorded by
// the test main's sink unless a test captures them.
#include <QApplication>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/ui/main_window.h"
#include "cases/ui/case_lists.h"
#include "platform/ui/birth_panel.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "solartime/ui/solartime_panel.h"

namespace qv::test {

class AppWindow {
public:
    // `case_file`: the case file the case lists work on; empty, the one
    // beside the program. `clock`: the almanac page's; empty, the current
    // time.
    explicit AppWindow(bool run_created_event = true, const std::string& case_file = {},
                       std::function<DateTime()> clock = {}) {
        window = create_main_window(WindowOptions{.browser = false, .case_file = case_file, .clock = std::move(clock)});
        ui::set_lookup_root(window);
        if (run_created_event) window->start();
    }
    ~AppWindow() {
        delete window;
        ui::set_lookup_root(nullptr);
    }
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // Runs what the event loop has queued (posted date changes and the like).
    static void drain_events() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    MainWindow* window = nullptr;
};

// The window the test reaches its controls in, as the main window it is.
inline MainWindow& main_window() {
    auto* w = qobject_cast<MainWindow*>(ui::lookup_root());
    if (!w) throw std::logic_error("no main window to reach");
    return *w;
}

// The case lists of the window built last, and the list of one panel's page.
inline CaseLists& case_lists() { return *main_window().caseLists(); }
// The city calibrations of the window built last.
inline CityCalibrations& city_calibrations() { return *main_window().cities(); }
inline CaseList& case_list_on(const BirthPanelControls& panel) {
    return *ui::control<ui::ListView>(panel.case_list)->findChild<CaseList*>();
}

}  // namespace qv::test
