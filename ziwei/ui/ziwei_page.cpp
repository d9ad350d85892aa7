#include "ziwei/ui/ziwei_page.h"

#include "ziwei/ui/chart_view.h"

namespace qv {
void on_cast_clicked() {}
void on_solar_checked() {}
void on_lunar_checked() {}
bool recast_chart() { return false; }
}  // namespace qv
