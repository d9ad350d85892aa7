#include "platform/ui/popup_menu.h"

#include <QCursor>

namespace qv::ui {
void popup_menu(QMenu* menu) { menu->popup(QCursor::pos() + QPoint(3, 3)); }
}  // namespace qv::ui
