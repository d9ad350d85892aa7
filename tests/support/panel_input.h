#pragma once
// Typing a birth date and time into a birth panel, as the user would.
#include <string>

#include "platform/ui/birth_panel.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"

namespace qv::test {

inline void type_birth_date(const BirthPanelControls& panel, const std::string& year, const std::string& month,
                            const std::string& day, const std::string& hour, const std::string& minute) {
    const std::string texts[5] = {year, month, day, hour, minute};
    for (size_t i = 0; i < 5; ++i) ui::set_text(panel.date[i], texts[i]);
}

}  // namespace qv::test
