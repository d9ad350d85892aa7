#pragma once
class QWidget;
namespace qv {
// Places the almanac page's controls (the date box 农历日期框1 among them).
void build_almanac_page(QWidget* page);
void setup_almanac_tab();
void on_almanac_date_changed();
}  // namespace qv
