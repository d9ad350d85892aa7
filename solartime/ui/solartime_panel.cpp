#include "solartime/ui/solartime_panel.h"
namespace qv {
void on_bazi_city_changed() {}
void on_zw_city_changed() {}
void on_bazi_calibrate_clicked() {}
void on_zw_calibrate_clicked() {}
}  // namespace qv
