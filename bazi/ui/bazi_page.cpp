#include "bazi/ui/bazi_page.h"
namespace qv {
void cast_four_pillars() {}
void on_bazi_solar_checked() {}
void on_bazi_lunar_checked() {}
}  // namespace qv
