#pragma once
// The program's browser: made by the browser module beside the program,
// which is loaded the first time a browser is asked for.
#include "platform/ui/browser.h"

class QWidget;

namespace qv {

// A browser on `parent` from the module; none (and a warning on the error
// output) when the module cannot be loaded.
ui::Browser* make_browser_from_module(QWidget* parent);

}  // namespace qv
