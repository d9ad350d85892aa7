#include "platform/ui/birth_panel.h"

#include "platform/ui/controls.h"

namespace qv {

void show_solar_calendar(const BirthPanelControls& panel) {
    ui::set_checked(panel.solar, true);
    ui::set_checked(panel.lunar, false);
    ui::set_checked(panel.leap, false);
    ui::set_enabled(panel.leap, false);
}

void show_lunar_calendar(const BirthPanelControls& panel) {
    ui::set_checked(panel.lunar, true);
    ui::set_checked(panel.solar, false);
    ui::set_enabled(panel.leap, true);
}

}  // namespace qv
