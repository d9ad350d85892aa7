// The browser as a module of its own, which the program loads once its
// window is on the screen: the browser engine's libraries, the largest the
// program uses, then stay out of its start.
#include <QtGlobal>

#include "platform/web/web_browser.h"

extern "C" Q_DECL_EXPORT qv::ui::Browser* qorvel_make_browser(QWidget* parent) {
    return qv::ui::make_web_browser(parent);
}
