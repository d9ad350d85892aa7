#include "ziwei/core/birth_reading.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/text.h"

namespace qv::zw {
namespace {

// The bound lies far outside every field's range, so the clamping of the
// date parts that follows gives the same result as for the exact number.
int panel_number(const std::string& text) {
    double v = to_number(text);
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, -1.0e6, 1.0e6);
    return static_cast<int>(std::trunc(v));
}

}  // namespace

bool chart_moment_of(const BirthTexts& texts, DateTime& moment, LunarDate& lunar) {
    const int y = panel_number(texts.year);
    const int m = panel_number(texts.month);
    const int d = panel_number(texts.day);
    const int h = panel_number(texts.hour);
    const int mi = panel_number(texts.minute);
    if (texts.solar) {
        moment = make_date_time(y, m, d, h, mi);
        return true;
    }
    lunar = LunarDate{y, m, d, texts.leap};
    const std::optional<DateTime> solar = lunar_to_solar(lunar);
    if (!solar) return false;
    moment = make_date_time(year_of(*solar), month_of(*solar), day_of(*solar), h, mi);
    return true;
}

}  // namespace qv::zw
