#pragma once
// The two birth panels as the layout places them on their pages.
#include "ziwei/ui/ziwei_page.h"

class QWidget;
namespace qv {
class BirthPanel;
// The four-pillars panel 分组框4 in its design state.
BirthPanel* build_bazi_birth_panel(QWidget* page);
// The Zi Wei panel 分组框1 in its design state, with the page's own flow
// entry and detail choice built into it.
struct ZiweiBirthPanel {
    BirthPanel* panel = nullptr;
    ZiweiPanelExtras extras;
};
ZiweiBirthPanel build_zw_birth_panel(QWidget* page);
}  // namespace qv
