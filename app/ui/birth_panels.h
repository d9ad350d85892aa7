#pragma once
#include "ziwei/ui/ziwei_page.h"

class QAbstractButton;
class QWidget;
namespace qv {
// The four-pillars panel 分组框4 in its design state, with its events bound
// to the named handlers; its 保存 button is returned for the case list.
QAbstractButton* build_bazi_birth_panel(QWidget* page);
// The Zi Wei panel 分组框1 in its design state, for the page to take over.
ZiweiPanel build_zw_birth_panel(QWidget* page);
}  // namespace qv
