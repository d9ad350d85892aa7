#pragma once
#include "bazi/ui/bazi_page.h"
#include "ziwei/ui/ziwei_page.h"

class QWidget;
namespace qv {
// The four-pillars panel 分组框4 in its design state, with its city and
// calibration bound to their handlers, for the page to take over.
BaziPanel build_bazi_birth_panel(QWidget* page);
// The Zi Wei panel 分组框1 in its design state, for the page to take over.
ZiweiPanel build_zw_birth_panel(QWidget* page);
}  // namespace qv
