#pragma once
#include <QMenu>

namespace qv::ui {
// Shows the menu at the mouse position moved 3 pixels right and down; it
// does not block, so choosing an item raises its click from the event loop.
void popup_menu(QMenu* menu);
}  // namespace qv::ui
