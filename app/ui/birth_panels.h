#pragma once
class QWidget;
namespace qv {
// The four-pillars panel 分组框4 and the Zi Wei panel 分组框1 in their
// design state, with their events bound to the named handlers.
void build_bazi_birth_panel(QWidget* page);
void build_zw_birth_panel(QWidget* page);
}  // namespace qv
