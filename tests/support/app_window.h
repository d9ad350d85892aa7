#pragma once
// The real main window for widget tests: globals created, every control
// built (the browser left out), optionally the created event run. Message
// boxes are recorded by the test main's sink unless a test captures them.
#include <QApplication>
#include <QWidget>

#include "app/ui/globals.h"
#include "app/ui/main_window.h"
#include "platform/ui/controls.h"

namespace qv::test {

class AppWindow {
public:
    explicit AppWindow(bool run_created_event = true) {
        init_globals();
        window = create_main_window(WindowOptions{.browser = false});
        if (run_created_event) on_window_created();
    }
    ~AppWindow() {
        delete window;
        ui::set_main_window(nullptr);
        release_globals();
    }
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // Runs what the event loop has queued (posted date changes and the like).
    static void drain_events() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QWidget* window = nullptr;
};

}  // namespace qv::test
