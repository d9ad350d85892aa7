#include "ziwei/ui/ziwei_page.h"
namespace qv {
void build_ziwei_chart_area(QWidget*, QWidget*) {}
void on_cast_clicked() {}
void on_solar_checked() {}
void on_lunar_checked() {}
void on_flow_entry_key(int, int) {}
void on_flow_prev_clicked() {}
void on_flow_next_clicked() {}
}  // namespace qv
