// Placeholder until the astronomical calendar lands: every operation answers
// "outside the range" so no caller mistakes it for a real calendar.
#include "platform/core/calendar.h"

namespace qv {
bool lunar_to_solar(const LunarDate&, DateTime&) { return false; }
bool solar_to_lunar(DateTime, LunarDate&) { return false; }
bool four_pillar_numbers(DateTime, FourPillars&) { return false; }
bool four_pillar_names(DateTime, FourPillarNames&) { return false; }
std::string sexagenary_name(int) { return ""; }
std::string nayin_name(std::string_view) { return ""; }
DateTime solar_term_moment(int, int) { return make_date_time(100, 1, 1); }
std::string solar_term_on_lunar_date(const LunarDate&, int* n) { if (n) *n = 0; return ""; }
int leap_month_of(int) { return -1; }
int lunar_month_days(int, int, bool) { return 0; }
std::string lunar_month_name(int, bool) { return ""; }
std::string lunar_day_name(int) { return ""; }
}  // namespace qv
