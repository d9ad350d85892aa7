#include "platform/ui/birth_panel.h"

#include "platform/ui/controls.h"

namespace qv {

BirthTexts read_birth_texts(const BirthPanelControls& panel) {
    BirthTexts t;
    t.year = ui::text_of(panel.date[0]);
    t.month = ui::text_of(panel.date[1]);
    t.day = ui::text_of(panel.date[2]);
    t.hour = ui::text_of(panel.date[3]);
    t.minute = ui::text_of(panel.date[4]);
    t.solar = ui::is_checked(panel.solar);
    t.leap = ui::is_checked(panel.leap);
    return t;
}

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
