#include "ziwei/ui/ziwei_page.h"
namespace qv {
void on_cast_clicked() {}
void on_solar_checked() {}
void on_lunar_checked() {}
}  // namespace qv
