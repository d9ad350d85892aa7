#pragma once
#include "platform/ui/birth_panel.h"

class QWidget;

namespace qv {

struct WindowOptions {
    // The embedded browser starts a helper process; widget tests of other
    // pages leave it out and get a plain stand-in of the same name.
    bool browser = true;
};

// Builds the main window with every control, hidden, and registers it as
// the window that handlers look their controls up in.
QWidget* create_main_window(const WindowOptions& options = {});

void on_window_created();
void on_tab_changed();

inline constexpr const char* kWindowCaption = "Qorvel排盘择日专业版 V1.1";

}  // namespace qv
